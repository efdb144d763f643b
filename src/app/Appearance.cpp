#include "app/Appearance.h"

#include "common/Failure.h"
#include "platform/Desktop.h"
#include "platform/FileSystem.h"
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QWidget>
#include <QtEndian>
#include <cmath>

namespace {
// A skin or a cursor of this size is no skin or cursor: such a file is refused unread.
constexpr qint64 OptionalFileLimit = 1 << 20;
} // namespace

void StyleSheetSkin::load(const QString& path) {
    const std::optional<QByteArray> sheet = platform::readOptionalFile(path, OptionalFileLimit);
    if (!sheet)
        throw Failure(
            QCoreApplication::translate("Appearance", "Cannot load skin %1: not a regular file")
                .arg(path));
    styleSheet_ = QString::fromUtf8(*sheet);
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

bool optionalFilePresent(const QString& path) {
    try {
        return platform::pathKind(path) == platform::PathKind::RegularFile;
    } catch (const Failure&) {
        return false;
    }
}

QCursor loadCursorFile(const QString& path, qreal devicePixelRatio) {
    const std::optional<QByteArray> file = platform::readOptionalFile(path, OptionalFileLimit);
    if (!file)
        throw Failure(QCoreApplication::translate("Appearance", "File not found: %1").arg(path));
    QByteArray data = *file;
    const auto invalid = [] { return Failure(Failure::tr("Invalid picture")); };
    // ICONDIR (6 bytes) then 16-byte entries; a cursor keeps its hotspot where an icon keeps its
    // planes and bit count.
    if (data.size() < 22)
        throw invalid();
    auto u16 = [&](int at) { return qFromLittleEndian<quint16>(data.constData() + at); };
    const quint16 reserved = u16(0), type = u16(2), count = u16(4);
    if (reserved != 0 || (type != 1 && type != 2) || count == 0 || data.size() < 6 + 16 * count)
        throw invalid();
    // A file may hold the same pointer at several sizes; a screen of a higher pixel ratio takes the
    // one nearest the first's size times that ratio, so the pointer stays as large and sharp.
    auto width = [&](int entry) {
        const int w = static_cast<unsigned char>(data.at(6 + 16 * entry));
        return w == 0 ? 256 : w;
    };
    int chosen = 0;
    for (int i = 1; i < count; ++i) {
        const qreal wanted = width(0) * devicePixelRatio;
        if (std::abs(width(i) - wanted) < std::abs(width(chosen) - wanted))
            chosen = i;
    }
    QPoint hotspot(-1, -1);
    if (type == 2) {
        hotspot = QPoint(u16(6 + 16 * chosen + 4), u16(6 + 16 * chosen + 6));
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
    if (chosen > 0 && !reader.jumpToImage(chosen))
        throw invalid();
    const QImage image = reader.read();
    if (image.isNull())
        throw invalid();
    QPixmap picture = QPixmap::fromImage(image);
    const qreal scale = qreal(image.width()) / width(0);
    if (chosen > 0 && scale > 1) {
        // Drawn at the first picture's size in device-independent pixels; the hotspot goes in the
        // unit the window system takes.
        picture.setDevicePixelRatio(scale);
        if (hotspot.x() >= 0 && !platform::cursorHotspotInPicturePixels())
            hotspot = QPoint(qRound(hotspot.x() / scale), qRound(hotspot.y() / scale));
    }
    return QCursor(picture, hotspot.x(), hotspot.y());
}
