#include "folder/FolderBrowser.h"

#include "common/StepRunner.h"
#include "common/Texts.h"
#include "folder/OutputFolder.h"
#include "folder/Settings.h"
#include "platform/Dialogs.h"
#include <QDir>
#include <QFileInfo>

namespace {

// Before the first pick the picker opens where the user already is: at the field's folder, or at
// home when the field names none.
QString firstStartFolder(const QString& fieldText) {
    if (!fieldText.trimmed().isEmpty() && QFileInfo(fieldText).isDir())
        return QDir::toNativeSeparators(QDir::cleanPath(QDir(fieldText).absolutePath()));
    return QDir::toNativeSeparators(QDir::homePath());
}

} // namespace

void chooseOutputFolder(StepRunner& steps, platform::Dialogs& dialogs, Settings& settings,
                        QWidget* owner, const QString& fieldText,
                        const std::function<void(const QString& text)>& setFolderText) {
    QString lastFolder;
    QString picked;
    steps.run(BrowseStep::FindStartFolder, [&] {
        lastFolder = settings.lastFolder();
        if (lastFolder.isEmpty())
            lastFolder = firstStartFolder(fieldText);
    });
    steps.run(BrowseStep::ShowPicker,
              [&] { picked = dialogs.browseForFolder(owner, browseForFolderTitle(), lastFolder); });
    if (steps.test(BrowseStep::CheckCancelled, [&] { return picked.isEmpty(); }))
        return;
    steps.run(BrowseStep::StoreLastFolder, [&] { settings.setLastFolder(picked); });
    // A root comes back from the picker with its separator already there.
    const QString native = QDir::toNativeSeparators(picked);
    if (steps.test(BrowseStep::CheckFinalSeparator,
                   [&] { return !native.endsWith(QDir::separator()); }))
        steps.run(BrowseStep::SetFieldWithSeparator,
                  [&] { setFolderText(folderWithFinalSeparator(native)); });
    else
        steps.run(BrowseStep::SetFieldAsPicked, [&] { setFolderText(native); });
}
