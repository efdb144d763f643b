#include "create/CreateCommand.h"

#include "catalogue/TemplateStore.h"
#include "common/Failure.h"
#include "common/StepRunner.h"
#include "common/Texts.h"
#include "create/FileHelpers.h"
#include "platform/Desktop.h"
#include "platform/FileSystem.h"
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

CreateCommand::CreateCommand(Services services)
    : services_(std::move(services)) {}

namespace {

// Clears a flag and the busy pointer however the command ends.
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
    if (!steps.test(100, [&] { return !running_; })) {
        result.ignored = true;
        return result;
    }
    steps.run(102, [&] { running_ = true; });
    RunningGuard guard{running_, false, services_.showBusy};
    cancelled_ = false;

    // The file to write and open is fixed once, before any pending event can change the
    // selection or the folder.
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
            target = Target{k, name, joinFolderAndFile(request.folderText, name)};
            result.path = target->path;
        }
        return *target;
    };
    auto open = [&] {
        if (request.openAfterWriting)
            services_.desktop.openFile(currentTarget().path, services_.owner);
    };

    if (steps.test(104, [&] { return request.rowCount > 0; })) {
        const QString& folder = request.folderText;
        if (steps.test(106, [&] { return isAbsoluteOnDisk(folder) && isDirectory(folder); })) {
            steps.run(106, [&] { guard.setBusy(true); });
            if (steps.test(108,
                           [&] { return isTemporaryFolderTemplate(currentTarget().fileName); })) {
                steps.run(110, [&] {
                    const Target& t = currentTarget();
                    std::optional<QByteArray> copy;
                    if (const std::optional<QString> temp = services_.tempFolder();
                        temp && !temp->isEmpty())
                        copy = platform::readOwnRegularFile(joinFolderAndFile(*temp, t.fileName));
                    writeFileIfAbsent(copy ? *copy : services_.store.templateBytes(t.index),
                                      t.path);
                });
                if (cancelled_)
                    return result;
                steps.run(112, open);
            } else {
                std::optional<QByteArray> bytes;
                steps.run(114,
                          [&] { bytes = services_.store.templateBytes(currentTarget().index); });
                steps.run(116, [&] {
                    if (bytes)
                        writeFileIfAbsent(*bytes, currentTarget().path);
                });
                if (cancelled_)
                    return result;
                steps.run(118, open);
            }
            steps.run(118, [&] { guard.setBusy(false); });
        } else {
            result.folderMissing = true;
            steps.run(120, [&] {
                if (services_.inform)
                    services_.inform(MissingFolderText);
            });
        }
    }
    steps.run(122, [&] { running_ = false; });
    return result;
}
