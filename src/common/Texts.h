#pragma once

#include <QString>

// Texts users see. They are kept exactly as they stand: users send screenshots of the error
// dialog to support, where the procedure locations identify the command.

// The constant product name: window caption, settings section and source of the title.
inline const QString ProductName =
    QStringLiteral("Quorvane Talsive Grendol Moquet Ossely Vantrice");

// The application name the per-user settings are kept under.
inline const QString SettingsApplication = QStringLiteral("Kestravon");

namespace ErrorLocation {
inline const QString StartUp = QStringLiteral("in Quorvane2021/08/31.Form1.Form_Load ");
inline const QString CreatePresentation =
    QStringLiteral("in Quorvane2021/08/31.Form1.PushButton1_Click ");
inline const QString Help = QStringLiteral("in Quorvane2021/08/31.Form1.PushButton2_Click ");
inline const QString BrowseForFolder =
    QStringLiteral("in Quorvane2021/08/31.Form1.PushButton7_Click ");
} // namespace ErrorLocation

inline const QString HelpText = QStringLiteral(
    "Templates are made in PowerPoint 2007.\r\n\r\nFor best compatibility result, you should have "
    "Powerpoint 2007 or later installed.");
inline const QString NoPresentationApplicationText = QStringLiteral(
    "PowerPoint is not installed on this computer. You need to have it installed to use this "
    "software without error.");
inline const QString MissingFolderText =
    QStringLiteral("Folder does not exist. Please select another folder.");

// The settings store's file could not be used: the program runs on its defaults. %1 is the file.
inline const QString SettingsUnreadableText = QStringLiteral(
    "The settings could not be read from %1. The program starts with its defaults and leaves that "
    "file as it is, so changes made now are not remembered.");
// The destination folder could not be stored; told once per run. %1 is the settings file.
inline const QString OutputFolderNotStoredText = QStringLiteral(
    "The destination folder could not be stored in %1. It will not be remembered the next time "
    "the program starts.");
// The description of a failed store in the error dialog. %1 is the settings file.
inline const QString SettingsNotStoredFailureText =
    QStringLiteral("Cannot store the settings in %1");
