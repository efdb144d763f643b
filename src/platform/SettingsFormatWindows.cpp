/*
 * Picks QSettings' native format, which on Windows is the current user's registry.
 */
#include "platform/SettingsFormat.h"

namespace platform {

QSettings::Format settingsFormat() {
    return QSettings::NativeFormat;
}

} // namespace platform
