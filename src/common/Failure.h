#pragma once

#include <QString>
#include <stdexcept>

// An unexpected failure of a statement, carrying the description that the error dialog shows.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& description)
        : std::runtime_error(description.toStdString()) {}
    QString description() const { return QString::fromStdString(what()); }

    static Failure invalidArgument() {
        return Failure(QStringLiteral("Invalid procedure call or argument"));
    }
    static Failure outOfRange() { return Failure(QStringLiteral("Subscript out of range")); }
    static Failure noSelection() {
        return Failure(QStringLiteral("Object variable or With block variable not set"));
    }
};
