// Checks the committed template files and thumbnails without any office suite:
// their names and order, container signatures, the compound-file streams of the
// binary templates, the template content type of the zip packages, the JPEG
// format and size of each thumbnail and of its 2x twin, and that both are
// embedded.
#include "catalogue/TemplateStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTest>
#include <QXmlStreamReader>
#include <zlib.h>

#include <cstring>
#include <vector>

namespace {

// A template's file name and the pixel size of its 1x thumbnail; the 2x thumbnail is expected at
// twice each side.
struct Entry {
    const char* file;
    int thumbWidth;
    int thumbHeight;
};

// Catalogue order; the thumbnail of entry N is NN.jpg, the one for 2x screens NN@2x.jpg.
const Entry catalogue[] = {
    {"Big Business.potx", 550, 413},
    {"Business District.pot", 550, 413},
    {"Business Growth.pot", 550, 413},
    {"Business Plan.potx", 550, 309},
    {"Business Strategy.pot", 550, 413},
    {"Businessman Silhouette.pot", 550, 413},
    {"Businesswoman Silhouette.pot", 550, 413},
    {"Chilly Market.pot", 550, 413},
    {"City Stairs.pot", 550, 413},
    {"Finance.potx", 550, 413},
    {"Glass Architecture.potx", 550, 413},
    {"Green Wave.potx", 550, 413},
    {"Risk.pot", 960, 720},
    {"Selling a Product or Service.potx", 550, 310},
    {"Taking care of business.pot", 550, 413},
    {"Weathered Book.pot", 550, 413},
};
// Element count of the catalogue array, used as the 1-based bound for thumbnail numbers.
constexpr int catalogueSize = int(sizeof(catalogue) / sizeof(catalogue[0]));

// Limits for comparing a 2x thumbnail with its 1x one, as mean differences per channel
// (0-255). Reduced to 1x, a rendered 2x picture is within 1-3 of it, another slide's over 100
// away. The 1x picture enlarged lacks 1.4-3.8 of the rendered 2x one's detail, but is within
// 0.4 of an enlargement of itself saved as a 2x JPEG.
constexpr double sameLimit = 8;
// Lies between the 0.4 and 1.4 quoted above, so it tells a rendered 2x picture from an enlarged 1x
// one.
constexpr double detailLimit = 1;
// Four times the pixels of the 1x thumbnails, so four times their budget.
constexpr qint64 doubleBudget = 4 * 2560 * 1024;

// The first eight bytes of a compound file, checked by signature() and by compoundStreamNames().
const QByteArray ole2Signature = QByteArray::fromHex("D0CF11E0A1B11AE1");
// The content type that the Override for /ppt/presentation.xml must carry in [Content_Types].xml.
const char* const templateContentType =
    "application/vnd.openxmlformats-officedocument.presentationml.template.main+xml";

// Points into the source tree, so these checks read the files on disk rather than the embedded
// copies.
QString templatePath(const QString& file) {
    return QStringLiteral(QUORVANE_SOURCE_DIR) + QStringLiteral("/resources/templates/") + file;
}

QString thumbnailName(int number, int scale) {
    return QStringLiteral("%1%2.jpg")
        .arg(number, 2, 10, QLatin1Char('0'))
        .arg(scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale));
}

QString thumbnailPath(int number, int scale = 1) {
    return QStringLiteral(QUORVANE_SOURCE_DIR "/resources/thumbnails/") +
           thumbnailName(number, scale);
}

// Mean absolute difference per colour channel, 0-255; both images have one size.
double meanDifference(const QImage& a, const QImage& b) {
    // Both images are converted to RGB32 so that each pixel reads as one QRgb whatever the source
    // format; alpha is not compared.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qint64 sum = 0;
    // Walks x's size only, so b must already have the same size; callers scale one image to the
    // other first.
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            sum += qAbs(qRed(p[col]) - qRed(q[col])) + qAbs(qGreen(p[col]) - qGreen(q[col])) +
                   qAbs(qBlue(p[col]) - qBlue(q[col]));
    }
    // Divides by three channels times the pixel count. A 2x2 pair with every channel off by 6 sums
    // to 72, and 72 / 12 gives 6.
    return double(sum) / (3.0 * x.width() * x.height());
}

