/*
 * Hotspots here are in device-independent pixels, so this always answers false.
 */
#include "platform/Cursor.h"

namespace platform {

bool cursorHotspotInPicturePixels() {
    return false;
}

} // namespace platform
