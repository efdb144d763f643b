#pragma once

#include "common/Config.h"
#include <QCoreApplication>
#include <QString>

// Texts users see. The product name and the error dialog's procedure locations are kept exactly
// as they stand in every language: users send screenshots of the error dialog to support, where
// the procedure locations identify the command.
//
// Every other text is translated where it is read, so it follows the translators installed at
// start-up. A new text is a function here returning Texts::tr() of its exact English wording;
// tools/translations/update then adds it to each language's .ts file for translating.

// The constant product name: the window's title and the name the settings are kept under.
inline const QString ProductName = QStringLiteral(QUORVANE_PRODUCT_NAME);

// The caption of the program's plain messages: the product name without its last word, which
// would make it longer than a caption of 40 characters.
inline const QString MessageCaption = ProductName.left(ProductName.lastIndexOf(QLatin1Char(' ')));

namespace ErrorLocation {
inline const QString StartUp = QStringLiteral("in Quorvane2021/08/31.Form1.Form_Load ");
inline const QString CreatePresentation =
    QStringLiteral("in Quorvane2021/08/31.Form1.PushButton1_Click ");
inline const QString Help = QStringLiteral("in Quorvane2021/08/31.Form1.PushButton2_Click ");
inline const QString BrowseForFolder =
    QStringLiteral("in Quorvane2021/08/31.Form1.PushButton7_Click ");
} // namespace ErrorLocation

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Texts)
};

inline QString helpText() {
    return Texts::tr(
        "Templates are made in PowerPoint 2007.\r\n\r\nFor best compatibility result, you should "
        "have Powerpoint 2007 or later installed.");
}
inline QString noPresentationApplicationText() {
    return Texts::tr("PowerPoint is not installed on this computer. You need to have it installed "
                     "to use this software without error.");
}
inline QString missingFolderText() {
    return Texts::tr("Folder does not exist. Please select another folder.");
}
// %1 is the folder as given, with U+FFFD for bytes that are not text.
inline QString folderNameNotTextText() {
    return Texts::tr(
        "The folder %1 cannot be used: its name, or the name of a folder on its way, is "
        "not valid UTF-8 text. Please rename that folder or select another one.");
}
inline QString errorDialogCaption() {
    return Texts::tr("Application Error");
}
// Followed directly by the support address, which stays as it is.
inline QString errorDialogRequest() {
    return Texts::tr("Please email screenshot of this message to ");
}
inline QString browseForFolderTitle() {
    return Texts::tr("Please select folder:");
}
inline QString settingsUnreadableText() {
    // %1 is the settings file; the program then runs on its defaults.
    return Texts::tr("The settings could not be read from %1. The program starts with its defaults "
                     "and leaves that file as it is, so changes made now are not remembered.");
}
// Told once per run. %1 is the settings file.
inline QString outputFolderNotStoredText() {
    return Texts::tr("The destination folder could not be stored in %1. It will not be remembered "
                     "the next time the program starts.");
}
// The description of a failed store in the error dialog. %1 is the settings file.
inline QString settingsNotStoredFailureText() {
    return Texts::tr("Cannot store the settings in %1");
}
