#include "folder/FolderBrowser.h"

#include "common/StepRunner.h"
#include "folder/OutputFolder.h"
#include "folder/Settings.h"
#include "platform/Dialogs.h"

std::optional<QString> chooseOutputFolder(StepRunner& steps, platform::Dialogs& dialogs,
                                          QWidget* owner) {
    QString lastFolder;
    QString picked;
    steps.run(100, [&] {
        lastFolder = readSetting(SettingsApplication, ProductName, LastFolderKey, {});
    });
    steps.run(100, [&] {
        picked =
            dialogs.browseForFolder(owner, QStringLiteral("Please select folder:"), lastFolder);
    });
    if (steps.test(102, [&] { return picked.isEmpty(); }))
        return std::nullopt;
    steps.run(104, [&] { writeSetting(SettingsApplication, ProductName, LastFolderKey, picked); });
    return folderWithFinalSeparator(picked);
}