// An unopenable file yields an empty array, which callers treat as missing.
QByteArray readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Reads a little-endian 16-bit value. Reads out of range give 0, which the directory walk skips as
// a name length below 2.
quint16 le16(const QByteArray& d, qint64 at) {
    if (at < 0 || at + 2 > d.size())
        return 0;
    const auto* p = reinterpret_cast<const uchar*>(d.constData() + at);
    return quint16(p[0] | (p[1] << 8));
}

// Reads a little-endian 32-bit value. Reads out of range give 0xFFFFFFFF, which is above
// maxRegular, so sector walks stop or fail and zip signature checks fail.
quint32 le32(const QByteArray& d, qint64 at) {
    if (at < 0 || at + 4 > d.size())
        return 0xFFFFFFFFu;
    const auto* p = reinterpret_cast<const uchar*>(d.constData() + at);
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

// Names of the streams in a compound file: the header gives the sector size, the
// sectors of the allocation table (first 109 in the header, the rest through the
// DIFAT chain) and the first directory sector; the directory is a chain of
// 128-byte entries with UTF-16 names.
QStringList compoundStreamNames(const QByteArray& d, QString* error) {
    // endOfChain ends a sector chain. Values above maxRegular are markers, not sector numbers.
    constexpr quint32 endOfChain = 0xFFFFFFFEu;
    constexpr quint32 maxRegular = 0xFFFFFFFAu;
    // A compound file needs at least its 512-byte header, starting with the signature.
    if (d.size() < 512 || !d.startsWith(ole2Signature)) {
        *error = QStringLiteral("no compound-file header");
        return {};
    }
    // The sector shift at 0x1E: 9 means 512-byte sectors and 12 means 4096-byte sectors; anything
    // else is rejected.
    const quint16 shift = le16(d, 0x1E);
    if (shift != 9 && shift != 12) {
        *error = QStringLiteral("unexpected sector shift %1").arg(shift);
        return {};
    }
    const qint64 sectorSize = qint64(1) << shift;
    // Rounds up. With 512-byte sectors, a file of 512 + 1500 bytes gives (1500 + 511) / 512 = 3.
    // This bounds each chain walk so that a looping chain cannot run forever.
    const qint64 sectorCount = (d.size() - 512 + sectorSize - 1) / sectorSize;
    // Sectors are numbered from just after the header; with shift 9, sector 2 starts at 512 + 2 *
    // 512 = 1536.
    auto sectorOffset = [&](quint32 s) { return 512 + qint64(s) * sectorSize; };

    std::vector<quint32> fatSectors;
    // The header holds 109 allocation-table sector numbers from 0x4C; marker values are skipped.
    for (int i = 0; i < 109; ++i) {
        const quint32 s = le32(d, 0x4C + 4 * i);
        if (s <= maxRegular)
            fatSectors.push_back(s);
    }
    // Each DIFAT sector lists sectorSize / 4 - 1 more table sectors, and its last four bytes link
    // to the next DIFAT sector. With 512-byte sectors that is 127 entries plus the link.
    quint32 difat = le32(d, 0x44);
    for (qint64 guard = 0; difat <= maxRegular && guard < sectorCount; ++guard) {
        const qint64 base = sectorOffset(difat);
        for (qint64 i = 0; i < sectorSize / 4 - 1; ++i) {
            const quint32 s = le32(d, base + 4 * i);
            if (s <= maxRegular)
                fatSectors.push_back(s);
        }
        difat = le32(d, base + sectorSize - 4);
    }
    // Concatenating every table sector's entries makes fat[s] the sector that follows s in its
    // chain.
    std::vector<quint32> fat;
    for (quint32 s : fatSectors)
        for (qint64 i = 0; i < sectorSize / 4; ++i)
            fat.push_back(le32(d, sectorOffset(s) + 4 * i));

    QStringList names;
    // The first directory sector is at 0x30 in the header.
    quint32 sector = le32(d, 0x30);
    for (qint64 guard = 0; sector != endOfChain; ++guard) {
        // Fails when the chain hits a marker other than its end, a sector beyond the table, more
        // steps than the file has sectors, or bytes past the end of the file.
        if (sector > maxRegular || sector >= fat.size() || guard > sectorCount ||
            sectorOffset(sector) + sectorSize > d.size()) {
            *error = QStringLiteral("broken directory chain");
            return {};
        }
        // Each directory sector holds sectorSize / 128 entries: 4 at 512 bytes, 32 at 4096.
        for (qint64 off = 0; off < sectorSize; off += 128) {
            const qint64 e = sectorOffset(sector) + off;
            // The name length counts bytes including the terminating null. Unused entries (type 0)
            // and lengths outside 2 to 64 are skipped.
            const quint16 nameBytes = le16(d, e + 0x40);
            const uchar type = uchar(d.at(e + 0x42));
            if (type == 0 || nameBytes < 2 || nameBytes > 64)
                continue;
            QString name;
            // Reads nameBytes / 2 - 1 units, dropping the null. "Pictures" has 18 bytes, hence 9
            // units, of which 8 are read.
            for (int i = 0; i + 1 < nameBytes / 2; ++i)
                name.append(QChar(le16(d, e + 2 * i)));
            // Only entries of type 2 are listed; other kinds are read but not returned.
            if (type == 2)
                names.append(name);
        }
        // Follows the allocation table to the next directory sector.
        sector = fat[sector];
    }
    return names;
}

// One member of a zip package, found through the central directory and
// inflated with raw deflate when compressed.
QByteArray zipMember(const QByteArray& zip, const QByteArray& wanted, QString* error) {
    qint64 eocd = -1;
    // Searches backwards from the last place the 22-byte end record can start, and no further than
    // 65535 bytes back, the longest comment the record can follow.
    for (qint64 i = zip.size() - 22; i >= 0 && i >= zip.size() - 22 - 65535; --i) {
        if (le32(zip, i) == 0x06054b50u) {
            eocd = i;
            break;
        }
    }
    if (eocd < 0) {
        *error = QStringLiteral("no end of central directory");
        return {};
    }
    // The total entry count is at +10 and the central directory's offset at +16.
    const quint16 count = le16(zip, eocd + 10);
    qint64 at = le32(zip, eocd + 16);
    // Each central record has 46 fixed bytes plus its name, extra and comment. A 19-byte name with
    // no extra or comment moves `at` on by 65.
    for (int n = 0; n < count; ++n) {
        if (le32(zip, at) != 0x02014b50u) {
            *error = QStringLiteral("broken central directory");
            return {};
        }
        // Reads the method at +10, the compressed size at +20, the uncompressed size at +24 and
        // the local header's offset at +42.
        const quint16 method = le16(zip, at + 10);
        const quint32 compressed = le32(zip, at + 20);
        const quint32 size = le32(zip, at + 24);
        const quint16 nameLen = le16(zip, at + 28);
        const quint16 extraLen = le16(zip, at + 30);
        const quint16 commentLen = le16(zip, at + 32);
        const quint32 local = le32(zip, at + 42);
        const QByteArray name = zip.mid(at + 46, nameLen);
        at += 46 + nameLen + extraLen + commentLen;
        if (name != wanted)
            continue;
        if (le32(zip, local) != 0x04034b50u) {
            *error = QStringLiteral("broken local header");
            return {};
        }
        // Data begins after the local header's 30 fixed bytes and its own name and extra lengths,
        // read there at +26 and +28 rather than taken from the central record.
        const qint64 dataAt = local + 30 + le16(zip, local + 26) + le16(zip, local + 28);
        if (dataAt + qint64(compressed) > zip.size()) {
            *error = QStringLiteral("member runs past the end");
            return {};
        }
        // Method 0 is stored and returned as is; only method 8 is inflated, and every other method
        // is rejected.
        if (method == 0)
            return zip.mid(dataAt, compressed);
        if (method != 8) {
            *error = QStringLiteral("unsupported method %1").arg(method);
            return {};
        }
        // The output is sized from the central record, and inflation must fill it exactly.
        QByteArray out(qsizetype(size), Qt::Uninitialized);
        z_stream s;
        std::memset(&s, 0, sizeof s);
        // Negative window bits tell zlib to expect raw deflate data with no zlib header.
        if (inflateInit2(&s, -15) != Z_OK) {
            *error = QStringLiteral("inflateInit2 failed");
            return {};
        }
        s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zip.constData() + dataAt));
        s.avail_in = compressed;
        s.next_out = reinterpret_cast<Bytef*>(out.data());
        s.avail_out = size;
        // Given all the input and output at once, a single Z_FINISH call must reach Z_STREAM_END
        // with exactly `size` bytes out.
        const int rc = inflate(&s, Z_FINISH);
        // Frees the stream before the result is judged, so neither path leaks it.
        inflateEnd(&s);
        if (rc != Z_STREAM_END || s.total_out != size) {
            *error = QStringLiteral("inflate failed (%1)").arg(rc);
            return {};
        }
        return out;
    }
    *error = QStringLiteral("member %1 not found").arg(QString::fromLatin1(wanted));
    return {};
}

