#include "common/StepRunner.h"

#include "common/Failure.h"

StepRunner::StepRunner(QString location, ErrorReporter& reporter)
    : location_(std::move(location))
    , reporter_(reporter) {}

bool StepRunner::run(int label, const std::function<void()>& step) {
    QString description;
    try {
        step();
        return true;
    } catch (const Failure& failure) {
        description = failure.description();
    } catch (const std::exception& e) {
        description = QString::fromLocal8Bit(e.what());
    }
    reporter_.report(description, location_, label);
    return false;
}

bool StepRunner::test(int label, const std::function<bool()>& condition) {
    bool result = true;
    run(label, [&] { result = condition(); });
    return result;
}
