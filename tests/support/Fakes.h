#pragma once

// Stand-ins for the desktop, the dialogs and the skin, recording what the program asks
// of them and answering from presets.

#include "app/Appearance.h"
#include "app/MainWindow.h"
#include "catalogue/TemplateStore.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <vector>

struct RecordedMessage {
    QString text;
    QString caption;
    platform::MessageIcon icon;
};

class RecordingDialogs : public platform::Dialogs {
public:
    std::vector<RecordedMessage> messages;
    QStringList browseStartFolders;
    QString browseAnswer;                // what the folder picker returns
    std::function<void()> duringMessage; // runs while a message is "open"

    void message(QWidget*, const QString& text, const QString& caption,
                 platform::MessageIcon icon) override {
        messages.push_back({text, caption, icon});
        if (duringMessage)
            duringMessage();
    }
    QString browseForFolder(QWidget*, const QString&, const QString& startFolder) override {
        browseStartFolders << startFolder;
        return browseAnswer;
    }
    // The line labels of the error dialogs shown, in order.
    QList<int> errorLabels() const {
        QList<int> labels;
        for (const RecordedMessage& m : messages) {
            if (m.caption != QLatin1String("Application Error"))
                continue;
            const qsizetype at = m.text.indexOf(QLatin1String("at line "));
            labels << m.text.mid(at + 8, m.text.indexOf(QLatin1Char('\r'), at) - at - 8).toInt();
        }
        return labels;
    }
};

class RecordingDesktop : public platform::Desktop {
public:
    QStringList openedFiles;
    QList<QUrl> openedUrls;
    bool presentationApplication = true;
    std::optional<QString> desktop = QStringLiteral("/home/user/Desktop");
    std::optional<QString> documents;
    std::optional<QString> home;
    QString urlError; // non-empty: opening a URL fails with this description

    QString openFile(const QString& path, QWidget*) override {
        openedFiles << path;
        return {};
    }
    QString openUrl(const QUrl& url) override {
        openedUrls << url;
        return urlError;
    }
    bool presentationApplicationAvailable() override { return presentationApplication; }
    std::optional<QString> desktopFolder() override { return desktop; }
    std::optional<QString> documentsFolder() override { return documents; }
    std::optional<QString> homeFolder() override { return home; }
};

class RecordingSkin : public Skin {
public:
    QStringList calls;
    void load(const QString& path) override { calls << QStringLiteral("load(%1)").arg(path); }
    void applyTo(QWidget* w) override {
        calls << QStringLiteral("applyTo(%1)").arg(w->objectName());
    }
};

// Everything the main window needs, with recorders, a draw that never opens the home page, and an
// application folder of its own.
struct WindowFixture {
    RecordingDesktop desktop;
    RecordingDialogs dialogs;
    RecordingSkin skin;
    TemplateStore store;
    QTemporaryDir appDir;
    double drawValue = 0.5;
    std::optional<QString> temp;

    explicit WindowFixture(std::vector<TemplateRecord> records = TemplateStore::embeddedRecords())
        : store(std::move(records)) {}

    MainWindow::Services services() {
        return MainWindow::Services{desktop,
                                    dialogs,
                                    store,
                                    skin,
                                    [this] { return drawValue; },
                                    appDir.path(),
                                    [this] { return temp; }};
    }
};