// Returns the ContentType of the first Override whose PartName matches. It returns an empty string
// when there is none, which fails the comparison in packageContentType().
QString overrideContentType(const QByteArray& contentTypesXml, const QString& partName) {
    QXmlStreamReader xml(contentTypesXml);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("Override") &&
            xml.attributes().value(QLatin1String("PartName")) == partName)
            return xml.attributes().value(QLatin1String("ContentType")).toString();
    }
    return {};
}

// Component count from the JPEG frame header: three means 24-bit colour.
int jpegComponents(const QByteArray& d) {
    // Starts after the 2-byte start-of-image marker. Each segment's big-endian length counts
    // itself but not its 2-byte marker, hence the step 2 + length.
    qint64 at = 2;
    while (at + 4 <= d.size()) {
        if (uchar(d.at(at)) != 0xFF)
            return -1;
        const uchar marker = uchar(d.at(at + 1));
        const int length = (uchar(d.at(at + 2)) << 8) | uchar(d.at(at + 3));
        // Frame markers are 0xC0 to 0xCF except 0xC4, 0xC8 and 0xCC, which share that range but
        // start other segments.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
            marker != 0xCC) {
            // The frame header needs 8-bit precision at +4; the component count sits at +9.
            if (at + 10 > d.size() || uchar(d.at(at + 4)) != 8)
                return -1;
            return uchar(d.at(at + 9));
        }
        at += 2 + length;
    }
    // -1 means no frame header was found, or a segment did not start with 0xFF.
    return -1;
}

} // namespace

