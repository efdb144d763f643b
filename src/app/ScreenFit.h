#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QScrollArea;
class QWidget;

// The window's client size on a screen's work area: the laid-out size when the area holds it with
// the window's frame, else as much of it as the area holds, with room for a scroll bar on each side
// that has to scroll. All sizes in device-independent pixels.
QSize fittedClientSize(QSize laidOut, QSize workArea, QMargins frame, int scrollBarExtent);

// The frame a window manager draws around the window, for as long as the window has none yet: a
// generous title bar and thin borders, so that a fitted window's title bar stays on the screen.
inline constexpr QMargins ExpectedWindowFrame{8, 40, 8, 8};

// Where a frame of the given size goes on the work area: centred, and where the area cannot hold
// it, at the area's top and left, so that the title bar stays on the screen.
QPoint centredFramePosition(QSize frame, QRect workArea);

// Once a window manager has framed the window (and only then are the frame's margins known), fits
// the window to the real frame where its controls were put in scrollArea to fit the screen, and
// centres the frame on the work area. Where no window manager frames the window, it stays as it
// is. scrollArea may be null: the window was not fitted.
void fitToFrameOnceFramed(QWidget* window, QScrollArea* scrollArea);
