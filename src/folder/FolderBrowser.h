#pragma once

#include <QString>
#include <functional>

class QWidget;
class Settings;
class StepRunner;
namespace platform {
class Dialogs;
}

// The folder browser's steps, by the labels the error dialog shows.
enum class BrowseStep {
    FindStartFolder = 100,
    ShowPicker = 100,
    CheckCancelled = 102,
    StoreLastFolder = 104,
    CheckFinalSeparator = 104,
    SetFieldWithSeparator = 106,
    SetFieldAsPicked = 108,
};

// Lets the user pick the destination folder in the folder picker, which opens at the folder picked
// last; before the first pick, at the field's folder when it exists, else at home. A pick is
// remembered as the new last folder and handed to setFolderText as the field's text, with one
// final separator; a cancel changes nothing. Failures go to the runner under their labels; a
// failed store of the pick still sets the field.
void chooseOutputFolder(StepRunner& steps, platform::Dialogs& dialogs, Settings& settings,
                        QWidget* owner, const QString& fieldText,
                        const std::function<void(const QString& text)>& setFolderText);
