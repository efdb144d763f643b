#pragma once

#include <QString>
#include <functional>
#include <optional>

class ErrorReporter;
class QWidget;
class TemplateStore;
namespace platform {
class Desktop;
}

// The message for a target name taken by something that is not a file.
QString notAFileText(const QString& path);

// What the user asked for when pressing the create button.
struct CreateRequest {
    int rowCount = 0;            // rows the template list shows
    std::optional<int> selected; // position of the selected row, from 1; nothing when none is
    QString folderText;          // the destination folder field, as typed
    bool openAfterWriting = true;
};

// Writes the chosen template into the destination folder, unless a file of that name is there
// already, and opens the file with the desktop's application for its type. Only a file that is
// there after the write is opened, and a failed open is reported like any failed step. Needs no
// window: the caller hands in the request and the services, and failures go to the reporter under
// the step labels users know from the error dialog.
class CreateCommand {
public:
    struct Services {
        const TemplateStore& store;
        platform::Desktop& desktop;
        ErrorReporter& errors;
        std::function<void(const QString& text)> inform;    // a plain message to the user
        std::function<std::optional<QString>()> tempFolder; // the TEMP variable, if set
        std::function<void(bool busy)> showBusy;            // the busy pointer on or off
        QWidget* owner = nullptr;                           // parent of what the desktop shows
    };

    struct Result {
        std::optional<QString> path; // the file the command wrote or found, once it was known
        bool folderMissing = false;
        bool written = false; // a new file was written (else one already there was kept)
    };

    explicit CreateCommand(Services services);

    // Runs the command. While it runs (pending events are let through before the write), a second
    // request is ignored.
    Result run(const CreateRequest& request);
    bool isRunning() const { return running_; }

    // The window is closing: a write under way finishes, nothing after it runs.
    void cancel() { cancelled_ = true; }

private:
    Services services_;
    bool running_ = false;
    bool cancelled_ = false;
};