class TestTemplateFiles : public QObject {
    Q_OBJECT
private slots:
    void folderHoldsExactlyTheCatalogue();
    void signature_data();
    void signature();
    void compoundStreams_data();
    void compoundStreams();
    void packageContentType_data();
    void packageContentType();
    void thumbnail_data();
    void thumbnail();
    void doubleIsTheSamePictureSharper_data();
    void doubleIsTheSamePictureSharper();
    void thumbnailsAreEmbedded_data();
    void thumbnailsAreEmbedded();
    void sizesStayWithinBudget();
};

void TestTemplateFiles::folderHoldsExactlyTheCatalogue() {
    QStringList expected;
    for (const Entry& e : catalogue)
        expected << QString::fromUtf8(e.file);
    // Guards the count, so that dropping or adding a catalogue row is noticed here.
    QCOMPARE(expected.size(), 16);
    const QStringList present = QDir(QStringLiteral(QUORVANE_SOURCE_DIR "/resources/templates"))
                                    .entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    // Catalogue order is alphabetical, so a sorted listing must match it exactly.
    QCOMPARE(present, expected);

    QStringList thumbs;
    for (int i = 1; i <= catalogueSize; ++i)
        thumbs << thumbnailName(i, 1) << thumbnailName(i, 2);
    QCOMPARE(QDir(QStringLiteral(QUORVANE_SOURCE_DIR "/resources/thumbnails"))
                 .entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name),
             thumbs);
}

