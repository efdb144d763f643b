#pragma once

#include "common/StepRunner.h"
#include <QString>

class QWidget;
namespace platform {
class Dialogs;
}

QString supportEmailAddress();

// The error dialog's text, with its CR and LF characters exactly as the dialog gets them.
QString errorDialogText(const QString& description, const QString& procedureLocation, int label);

// Shows each failure in its own modal error dialog.
class ErrorDialog final : public ErrorReporter {
public:
    explicit ErrorDialog(platform::Dialogs& dialogs, QWidget* owner = nullptr);
    // The window the dialogs are shown over, once there is one.
    void setOwner(QWidget* owner) { owner_ = owner; }
    void report(const QString& description, const QString& location, int label) override;

private:
    platform::Dialogs& dialogs_;
    QWidget* owner_;
};
