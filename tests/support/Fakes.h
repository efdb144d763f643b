#pragma once

// Stand-ins for the desktop, the dialogs and the skin component, recording what the program asks
// of them and answering from presets.

#include "app/Appearance.h"
#include "app/Form1.h"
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
    QString browseAnswer;                   // what the folder picker returns
    std::function<void()> duringMessage;    // runs while a message is "open"

    void message(QWidget*, const QString& text, const QString& caption,
                 platform::MessageIcon icon) override
    {
        messages.push_back({text, caption, icon});
        if (duringMessage)
            duringMessage();
    }
    QString browseForFolder(QWidget*, const QString&, const QString& startFolder) override
    {
        browseStartFolders << startFolder;
        return browseAnswer;
    }
    // The line labels of the error dialogs shown, in order.
    QList<int> errorLabels() const
    {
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
    QString urlError; // non-empty: opening a URL fails with this description

    QString openFile(const QString& path, QWidget*) override
    {
        openedFiles << path;
        return {};
    }
    QString openUrl(const QUrl& url) override
    {
        openedUrls << url;
        return urlError;
    }
    bool presentationApplicationAvailable() override { return presentationApplication; }
    std::optional<QString> desktopFolder() override { return desktop; }
};

class RecordingSkin : public SkinComponent {
public:
    QStringList calls;
    int options = 0x10;
    void LoadSkin(const QString& path, const QString& ini) override
    {
        calls << QStringLiteral("LoadSkin(%1,%2)").arg(path, ini);
    }
    int ApplyOptions() const override
    {
        const_cast<RecordingSkin*>(this)->calls << QStringLiteral("ApplyOptions?");
        return options;
    }
    void setApplyOptions(int o) override
    {
        options = o;
        calls << QStringLiteral("ApplyOptions=%1").arg(o);
    }
    void setAutoApplyNewWindows(bool on) override
    {
        calls << QStringLiteral("AutoApplyNewWindows=%1").arg(on);
    }
    void setEnabled(bool on) override { calls << QStringLiteral("Enabled=%1").arg(on); }
    void ApplyWindow(QWidget* w) override { calls << QStringLiteral("ApplyWindow(%1)").arg(w->objectName()); }
};

// Everything a Form1 needs, with recorders, a draw that never opens the home page, and an
// application folder of its own.
struct Form1Fixture {
    RecordingDesktop desktop;
    RecordingDialogs dialogs;
    RecordingSkin skin;
    TemplateStore store;
    QTemporaryDir appDir;
    double drawValue = 0.5;
    std::optional<QString> temp;

    explicit Form1Fixture(std::vector<TemplateRecord> records = TemplateStore::embeddedRecords())
        : store(std::move(records))
    {
    }

    Form1Services services()
    {
        return Form1Services{desktop, dialogs, store, skin, [this] { return drawValue; },
                             appDir.path(), [this] { return temp; }};
    }
};