void TestTemplateFiles::signature_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("magic");
    for (const Entry& e : catalogue) {
        const QString file = QString::fromUtf8(e.file);
        // .potx rows expect the zip local-header signature; .pot rows expect the compound-file
        // one.
        QTest::newRow(e.file) << file
                              << (file.endsWith(QLatin1String(".potx")) ? QByteArray("PK\x03\x04")
                                                                        : ole2Signature);
    }
}

void TestTemplateFiles::signature() {
    QFETCH(QString, file);
    QFETCH(QByteArray, magic);
    const QByteArray data = readAll(templatePath(file));
    // An empty read means the file is missing, unreadable or empty.
    QVERIFY2(!data.isEmpty(), qPrintable(file));
    QCOMPARE(data.left(magic.size()), magic);
}

void TestTemplateFiles::compoundStreams_data() {
    QTest::addColumn<QString>("file");
    for (const Entry& e : catalogue)
        if (QByteArray(e.file).endsWith(".pot"))
            QTest::newRow(e.file) << QString::fromUtf8(e.file);
}

void TestTemplateFiles::compoundStreams() {
    QFETCH(QString, file);
    QString error;
    // Any error string set by the parser fails the row before streams are looked for.
    const QStringList names = compoundStreamNames(readAll(templatePath(file)), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QStringList required = {
        QStringLiteral("PowerPoint Document"),
        QStringLiteral("Current User"),
        QStringLiteral("Pictures"),
        // Separate literals: "\x05D..." would read D as part of the escape.
        QStringLiteral("\x05"
                       "SummaryInformation"),
        QStringLiteral("\x05"
                       "DocumentSummaryInformation"),
    };
    for (const QString& stream : required)
        QVERIFY2(names.contains(stream), qPrintable(stream + QStringLiteral(" missing")));
}

void TestTemplateFiles::packageContentType_data() {
    QTest::addColumn<QString>("file");
    for (const Entry& e : catalogue)
        if (QByteArray(e.file).endsWith(".potx"))
            QTest::newRow(e.file) << QString::fromUtf8(e.file);
}

void TestTemplateFiles::packageContentType() {
    QFETCH(QString, file);
    QString error;
    const QByteArray types =
        zipMember(readAll(templatePath(file)), QByteArrayLiteral("[Content_Types].xml"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // A package counts as a template only if its main part is declared with templateContentType.
    QCOMPARE(overrideContentType(types, QStringLiteral("/ppt/presentation.xml")),
             QString::fromLatin1(templateContentType));
}

void TestTemplateFiles::thumbnail_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    for (int i = 0; i < catalogueSize; ++i) {
        const QSize size(catalogue[i].thumbWidth, catalogue[i].thumbHeight);
        // Two rows per entry, the 2x at twice each side: Risk's 960x720 gives 1920x1440.
        QTest::addRow("%s", catalogue[i].file) << thumbnailPath(i + 1, 1) << size;
        QTest::addRow("%s @2x", catalogue[i].file) << thumbnailPath(i + 1, 2) << size * 2;
    }
}

void TestTemplateFiles::thumbnail() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QByteArray data = readAll(path);
    QVERIFY2(data.size() > 10, qPrintable(path));
    // Requires the start-of-image bytes, then "JFIF" at bytes 6 to 9, where the first segment's
    // identifier lies.
    QCOMPARE(data.left(3), QByteArray("\xFF\xD8\xFF"));
    QCOMPARE(data.mid(6, 4), QByteArray("JFIF"));
    // Three components at 8 bits each, so the picture is colour, not greyscale.
    QCOMPARE(jpegComponents(data), 3);

    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    // size() comes from the header alone; the decoded image is checked against it again below.
    QCOMPARE(reader.size(), size);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
    QVERIFY(image.format() != QImage::Format_Grayscale8);
    // allGray() is false only if some pixel has unequal channels, so a colour format holding a
    // grey picture still fails.
    QVERIFY(!image.allGray());
}

void TestTemplateFiles::doubleIsTheSamePictureSharper_data() {
    QTest::addColumn<int>("number");
    for (int i = 0; i < catalogueSize; ++i)
        QTest::newRow(catalogue[i].file) << i + 1;
}

// The 2x thumbnail must show the same slide as the 1x one, at exactly twice its width and
// height, and be rendered at that size: a mere enlargement of the 1x picture would be as
// blurry on a 2x screen as Qt's own scaling.
void TestTemplateFiles::doubleIsTheSamePictureSharper() {
    QFETCH(int, number);
    const QImage single(thumbnailPath(number, 1));
    const QImage twice(thumbnailPath(number, 2));
    QVERIFY(!single.isNull() && !twice.isNull());
    QCOMPARE(twice.size(), single.size() * 2);

    // Reduced to 1x, the 2x picture must stay below sameLimit, which shows it is the same slide.
    const double reduced = meanDifference(
        twice.scaled(single.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation), single);
    QVERIFY2(reduced < sameLimit, qPrintable(QString::number(reduced)));
    // The enlarged 1x picture must miss more than detailLimit of the 2x one's detail; an
    // enlargement saved as 2x would not.
    const double enlarged = meanDifference(
        single.scaled(twice.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation), twice);
    QVERIFY2(enlarged > detailLimit, qPrintable(QString::number(enlarged)));
}

void TestTemplateFiles::thumbnailsAreEmbedded_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("scale");
    for (int i = 0; i < catalogueSize; ++i) {
        QTest::addRow("%s", catalogue[i].file) << i + 1 << 1;
        QTest::addRow("%s @2x", catalogue[i].file) << i + 1 << 2;
    }
}

