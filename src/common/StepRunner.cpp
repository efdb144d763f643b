/*
 * Runs one step body and turns a thrown Failure or std::exception into one report, carrying the
 * runner's location and the step's label. DeferredReporter queues such reports and later replays
 * them to another reporter.
 */
#include "common/StepRunner.h"

#include "common/Failure.h"
#include <QList>

StepRunner::StepRunner(QString location, ErrorReporter& reporter)
    : location_(std::move(location))
    , reporter_(reporter) {}

bool StepRunner::runLabelled(int label, const std::function<void()>& body) {
    QString description;
    try {
        body();
        return true;
    } catch (const Failure& failure) {
        description = failure.description();
    } catch (const std::exception& e) {
        description = QString::fromLocal8Bit(e.what());
    }
    // Reached only after one of the catches; exceptions of any other type are not caught here.
    reporter_.report(description, location_, label);
    return false;
}

void DeferredReporter::report(const QString& description, const QString& location, int label) {
    reports_.append({description, location, label});
}

void DeferredReporter::forwardTo(ErrorReporter& target) {
    // The queue is swapped out first, so it is already empty while target receives the reports.
    const QList<Report> reports = std::exchange(reports_, {});
    for (const Report& r : reports)
        target.report(r.description, r.location, r.label);
}
