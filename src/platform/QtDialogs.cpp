#include "platform/Dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

namespace platform {

namespace {

// The dialogs are windows of their own, not children of their owner: a child would take the
// owner's style sheet (a skin) and could lose its text to the skin's colours. The owner still
// keeps them above it, as their transient parent, and they open centred over it.
void attachTo(QWidget* dialog, QWidget* owner) {
    if (!owner)
        return;
    QWidget* ownerWindow = owner->window();
    if (QWindow* ownerHandle = ownerWindow->windowHandle()) {
        dialog->winId();
        if (QWindow* handle = dialog->windowHandle())
            handle->setTransientParent(ownerHandle);
    }
}

void centreOver(QWidget* dialog, QWidget* owner) {
    QRect area;
    if (owner && owner->window()->isVisible()) {
        area = owner->window()->frameGeometry();
    } else {
        // Before the window is shown: the middle of the screen it will open on.
        const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return;
        area = screen->availableGeometry();
    }
    QRect frame = dialog->frameGeometry();
    frame.moveCenter(area.center());
    dialog->move(frame.topLeft());
}

// Centres itself once its size is known: a message box settles its size as it is shown.
class CentredMessageBox : public QMessageBox {
public:
    CentredMessageBox(Icon icon, const QString& caption, const QString& text, QWidget* owner)
        : QMessageBox(icon, caption, text, QMessageBox::Ok)
        , owner_(owner) {}

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        centreOver(this, owner_);
    }

private:
    QWidget* owner_;
};

// The same for a dialog whose size is known before it is shown.
class CentreOnShow : public QObject {
public:
    CentreOnShow(QWidget* dialog, QWidget* owner)
        : QObject(dialog)
        , owner_(owner) {
        dialog->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == parent())
            centreOver(static_cast<QWidget*>(watched), owner_);
        return false;
    }

private:
    QWidget* owner_;
};

} // namespace

GettextLanguage::GettextLanguage(const QString& language)
    : wasSet_(qEnvironmentVariableIsSet("LANGUAGE"))
    , was_(qgetenv("LANGUAGE")) {
    qputenv("LANGUAGE", language.toUtf8());
}

GettextLanguage::~GettextLanguage() {
    if (wasSet_)
        qputenv("LANGUAGE", was_);
    else
        qunsetenv("LANGUAGE");
}

void QtDialogs::message(QWidget* owner, const QString& text, const QString& caption,
                        MessageIcon icon) {
    // The text keeps its CR and LF characters; the box shows each CR LF or lone CR as one break.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    CentredMessageBox box(icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon,
                          caption, shown, owner);
    box.setTextFormat(Qt::PlainText);
    attachTo(&box, owner);
    box.exec();
}

QString QtDialogs::browseForFolder(QWidget* owner, const QString& title,
                                   const QString& startFolder) {
    // The default locale is of the language the program's texts are in ("en_US" for a language
    // it has no translation for).
    const GettextLanguage language(QLocale().name());
    QFileDialog dialog(nullptr, title, startFolder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    attachTo(&dialog, owner);
    new CentreOnShow(&dialog, owner);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    if (chosen.isEmpty())
        return {};
    return QDir::toNativeSeparators(QDir::cleanPath(QDir(chosen).absolutePath()));
}

} // namespace platform
