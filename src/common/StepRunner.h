#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <type_traits>

// Where failures of labelled steps go; the window shows them in the error dialog, the command line
// prints them, tests record them.
class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    virtual void report(const QString& description, const QString& location, int label) = 0;
};

// A step's label as the error dialog prints it. Each procedure names its steps in an enumeration
// of its own, whose values are the labels support knows from the dialog; two steps of one source
// line share a label.
template <typename Step>
requires std::is_enum_v<Step>
constexpr int label(Step step) {
    return static_cast<int>(step);
}

// Runs a command's labelled steps. A step that throws is reported with its label and the command
// goes on with the next step; a failed test of a condition runs the branch it guards. Each failure
// is reported on its own.
class StepRunner {
public:
    StepRunner(QString location, ErrorReporter& reporter);

    // Returns false when the step failed (and was reported).
    template <typename Step>
    requires std::is_enum_v<Step>
    bool run(Step step, const std::function<void()>& body) {
        return runLabelled(label(step), body);
    }

    // Evaluates a branch's condition; when evaluating it fails, the guarded branch runs.
    template <typename Step>
    requires std::is_enum_v<Step>
    bool test(Step step, const std::function<bool()>& condition) {
        bool result = true;
        runLabelled(label(step), [&] { result = condition(); });
        return result;
    }

private:
    bool runLabelled(int label, const std::function<void()>& body);

    QString location_;
    ErrorReporter& reporter_;
};

// Keeps reports to hand them on later, in order: steps that run on a worker thread are reported on
// the GUI thread, where the error dialog can be shown.
class DeferredReporter final : public ErrorReporter {
public:
    void report(const QString& description, const QString& location, int label) override;
    // Hands every kept report to target, in the order they came, and forgets them.
    void forwardTo(ErrorReporter& target);

private:
    struct Report {
        QString description;
        QString location;
        int label;
    };
    QList<Report> reports_;
};
