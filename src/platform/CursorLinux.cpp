/*
 * Only the X11 backend, which Qt names "xcb", gives true.
 */
#include "platform/Cursor.h"

#include <QGuiApplication>

namespace platform {

bool cursorHotspotInPicturePixels() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

} // namespace platform
