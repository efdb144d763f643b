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
