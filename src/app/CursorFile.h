#pragma once

#include <QCursor>
#include <QString>

// Loads a Windows cursor file (.cur, or an .ico) with the hotspot it gives, taking of the sizes it
// holds the one that suits the screen's pixel ratio. The file is read only when it is a regular
// file of a sensible size. Throws Failure when the file holds no valid cursor or cannot be read.
QCursor loadCursorFile(const QString& path, qreal devicePixelRatio = 1.0);
