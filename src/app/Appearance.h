#pragma once

#include <QCursor>
#include <QString>

class QWidget;

// Applies a skin, a Qt style sheet read from a file, to a window.
class Skin {
public:
    virtual ~Skin() = default;
    // Reads the skin from a file; throws Failure when it cannot be read.
    virtual void load(const QString& path) = 0;
    // Option bits. Bit 0: the skin styles the window's controls, not only the window itself.
    virtual int applyOptions() const = 0;
    virtual void setApplyOptions(int options) = 0;
    // Asks for the skin on windows the program opens later too. The sheet's rules still reach only
    // the window given to applyTo: the dialogs keep the desktop's look, so their text stays
    // legible.
    virtual void setAutoApplyNewWindows(bool on) = 0;
    // Master switch: while off, applyTo changes nothing.
    virtual void setEnabled(bool on) = 0;
    // Applies the loaded skin to a window.
    virtual void applyTo(QWidget* window) = 0;
};

class StyleSheetSkin final : public Skin {
public:
    void load(const QString& path) override;
    int applyOptions() const override { return options_; }
    void setApplyOptions(int options) override { options_ = options; }
    void setAutoApplyNewWindows(bool on) override { autoApplyNewWindows_ = on; }
    void setEnabled(bool on) override { enabled_ = on; }
    void applyTo(QWidget* window) override;

private:
    QString styleSheet_;
    int options_ = 0;
    bool autoApplyNewWindows_ = false;
    bool enabled_ = false;
};

// True when an optional file is there: a regular file, found without opening it. A folder, FIFO,
// device, socket or link to nothing counts as absent.
bool optionalFilePresent(const QString& path);

// Loads a Windows cursor file (.cur, or an .ico) with the hotspot it gives, taking of the sizes it
// holds the one that suits the screen's pixel ratio. The file is read only when it is a regular
// file of a sensible size. Throws Failure when the file holds no valid cursor or cannot be read.
QCursor loadCursorFile(const QString& path, qreal devicePixelRatio = 1.0);
