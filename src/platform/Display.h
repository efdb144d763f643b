#pragma once

#include <QStringList>

namespace platform {

// Whether a window has somewhere to go: on X11 and Wayland desktops a display server that answers
// (the one DISPLAY, -display or WAYLAND_DISPLAY names, as the platform Qt will take asks for), or
// a platform chosen with QT_QPA_PLATFORM or -platform that needs no server. Windows always has
// one.
bool windowSystemReachable(const QStringList& arguments);

} // namespace platform
