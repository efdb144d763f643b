#pragma once

namespace platform {

// The unit of a bitmap cursor's hotspot when its picture has a pixel ratio above 1: Qt's X11
// backend takes it in the picture's own pixels, the others in device-independent pixels.
bool cursorHotspotInPicturePixels();

} // namespace platform
