#pragma once

#include <QString>
#include <functional>

class QWidget;
namespace platform {
class Dialogs;
}

QString supportEmailAddress();

// The error dialog's text, with its CR and LF characters exactly as the dialog gets them.
QString composeErrorText(const QString& description, const QString& procedureLocation, int label);

// Runs a command handler's labelled statements. A statement that throws is reported with the error
// dialog, and the handler goes on with the next statement; a failed test of a conditional runs the
// branch it guards. Each failure gets its own dialog.
class Handler {
public:
    Handler(QString procedureLocation, platform::Dialogs& dialogs, QWidget* owner);

    // Returns false when the statement failed (and was reported).
    bool run(int label, const std::function<void()>& statement);

    // Evaluates the condition of an if; when evaluating it fails, the guarded branch runs.
    bool test(int label, const std::function<bool()>& condition);

    int failures() const { return failures_; }

private:
    void report(const QString& description, int label);

    QString location_;
    platform::Dialogs& dialogs_;
    QWidget* owner_;
    int failures_ = 0;
};
