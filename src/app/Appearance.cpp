#include "app/Appearance.h"

#include "common/Failure.h"
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QWidget>
#include <QtEndian>

void StyleSheetSkin::load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Failure(QStringLiteral("Cannot load skin %1: %2").arg(path, file.errorString()));
    styleSheet_ = QString::fromUtf8(file.readAll());
}

void StyleSheetSkin::applyTo(QWidget* window) {
    if (!enabled_ || !window)
        return;
    // Even with new windows asked for, the sheet stays on the window: set on the application, its
    // colours for the window's text reached the dialogs too, where they could not be read. The
    // dialogs are not children of the window (platform::QtDialogs), so nothing of it cascades
    // there.
    if (options_ & 1 || autoApplyNewWindows_) {
        window->setStyleSheet(styleSheet_);
    } else {
        // Without bit 0 only the window's own rules apply, so its controls keep their look.
        window->setStyleSheet(
            QStringLiteral("QWidget#%1 { %2 }")
                .arg(window->objectName(), QStringLiteral("background: palette(button);")));
    }
}

bool skinFilePresent(const QString& path) {
    return QFileInfo(path).isFile();
}

QCursor loadCursorFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(QStringLiteral("File not found: %1").arg(path));
    QByteArray data = file.readAll();
    const auto invalid = [] { return Failure(QStringLiteral("Invalid picture")); };
    // ICONDIR (6 bytes) then 16-byte entries; a cursor keeps its hotspot where an icon keeps its
    // planes and bit count.
    if (data.size() < 22)
        throw invalid();
    auto u16 = [&](int at) { return qFromLittleEndian<quint16>(data.constData() + at); };
    const quint16 reserved = u16(0), type = u16(2), count = u16(4);
    if (reserved != 0 || (type != 1 && type != 2) || count == 0 || data.size() < 6 + 16 * count)
        throw invalid();
    QPoint hotspot(-1, -1);
    if (type == 2) {
        hotspot = QPoint(u16(10), u16(12));
        // Let the icon reader decode the pictures: same layout, icon fields.
        qToLittleEndian<quint16>(1, data.data() + 2);
        for (int i = 0; i < count; ++i) {
            qToLittleEndian<quint16>(1, data.data() + 6 + 16 * i + 4);
            qToLittleEndian<quint16>(0, data.data() + 6 + 16 * i + 6);
        }
    }
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    const QImage image = reader.read();
    if (image.isNull())
        throw invalid();
    return QCursor(QPixmap::fromImage(image), hotspot.x(), hotspot.y());
}
