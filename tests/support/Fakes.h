#pragma once

// Stand-ins for the desktop, the dialogs and the error reporter, recording what the program asks
// of them and answering from presets. None of them needs a widget.

#include "common/Failure.h"
#include "common/StepRunner.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include <QList>
#include <QStringList>
#include <QUrl>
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
    QString browseAnswer;                 // what the folder picker returns
    std::function<void()> duringMessage;  // runs while a message is "open"
    std::optional<QString> browseFailure; // the folder picker cannot be shown: fails with this

    void message(QWidget*, const QString& text, const QString& caption,
                 platform::MessageIcon icon) override {
        messages.push_back({text, caption, icon});
        if (duringMessage)
            duringMessage();
    }
    QString browseForFolder(QWidget*, const QString&, const QString& startFolder) override {
        browseStartFolders << startFolder;
        if (browseFailure)
            throw Failure(*browseFailure);
        return browseAnswer;
    }
};

// The failures reported, with their labels; each is handed on to next as well when there is one
// (the error dialog, for a test that looks at what the user sees).
class RecordingReporter : public ErrorReporter {
public:
    struct Report {
        QString description;
        QString location;
        int label;
    };
    QList<Report> reports;
    ErrorReporter* next = nullptr;

    void report(const QString& description, const QString& location, int label) override {
        reports.append({description, location, label});
        if (next)
            next->report(description, location, label);
    }
    // The labels reported, in order.
    QList<int> labels() const {
        QList<int> result;
        for (const Report& r : reports)
            result << r.label;
        return result;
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
