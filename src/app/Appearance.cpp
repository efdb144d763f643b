#include "app/Appearance.h"

#include "common/Failure.h"
#include "control/OptionalFile.h"
#include "platform/FileSystem.h"
#include <QCoreApplication>
#include <QWidget>

void StyleSheetSkin::load(const QString& path) {
    const std::optional<QByteArray> sheet = platform::readOptionalFile(path, OptionalFileLimit);
    if (!sheet)
        throw Failure(
            QCoreApplication::translate("Appearance", "Cannot load skin %1: not a regular file")
                .arg(path));
    styleSheet_ = QString::fromUtf8(*sheet);
}

void StyleSheetSkin::applyTo(QWidget* window) {
    if (!window)
        return;
    // On the window, not the application: there its colours for the window's text reached the
    // dialogs too, where they could not be read. The dialogs are not children of the window
    // (platform::QtDialogs), so nothing of it cascades there.
    window->setStyleSheet(styleSheet_);
}
