#pragma once

#include <QStringList>

namespace platform {

// Whether a window has somewhere to go: on X11 and Wayland desktops a display server that answers
// within a few seconds (the one DISPLAY, -display or WAYLAND_DISPLAY names), asked in the order
// Qt will try its platforms, or a platform chosen with QT_QPA_PLATFORM or -platform that needs no
// server. A server that takes the connection and stays silent cannot be reached. Windows always
// has one.
bool windowSystemReachable(const QStringList& arguments);

} // namespace platform
