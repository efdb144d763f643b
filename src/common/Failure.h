#pragma once

#include <QCoreApplication>
#include <QString>
#include <stdexcept>

// An unexpected failure of a statement, carrying the description that the error dialog shows.
class Failure : public std::runtime_error {
    // Descriptions are in the user's language: Failure::tr().
    Q_DECLARE_TR_FUNCTIONS(Failure)

public:
    explicit Failure(const QString& description)
        : std::runtime_error(description.toStdString()) {}
    QString description() const { return QString::fromStdString(what()); }

    static Failure invalidArgument() { return Failure(tr("Invalid procedure call or argument")); }
    static Failure outOfRange() { return Failure(tr("Subscript out of range")); }
    static Failure noSelection() {
        return Failure(tr("Object variable or With block variable not set"));
    }
};
