#include "create/CreateCommand.h"

#include "catalogue/TemplateCatalogue.h"
#include "catalogue/TemplateStore.h"
#include "common/Failure.h"
#include "common/StepRunner.h"
#include "common/Texts.h"
#include "create/Destination.h"
#include "platform/Desktop.h"
#include "platform/FileNames.h"
#include "platform/FileSystem.h"
#include "platform/FileWorkThread.h"
#include <QCoreApplication>

QString stillBeingWrittenText(const QString& path) {
    return QCoreApplication::translate("CreateCommand",
                                       "%1 is still being written by another copy of this "
                                       "program. Please try again in a moment.")
        .arg(path);
}

QString replacedBeforeOpeningText(const QString& path) {
    return QCoreApplication::translate("CreateCommand",
                                       "%1 was moved or replaced before it could be opened, so "
                                       "nothing was opened.")
        .arg(path);
}

QString notAFileText(const QString& path) {
    return QCoreApplication::translate("CreateCommand",
                                       "%1 is not a file: a folder or a special file has that "
                                       "name. Please rename it or select another folder.")
        .arg(path);
}

// One run's work on its template. The target is fixed once, on the starting thread, before the
// write begins, so that a change of the selection or the folder meanwhile does not redirect it;
// and in the folder's real path, since the desktop would resolve a "link/.." by text and open a
// different file from the one written.
class CreateCommand::Job {
public:
    Job(const CreateCommand::Services& services, const CreateRequest& request,
        const std::atomic<bool>& cancelled, bool onStartingThread)
        : services_(services)
        , request_(request)
        , cancelled_(cancelled)
        , onStartingThread_(onStartingThread) {}

    CreateCommand::Result result;
    // Failures of the steps run on the writer's thread, reported once it is done.
    DeferredReporter writeFailures;
    bool fromTempFolder = false;
    bool busy = false;

    bool folderExists() const {
        return isAbsoluteOnDisk(request_.folderText) &&
               platform::folderNameIsText(request_.folderText) && isDirectory(request_.folderText);
    }

    void tellFolderMissing() const {
        if (services_.inform)
            services_.inform(
                platform::folderNameIsText(request_.folderText)
                    ? missingFolderText()
                    : folderNameNotTextText().arg(platform::shownText(request_.folderText)));
    }

    const TemplateRecord& record() { return store().record(target().index); }

    // The file work, on the writer's thread: the steps that read the template and write the file.
    void write() {
        StepRunner steps(ErrorLocation::CreatePresentation, writeFailures);
        if (fromTempFolder) {
            steps.run(CreateStep::WriteTempFolderCopy, [&] { writeTempFolderCopyOrEmbedded(); });
        } else {
            steps.run(CreateStep::LoadEmbedded, [&] { loadEmbedded(); });
            steps.run(CreateStep::WriteEmbedded, [&] { writeEmbedded(); });
        }
    }

    void tellWhyNothingOpens() {
        if (!written_ || !services_.inform)
            return;
        if (written_->outcome == WriteOutcome::NotAFile)
            services_.inform(notAFileText(target().path));
        else if (written_->outcome == WriteOutcome::StillBeingWritten)
            services_.inform(stillBeingWrittenText(target().path));
    }

    // Only the file written or kept is handed to the desktop, still under its name, and the
    // desktop's answer counts.
    void open() {
        if (!written_ || !request_.openAfterWriting ||
            (written_->outcome != WriteOutcome::Written &&
             written_->outcome != WriteOutcome::KeptExisting))
            return;
        if (!result.pathLeadsToFile())
            throw Failure(replacedBeforeOpeningText(target().path));
        const QString failure = services_.desktop.openFile(
            target().path, services_.owner ? services_.owner() : nullptr);
        if (!failure.isEmpty())
            throw Failure(failure);
    }

    bool wroteNewFile() const { return written_ && written_->outcome == WriteOutcome::Written; }

    void recordFile() {
        if (written_)
            result.file = written_->file;
    }

private:
    struct Target {
        int index;
        QString fileName;
        QString path;
        // Held from here to the write, so that the file goes where path says.
        platform::Folder folder;
    };

    const TemplateStore& store() const { return services_.catalogue.store(); }

    const Target& target() {
        if (!target_) {
            if (!request_.templateIndex)
                throw Failure::noSelection();
            const int k = *request_.templateIndex;
            const QString name = store().fileName(k);
            const QString folder = resolvedFolder(request_.folderText);
            target_.emplace(
                Target{k, name, joinFolderAndFile(folder, name), platform::Folder::open(folder)});
            result.path = target_->path;
        }
        return *target_;
    }

    // The user's own copy in the TEMP folder, written in place of the embedded bytes when it is
    // there.
    void writeTempFolderCopyOrEmbedded() {
        std::optional<platform::SourceFile> copy;
        if (const std::optional<QString> temp =
                services_.tempFolder ? services_.tempFolder() : std::nullopt;
            temp && !temp->isEmpty())
            copy = platform::SourceFile::openOwnRegularFile(
                joinFolderAndFile(*temp, target().fileName));
        if (!copy)
            bytes_ = store().templateBytes(target().index);
        written_ = writeFileIfAbsent(target().folder, target().fileName, copy,
                                     bytes_.value_or(QByteArray()), stopIfCancelled,
                                     services_.otherWritePatience);
    }

