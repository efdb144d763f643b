#pragma once

#include <QString>

// The folder holding the running executable, without a trailing separator.
QString applicationFolder();
