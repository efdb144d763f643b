#pragma once

#include <QString>

class QWidget;

namespace platform {

enum class MessageIcon { None, Warning };

// Modal dialogs, behind an interface so that tests answer them without a display.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A modal message with one OK button; returns when the user has closed it. Line breaks may be
    // written as CR LF or a lone CR.
    virtual void message(QWidget* owner, const QString& text, const QString& caption,
                         MessageIcon icon) = 0;

    // A modal, folder-only picker that opens with startFolder selected. Returns the chosen
    // folder's absolute path, with a final separator only for a root, or an empty text on cancel.
    virtual QString browseForFolder(QWidget* owner, const QString& title,
                                    const QString& startFolder) = 0;
};

// The real dialogs, drawn by Qt.
class QtDialogs final : public Dialogs {
public:
    void message(QWidget* owner, const QString& text, const QString& caption,
                 MessageIcon icon) override;
    QString browseForFolder(QWidget* owner, const QString& title,
                            const QString& startFolder) override;
};

} // namespace platform
