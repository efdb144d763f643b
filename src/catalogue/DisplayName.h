#pragma once

#include <QString>

// The name a template is listed under: the file name in proper case, with ".potx" shown as
// " (2007)" and ".pot" as " (2003)".
QString displayName(const QString& fileName);
