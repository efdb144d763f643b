#pragma once

#include <QSettings>

namespace platform {

// How this system keeps per-user settings: an INI file under the user's configuration folder on
// Linux, the current user's registry on Windows.
QSettings::Format settingsFormat();

} // namespace platform
