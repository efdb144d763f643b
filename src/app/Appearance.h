#pragma once

#include <QCursor>
#include <QString>

class QWidget;

// A skin: a Qt style sheet read from a file and applied to one window, its controls included.
// Tests substitute recorders.
class Skin {
public:
    virtual ~Skin() = default;
    // Reads the skin from a file; throws Failure when it cannot be read.
    virtual void load(const QString& path) = 0;
    // Applies the loaded skin to a window.
    virtual void applyTo(QWidget* window) = 0;
};

class StyleSheetSkin final : public Skin {
public:
    void load(const QString& path) override;
    void applyTo(QWidget* window) override;

private:
    QString styleSheet_;
};

// True when an optional file is there: a regular file, found without opening it. A folder, FIFO,
// device, socket or link to nothing counts as absent.
bool optionalFilePresent(const QString& path);

// Loads a Windows cursor file (.cur, or an .ico) with the hotspot it gives, taking of the sizes it
// holds the one that suits the screen's pixel ratio. The file is read only when it is a regular
// file of a sensible size. Throws Failure when the file holds no valid cursor or cannot be read.
QCursor loadCursorFile(const QString& path, qreal devicePixelRatio = 1.0);
