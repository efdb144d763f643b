/*
 * Builds the error dialog's text and shows it as a warning through platform::Dialogs, as the
 * ErrorReporter for the window's steps.
 */
#include "app/ErrorReporting.h"

#include "common/Config.h"
#include "common/Texts.h"
#include "platform/Dialogs.h"

QString supportEmailAddress() {
    return QStringLiteral(QUORVANE_SUPPORT_EMAIL);
}

// The procedure location and its line stay in English in every language: support reads them.
QString errorDialogText(const QString& description, const QString& procedureLocation, int label) {
    return description + QStringLiteral("\r\n") + procedureLocation + QStringLiteral("at line ") +
           QString::number(label) + QStringLiteral("\r\r") + errorDialogRequest() +
           supportEmailAddress();
}

ErrorDialog::ErrorDialog(platform::Dialogs& dialogs, QWidget* owner)
    : dialogs_(dialogs)
    , owner_(owner) {}

void ErrorDialog::report(const QString& description, const QString& location, int label) {
    dialogs_.message(owner_, errorDialogText(description, location, label), errorDialogCaption(),
                     platform::MessageIcon::Warning);
}
