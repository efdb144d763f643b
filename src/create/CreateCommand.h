#pragma once

#include "common/BackgroundTask.h"
#include "create/Destination.h"
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class ErrorReporter;
class QWidget;
class TemplateCatalogue;
namespace platform {
class Desktop;
}

// The message for a target name taken by something that is not a file.
QString notAFileText(const QString& path);
// The message for a file another copy of the program is still writing.
QString stillBeingWrittenText(const QString& path);
// The message for a file that is no longer the one written or found when it is to be opened.
QString replacedBeforeOpeningText(const QString& path);

// The create command's steps, by the labels the error dialog shows. Where two steps share a
// source line they share its label.
enum class CreateStep {
    CheckNotRunning = 100,
    MarkRunning = 102,
    CheckCatalogueHasTemplates = 104,
    CheckFolderExists = 106,
    ShowBusy = 106,
    CheckTempFolderTemplate = 108,
    WriteTempFolderCopy = 110,
    OpenTempFolderCopy = 112,
    LoadEmbedded = 114,
    WriteEmbedded = 116,
    OpenEmbedded = 118,
    HideBusy = 118,
    TellFolderMissing = 120,
};

// What the user asked for when pressing the create button.
struct CreateRequest {
    std::optional<int> templateIndex; // the chosen template, by its index in the store
    QString folderText;               // the destination folder field, as typed
    bool openAfterWriting = true;
};

// Writes the chosen template into the destination folder, unless a file of that name is there
// already, and opens the file with the desktop's application for its type. Only a file that is
// there after the write is opened, and a failed open is reported like any failed step. Needs no
// window: the caller hands in the request and the services, and failures go to the reporter under
// the step labels users know from the error dialog.
//
// The file work (reading the template, writing the file) runs on a thread of its own where the
// platform allows (platform/FileWorkThread.h), so the window keeps painting during a long copy;
// the steps before and after it, and every report, run on the thread that started the command.
class CreateCommand : public QObject {
    Q_OBJECT
public:
    struct Services {
        const TemplateCatalogue& catalogue;
        platform::Desktop& desktop;
        ErrorReporter& errors;
        std::function<void(const QString& text)> inform;    // a plain message to the user
        std::function<std::optional<QString>()> tempFolder; // the TEMP variable, if set
        std::function<void(bool busy)> showBusy;            // the busy pointer on or off
        std::function<QWidget*()> owner;                    // parent of what the desktop shows
        // Between two chunks of a long write that runs on the starting thread (see below): lets
        // the window repaint meanwhile. Unused where the write has a thread of its own.
        std::function<void()> betweenChunksOnStartingThread = {};
        // How long to wait for another copy of the program still writing the same file.
        std::chrono::milliseconds otherWritePatience = OtherWritePatience;
    };

    struct Result {
        std::optional<QString> path; // the file the command wrote or found, once it was known
        bool folderMissing = false;
        bool written = false;        // a new file was written (else one already there was kept)
        platform::FileIdentity file; // the file written or kept
        // Whether path still leads to that file: checked just before it is handed over.
        bool pathLeadsToFile() const;
    };

    explicit CreateCommand(Services services, QObject* parent = nullptr);
    ~CreateCommand() override;

    // Starts the command and returns while the file is written; finished() tells when it has
    // ended, lastResult() how. While it runs, a second request is refused: it returns false and
    // nothing follows.
    bool start(const CreateRequest& request);
    // Runs the command to its end, the write included, before it returns. For callers without an
    // event loop, such as the command line.
    Result run(const CreateRequest& request);

    bool isRunning() const { return running_; }
    const Result& lastResult() const { return lastResult_; }

    // The window is closing: a write under way is abandoned at its next chunk, leaving nothing
    // behind, and nothing after it runs.
    void cancel();

signals:
    void finished();

private:
    class Job;
    // The steps before the write, on the calling thread; false when the command ends there.
    bool begin(Job& job);
    // The steps after the write, on the calling thread.
    void finish(Job& job);
    void end(Job& job);
    // The busy pointer on or off, once per change.
    void setBusy(Job& job, bool busy);

    Services services_;
    bool running_ = false;
    std::atomic<bool> cancelled_{false};
    Result lastResult_;
    std::unique_ptr<Job> job_;
    std::unique_ptr<BackgroundTask> writer_;
};
