#include "create/CreateCommand.h"

#include "catalogue/TemplateStore.h"
#include "common/Failure.h"
#include "common/StepRunner.h"
#include "common/Texts.h"
#include "create/FileHelpers.h"
#include "platform/Desktop.h"
#include "platform/FileSystem.h"
#include <QCoreApplication>
#include <QStringList>

bool isTemporaryFolderTemplate(const QString& fileName) {
    static const QStringList names{
        QStringLiteral("Business Plan.potx"),
        QStringLiteral("Finance.potx"),
        QStringLiteral("Glass Architecture.potx"),
        QStringLiteral("Green Wave.potx"),
    };
    return names.contains(fileName, Qt::CaseSensitive);
}

QString notAFileText(const QString& path) {
    return QStringLiteral("%1 is not a file: a folder or a special file has that name. Please "
                          "rename it or select another folder.")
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

CreateCommand::Result CreateCommand::run(const CreateRequest& request) {
    Result result;
    StepRunner steps(ErrorLocation::CreatePresentation, services_.errors);
    if (!steps.test(100, [&] { return !running_; }))
        return result;
    steps.run(102, [&] { running_ = true; });
    RunningGuard guard{running_, false, services_.showBusy};
    cancelled_ = false;

    // The file to write and open is fixed once, before any pending event can change the
    // selection or the folder, and in the folder's real path: the desktop would resolve a
    // "link/.." by text and open a different file from the one written.
    struct Target {
        int index;
        QString fileName;
        QString path;
    };
    std::optional<Target> target;
    auto currentTarget = [&]() -> const Target& {
        if (!target) {
            if (!request.selected)
                throw Failure::noSelection();
            const int k = *request.selected;
            const QString name = services_.store.fileName(k);
            target = Target{k, name, joinFolderAndFile(resolvedFolder(request.folderText), name)};
            result.path = target->path;
        }
        return *target;
    };
    // Only a file that is there is handed to the desktop, and its answer counts.
    std::optional<WriteOutcome> written;
    auto open = [&] {
        if (!written || *written == WriteOutcome::NotAFile || !request.openAfterWriting)
            return;
        const QString failure = services_.desktop.openFile(currentTarget().path, services_.owner);
        if (!failure.isEmpty())
            throw Failure(failure);
    };
    auto tellNotAFile = [&] {
        if (written == WriteOutcome::NotAFile && services_.inform)
            services_.inform(notAFileText(currentTarget().path));
    };
    // A long copy lets the window repaint; a second create meanwhile is refused by the guard.
    const platform::BetweenChunks repaint = [] { QCoreApplication::processEvents(); };

    if (steps.test(104, [&] { return request.rowCount > 0; })) {
        const QString& folder = request.folderText;
        if (steps.test(106, [&] { return isAbsoluteOnDisk(folder) && isDirectory(folder); })) {
            steps.run(106, [&] { guard.setBusy(true); });
            if (steps.test(108,
                           [&] { return isTemporaryFolderTemplate(currentTarget().fileName); })) {
                steps.run(110, [&] {
                    const Target& t = currentTarget();
                    std::optional<platform::SourceFile> copy;
                    if (const std::optional<QString> temp = services_.tempFolder();
                        temp && !temp->isEmpty())
                        copy = platform::SourceFile::openOwnRegularFile(
                            joinFolderAndFile(*temp, t.fileName));
                    QByteArray embedded;
                    if (!copy)
                        embedded = services_.store.templateBytes(t.index);
                    written = writeFileIfAbsent(t.path, copy, embedded, repaint);
                });
                if (cancelled_)
                    return result;
                tellNotAFile();
                steps.run(112, open);
            } else {
                std::optional<QByteArray> bytes;
                steps.run(114,
                          [&] { bytes = services_.store.templateBytes(currentTarget().index); });
                steps.run(116, [&] {
                    if (bytes)
                        written =
                            writeFileIfAbsent(currentTarget().path, std::nullopt, *bytes, repaint);
                });
                if (cancelled_)
                    return result;
                tellNotAFile();
                steps.run(118, open);
            }
            result.written = written == WriteOutcome::Written;
            steps.run(118, [&] { guard.setBusy(false); });
        } else {
            result.folderMissing = true;
            steps.run(120, [&] {
                if (services_.inform)
                    services_.inform(missingFolderText());
            });
        }
    }
    return result;
}