    void loadEmbedded() { bytes_ = store().templateBytes(target().index); }

    void writeEmbedded() {
        if (bytes_)
            written_ = writeFileIfAbsent(target().folder, target().fileName, std::nullopt, *bytes_,
                                         stopIfCancelled, services_.otherWritePatience);
    }

    // Between two chunks of a long write: a closing window abandons it, leaving no trace. What
    // it throws is never shown: a cancelled command reports nothing.
    const platform::BetweenChunks stopIfCancelled = [this] {
        if (cancelled_)
            throw Failure(QString());
        if (onStartingThread_ && services_.betweenChunksOnStartingThread)
            services_.betweenChunksOnStartingThread();
        if (cancelled_)
            throw Failure(QString());
    };

    const CreateCommand::Services& services_;
    const CreateRequest request_;
    const std::atomic<bool>& cancelled_;
    const bool onStartingThread_;
    std::optional<Target> target_;
    std::optional<QByteArray> bytes_;
    std::optional<WriteResult> written_;
};

bool CreateCommand::Result::pathLeadsToFile() const {
    return path && platform::identityAt(*path) == file;
}

CreateCommand::CreateCommand(Services services, QObject* parent)
    : QObject(parent)
    , services_(std::move(services)) {}

CreateCommand::~CreateCommand() {
    cancel();
    writer_.reset();
}

void CreateCommand::cancel() {
    cancelled_ = true;
}

void CreateCommand::setBusy(Job& job, bool busy) {
    if (job.busy == busy)
        return;
    job.busy = busy;
    if (services_.showBusy)
        services_.showBusy(busy);
}

bool CreateCommand::begin(Job& job) {
    StepRunner steps(ErrorLocation::CreatePresentation, services_.errors);
    steps.run(CreateStep::MarkRunning, [&] { running_ = true; });
    cancelled_ = false;
    if (!steps.test(CreateStep::CheckCatalogueHasTemplates,
                    [&] { return !services_.catalogue.isEmpty(); }))
        return false;
    if (!steps.test(CreateStep::CheckFolderExists, [&] { return job.folderExists(); })) {
        job.result.folderMissing = true;
        steps.run(CreateStep::TellFolderMissing, [&] { job.tellFolderMissing(); });
        return false;
    }
    steps.run(CreateStep::ShowBusy, [&] { setBusy(job, true); });
    job.fromTempFolder = steps.test(CreateStep::CheckTempFolderTemplate,
                                    [&] { return job.record().fromTempFolder; });
    return true;
}

void CreateCommand::finish(Job& job) {
    if (cancelled_)
        return;
    job.writeFailures.forwardTo(services_.errors);
    StepRunner steps(ErrorLocation::CreatePresentation, services_.errors);
    job.recordFile();
    job.tellWhyNothingOpens();
    steps.run(job.fromTempFolder ? CreateStep::OpenTempFolderCopy : CreateStep::OpenEmbedded,
              [&] { job.open(); });
    job.result.written = job.wroteNewFile();
    steps.run(CreateStep::HideBusy, [&] { setBusy(job, false); });
}

// However the command ends, a cancel included, the busy pointer goes and a new one may start.
void CreateCommand::end(Job& job) {
    setBusy(job, false);
    running_ = false;
    lastResult_ = job.result;
}

bool CreateCommand::start(const CreateRequest& request) {
    StepRunner steps(ErrorLocation::CreatePresentation, services_.errors);
    if (!steps.test(CreateStep::CheckNotRunning, [&] { return !running_; }))
        return false;
    const bool ownThread = platform::fileWorkOnItsOwnThread();
    auto job = std::make_unique<Job>(services_, request, cancelled_, !ownThread);
    if (!begin(*job)) {
        end(*job);
        emit finished();
        return true;
    }
    job_ = std::move(job);
    const auto complete = [this] {
        writer_.reset();
        const std::unique_ptr<Job> job = std::move(job_);
        finish(*job);
        end(*job);
        emit finished();
    };
    if (ownThread) {
        writer_ =
            std::make_unique<BackgroundTask>([job = job_.get()] { job->write(); }, this, complete);
    } else {
        // The same order of events as with a thread of its own: the rest follows from the event
        // loop.
        job_->write();
        QMetaObject::invokeMethod(this, complete, Qt::QueuedConnection);
    }
    return true;
}

CreateCommand::Result CreateCommand::run(const CreateRequest& request) {
    StepRunner steps(ErrorLocation::CreatePresentation, services_.errors);
    if (!steps.test(CreateStep::CheckNotRunning, [&] { return !running_; }))
        return {};
    Job job(services_, request, cancelled_, false);
    if (begin(job)) {
        job.write();
        finish(job);
    }
    end(job);
    return lastResult_;
}
