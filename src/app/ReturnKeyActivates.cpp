#include "app/ReturnKeyActivates.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QKeyEvent>

ReturnKeyActivates::ReturnKeyActivates(QObject* parent)
    : QObject(parent) {}

// A button could take Return itself as an auto-default button, but outside a dialog that would
// draw it as the default button while it has the focus: the window's look stays as it is.
void ReturnKeyActivates::watch(QAbstractButton* button) {
    button->installEventFilter(this);
}

void ReturnKeyActivates::watch(QAbstractItemView* list) {
    list->installEventFilter(this);
}

bool ReturnKeyActivates::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
        (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    if (auto* button = qobject_cast<QAbstractButton*>(watched)) {
        if (!button->isEnabled())
            return false;
        button->animateClick();
        return true;
    }
    if (auto* list = qobject_cast<QAbstractItemView*>(watched)) {
        if (!list->currentIndex().isValid())
            return false;
        emit rowActivated();
        return true;
    }
    return false;
}
