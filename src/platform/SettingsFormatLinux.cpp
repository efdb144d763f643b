/*
 * Picks QSettings' INI format, so settings are kept as a text file.
 */
#include "platform/SettingsFormat.h"

namespace platform {

QSettings::Format settingsFormat() {
    return QSettings::IniFormat;
}

} // namespace platform
