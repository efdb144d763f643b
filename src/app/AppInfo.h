#pragma once

#include <QString>

// The constant product name: window caption, settings section and source of the title.
inline const QString ProductName =
    QStringLiteral("Quorvane Talsive Grendol Moquet Ossely Vantrice");

// The program-wide caption of message boxes that name none of their own.
QString ApplicationTitle();
void setApplicationTitle(const QString& title);
QString initialApplicationTitle();

// Cuts the last word off name until at most 40 characters are left; throws an invalid-argument
// Failure for a name without a blank.
QString titleFromProductName(const QString& name);
void SetApplicationTitle();

// The folder holding the running executable, without a trailing separator.
QString ApplicationPath();