// Both sizes sit side by side under :/thumbnails, so Qt can pick NN@2x.jpg for NN.jpg by the
// screen's device pixel ratio.
void TestTemplateFiles::thumbnailsAreEmbedded() {
    QFETCH(int, number);
    QFETCH(int, scale);
    const TemplateStore store; // makes the embedded files visible
    const QString resource = QStringLiteral(":/thumbnails/") + thumbnailName(number, scale);
    QVERIFY2(QFileInfo::exists(resource), qPrintable(resource));
    // The embedded copy must match the committed file byte for byte.
    QVERIFY(readAll(resource) == readAll(thumbnailPath(number, scale)));
}

void TestTemplateFiles::sizesStayWithinBudget() {
    qint64 templates = 0;
    qint64 thumbnails = 0;
    qint64 doubles = 0;
    for (int i = 0; i < catalogueSize; ++i) {
        const qint64 size = QFileInfo(templatePath(QString::fromUtf8(catalogue[i].file))).size();
        // Each template must lie between 1 byte and 10 MiB. A missing file reads as size 0 and
        // fails here.
        QVERIFY2(size > 0 && size <= 10 * 1024 * 1024, catalogue[i].file);
        templates += size;
        thumbnails += QFileInfo(thumbnailPath(i + 1, 1)).size();
        doubles += QFileInfo(thumbnailPath(i + 1, 2)).size();
    }
    // Totals: templates up to 17 MiB, 1x thumbnails up to 2560 KiB, 2x thumbnails up to
    // doubleBudget, which is 10 MiB.
    QVERIFY(templates <= 17 * 1024 * 1024);
    QVERIFY(thumbnails <= 2560 * 1024);
    QVERIFY(doubles <= doubleBudget);
}

QTEST_MAIN(TestTemplateFiles)
#include "tst_templatefiles.moc"
