#include "app/CursorFile.h"

#include "common/Failure.h"
#include "control/OptionalFile.h"
#include "platform/Cursor.h"
#include "platform/FileSystem.h"
#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QPixmap>
#include <QtEndian>
#include <cmath>

namespace {
// The picture of one directory entry when it is the common kind (an uncompressed 32-bit bitmap
// with its own alpha), read directly: Qt's image reader would first scan and load its image-format
// plugins, which the cursor, read before the window's first paint, would wait for. Any other kind
// gives a null image and is left to that reader.
QImage plainArgbPicture(const QByteArray& data, int entry) {
    const auto u16 = [&](qsizetype at) {
        return qFromLittleEndian<quint16>(data.constData() + at);
    };
    const auto u32 = [&](qsizetype at) {
        return qFromLittleEndian<quint32>(data.constData() + at);
    };
    const qsizetype size = u32(entry + 8), offset = u32(entry + 12);
    constexpr qsizetype HeaderSize = 40;
    if (offset < 0 || size < HeaderSize || offset > data.size() - size)
        return {};
    const auto width = static_cast<qint32>(u32(offset + 4));
    const auto doubledHeight = static_cast<qint32>(u32(offset + 8));
    const bool plain = u32(offset) == HeaderSize && u16(offset + 12) == 1 &&
                       u16(offset + 14) == 32 && u32(offset + 16) == 0;
    // The bitmap's height counts the colour rows and the mask's; a picture is at most 256 wide.
    if (!plain || width <= 0 || width > 256 || doubledHeight != 2 * width ||
        HeaderSize + qsizetype(width) * width * 4 > size)
        return {};
    QImage image(width, width, QImage::Format_ARGB32);
    bool anyAlpha = false;
    const qsizetype pixels = offset + HeaderSize;
    for (int y = 0; y < width; ++y) {
        // Rows are stored bottom-up, each pixel little-endian 0xAARRGGBB.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(width - 1 - y));
        for (int x = 0; x < width; ++x) {
            line[x] = u32(pixels + (qsizetype(y) * width + x) * 4);
            anyAlpha = anyAlpha || qAlpha(line[x]) != 0;
        }
    }
    // Without any alpha the mask decides what shows; the reader knows how to apply it.
    return anyAlpha ? image : QImage();
}
} // namespace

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
    QImage image = plainArgbPicture(data, 6 + 16 * chosen);
    if (image.isNull()) {
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "ico");
        if (chosen > 0 && !reader.jumpToImage(chosen))
            throw invalid();
        image = reader.read();
        if (image.isNull())
            throw invalid();
    }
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
