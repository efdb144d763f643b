#pragma once

#include <QCursor>
#include <QString>
#include <optional>

class QWidget;

// The skin component: applies a skin, a Qt style sheet read from a file, to a window.
class SkinComponent {
public:
    virtual ~SkinComponent() = default;
    // Reads the skin from a file; throws Failure when it cannot be read.
    virtual void LoadSkin(const QString& path, const QString& iniFileName) = 0;
    // Option bits. Bit 0: the skin styles the window's controls, not only the window itself.
    virtual int ApplyOptions() const = 0;
    virtual void setApplyOptions(int options) = 0;
    // Windows the program opens later (message boxes, the folder picker) take the skin too.
    virtual void setAutoApplyNewWindows(bool on) = 0;
    // Master switch: while off, ApplyWindow changes nothing.
    virtual void setEnabled(bool on) = 0;
    // Applies the loaded skin to a window.
    virtual void ApplyWindow(QWidget* window) = 0;
};

class SkinFramework final : public SkinComponent {
public:
    void LoadSkin(const QString& path, const QString& iniFileName) override;
    int ApplyOptions() const override { return options_; }
    void setApplyOptions(int options) override { options_ = options; }
    void setAutoApplyNewWindows(bool on) override { autoApplyNewWindows_ = on; }
    void setEnabled(bool on) override { enabled_ = on; }
    void ApplyWindow(QWidget* window) override;

private:
    QString styleSheet_;
    int options_ = 0;
    bool autoApplyNewWindows_ = false;
    bool enabled_ = false;
};

// True when path is a regular file (a folder, or a link to nothing, counts as absent).
bool skinFilePresent(const QString& path);

// Loads a Windows cursor file (.cur, or an .ico) with the hotspot it gives. Throws Failure when
// the file holds no valid cursor.
QCursor loadCursorFile(const QString& path);

// The window's pointer setting: 0 the default pointer, 11 the hourglass, 99 the custom pointer.
namespace MousePointer {
inline constexpr int Default = 0;
inline constexpr int Hourglass = 11;
inline constexpr int Custom = 99;
} // namespace MousePointer

// Shows the pointer that the setting selects over root and every widget inside it.
void applyMousePointer(QWidget* root, int setting, const std::optional<QCursor>& customPicture);
