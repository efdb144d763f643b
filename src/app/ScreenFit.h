#pragma once

#include <QMargins>
#include <QSize>

// The window's client size on a screen's work area: the laid-out size when the area holds it with
// the window's frame, else as much of it as the area holds, with room for a scroll bar on each side
// that has to scroll. All sizes in device-independent pixels.
QSize fittedClientSize(QSize laidOut, QSize workArea, QMargins frame, int scrollBarExtent);

// The frame a window manager draws around the window, for as long as the window has none yet: a
// generous title bar and thin borders, so that a fitted window's title bar stays on the screen.
inline constexpr QMargins ExpectedWindowFrame{8, 40, 8, 8};
