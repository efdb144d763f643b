#pragma once

#include <QString>
#include <functional>

// Where failures of labelled steps go; the window shows them in the error dialog, tests record
// them.
class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    virtual void report(const QString& description, const QString& location, int label) = 0;
};

// Runs a command's labelled steps. A step that throws is reported with its label and the command
// goes on with the next step; a failed test of a condition runs the branch it guards. Each failure
// is reported on its own.
class StepRunner {
public:
    StepRunner(QString location, ErrorReporter& reporter);

    // Returns false when the step failed (and was reported).
    bool run(int label, const std::function<void()>& step);

    // Evaluates a branch's condition; when evaluating it fails, the guarded branch runs.
    bool test(int label, const std::function<bool()>& condition);

private:
    QString location_;
    ErrorReporter& reporter_;
};
