#pragma once

#include <QByteArray>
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

// GTK, which draws the folder picker on some desktops, reads its texts, and when Qt starts it its
// direction, through GNU gettext, which takes the LANGUAGE variable first. For as long as this
// lives, LANGUAGE is the given language, so that GTK speaks the program's language rather than
// another the environment lists; then it is as it was, for the programs the program starts.
class GettextLanguage {
public:
    explicit GettextLanguage(const QString& language);
    ~GettextLanguage();
    GettextLanguage(const GettextLanguage&) = delete;
    GettextLanguage& operator=(const GettextLanguage&) = delete;

private:
    const bool wasSet_;
    const QByteArray was_;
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
