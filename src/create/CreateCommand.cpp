#include "create/CreateCommand.h"

#include "catalogue/TemplateStore.h"
#include "common/Failure.h"
#include "common/StepRunner.h"
#include "common/Texts.h"
#include "create/FileHelpers.h"
#include "platform/Desktop.h"
#include "platform/FileSystem.h"
#include <QCoreApplication>

QString notAFileText(const QString& path) {
    return QCoreApplication::translate("CreateCommand",
                                       "%1 is not a file: a folder or a special file has that "
                                       "name. Please rename it or select another folder.")
        .arg(path);
}

CreateCommand::CreateCommand(Services services)
    : services_(std::move(services)) {}

namespace {

// Clears the running flag and the busy pointer however the command ends, a cancel included.
struct RunningGuard {
    bool& running;
    bool busy = false;
    const std::function<void(bool)>& showBusy;
    void setBusy(bool on) {
        if (busy != on && showBusy)
            showBusy(on);
        busy = on;
    }
    ~RunningGuard() {
        setBusy(false);
        running = false;
    }
};

} // namespace

namespace {

// One run's work on its template: the target is fixed once, before any pending event can change
// the selection or the folder, and in the folder's real path, since the desktop would resolve a
// "link/.." by text and open a different file from the one written.
class Job {
public:
    Job(const CreateCommand::Services& services, const CreateRequest& request,
        CreateCommand::Result& result)
        : services_(services)
        , request_(request)
        , result_(result) {}

    bool folderExists() const {
        return isAbsoluteOnDisk(request_.folderText) && isDirectory(request_.folderText);
    }

    void tellFolderMissing() const {
        if (services_.inform)
            services_.inform(missingFolderText());
    }

    const TemplateRecord& record() { return services_.store.record(target().index); }

    // The user's own copy in the TEMP folder, written in place of the embedded bytes when it is
    // there.
    void writeTempFolderCopyOrEmbedded() {
        std::optional<platform::SourceFile> copy;
        if (const std::optional<QString> temp = services_.tempFolder(); temp && !temp->isEmpty())
            copy = platform::SourceFile::openOwnRegularFile(
                joinFolderAndFile(*temp, target().fileName));
        if (!copy)
            bytes_ = services_.store.templateBytes(target().index);
        written_ = writeFileIfAbsent(target().path, copy, bytes_.value_or(QByteArray()), repaint);
    }

    void loadEmbedded() { bytes_ = services_.store.templateBytes(target().index); }

    void writeEmbedded() {
        if (bytes_)
            written_ = writeFileIfAbsent(target().path, std::nullopt, *bytes_, repaint);
    }

    void tellIfNotAFile() {
        if (written_ == WriteOutcome::NotAFile && services_.inform)
            services_.inform(notAFileText(target().path));
    }

    // Only a file that is there is handed to the desktop, and its answer counts.
    void open() {
        if (!written_ || *written_ == WriteOutcome::NotAFile || !request_.openAfterWriting)
            return;
        const QString failure = services_.desktop.openFile(target().path, services_.owner);
        if (!failure.isEmpty())
            throw Failure(failure);
    }

    bool wroteNewFile() const { return written_ == WriteOutcome::Written; }

private:
    struct Target {
        int index;
        QString fileName;
        QString path;
    };

    const Target& target() {
        if (!target_) {
            if (!request_.selected)
                throw Failure::noSelection();
            const int k = *request_.selected;
            const QString name = services_.store.fileName(k);
            target_ = Target{k, name, joinFolderAndFile(resolvedFolder(request_.folderText), name)};
            result_.path = target_->path;
        }
        return *target_;
    }

    // A long copy lets the window repaint; a second create meanwhile is refused by the guard.
    const platform::BetweenChunks repaint = [] { QCoreApplication::processEvents(); };

    const CreateCommand::Services& services_;
    const CreateRequest& request_;
    CreateCommand::Result& result_;
    std::optional<Target> target_;
    std::optional<QByteArray> bytes_;
    std::optional<WriteOutcome> written_;
};

} // namespace

CreateCommand::Result CreateCommand::run(const CreateRequest& request) {
    Result result;
    StepRunner steps(ErrorLocation::CreatePresentation, services_.errors);
    if (!steps.test(100, [&] { return !running_; }))
        return result;
    steps.run(102, [&] { running_ = true; });
    RunningGuard guard{running_, false, services_.showBusy};
    cancelled_ = false;
    Job job(services_, request, result);

    if (!steps.test(104, [&] { return request.rowCount > 0; }))
        return result;
    if (!steps.test(106, [&] { return job.folderExists(); })) {
        result.folderMissing = true;
        steps.run(120, [&] { job.tellFolderMissing(); });
        return result;
    }
    steps.run(106, [&] { guard.setBusy(true); });
    const bool fromTempFolder = steps.test(108, [&] { return job.record().fromTempFolder; });
    if (fromTempFolder) {
        steps.run(110, [&] { job.writeTempFolderCopyOrEmbedded(); });
    } else {
        steps.run(114, [&] { job.loadEmbedded(); });
        steps.run(116, [&] { job.writeEmbedded(); });
    }
    if (cancelled_)
        return result;
    job.tellIfNotAFile();
    steps.run(fromTempFolder ? 112 : 118, [&] { job.open(); });
    result.written = job.wroteNewFile();
    steps.run(118, [&] { guard.setBusy(false); });
    return result;
}
