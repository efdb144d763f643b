#pragma once

#include <QString>
#include <optional>

class QWidget;
class StepRunner;
namespace platform {
class Dialogs;
}

// Lets the user pick the destination folder in the folder picker, which opens at the folder picked
// last; before the first pick, at the field's folder when it exists, else at home. A pick is
// remembered as the new last folder and returned as the field's text, with one final separator; a
// cancel returns nothing. Failures go to the runner under their labels.
std::optional<QString> chooseOutputFolder(StepRunner& steps, platform::Dialogs& dialogs,
                                          QWidget* owner, const QString& fieldText);
