#pragma once

#include "common/Texts.h"
#include <QString>

// The program-wide caption of message boxes that name none of their own.
QString applicationTitle();
void setApplicationTitle(const QString& title);
QString initialApplicationTitle();

// Cuts the last word off name until at most 40 characters are left; throws an invalid-argument
// Failure for a name without a blank.
QString titleFromProductName(const QString& name);
void setApplicationTitleFromProductName();

// The folder holding the running executable, without a trailing separator.
QString applicationFolder();
