/*
 * Installs, once per process, a Qt accessibility factory that announces widgets of class
 * MainWindow as a window and ThumbnailView as a graphic; any other object gets null, leaving Qt's
 * own choice.
 */
#include "app/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

QAccessibleInterface* accessibleRole(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("MainWindow"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String("ThumbnailView"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    return nullptr;
}

} // namespace

void installAccessibleRoles() {
    static const bool done = [] {
        QAccessible::installFactory(accessibleRole);
        return true;
    }();
    (void)done;
}
