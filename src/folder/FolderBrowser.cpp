#include "folder/FolderBrowser.h"

#include "common/StepRunner.h"
#include "folder/OutputFolder.h"
#include "folder/Settings.h"
#include "platform/Dialogs.h"
#include <QDir>

void chooseOutputFolder(StepRunner& steps, platform::Dialogs& dialogs, QWidget* owner,
                        const std::function<void(const QString& text)>& setFolderText) {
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
        return;
    steps.run(104, [&] { writeSetting(SettingsApplication, ProductName, LastFolderKey, picked); });
    // A root comes back from the picker with its separator already there.
    const QString native = QDir::toNativeSeparators(picked);
    if (steps.test(104, [&] { return !native.endsWith(QDir::separator()); }))
        steps.run(106, [&] { setFolderText(native + QDir::separator()); });
    else
        steps.run(108, [&] { setFolderText(native); });
}
