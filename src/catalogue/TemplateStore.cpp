/*
 * Serves the templates embedded as Qt resources from a table of records addressed by a 1-based
 * index. Each record maps to a template resource path and a numbered thumbnail path. Thumbnails
 * are decoded on first request into a pair of slots per record, one normal and one high-density,
 * all under one mutex, so concurrent callers share a single decode. Template bytes come straight
 * from the resource. Every indexed accessor goes through record(), which throws Failure for an
 * index outside 1 to count().
 */
#include "catalogue/TemplateStore.h"

#include "common/Failure.h"
#include <QImageReader>
#include <QResource>
#include <algorithm>

static void registerEmbeddedTemplates() {
    // The function-local static runs the registration once, however many stores are built, and C++
    // makes that initialisation thread-safe.
    static const bool done = [] {
        Q_INIT_RESOURCE(templates);
        return true;
    }();
    (void)done;
}

QString TemplateRecord::templateResource() const {
    return QStringLiteral(":/templates/") + fileName;
}

QString TemplateRecord::thumbnailResource() const {
    // The index is zero-padded to two digits: index 4 gives ":/thumbnails/04.jpg" and index 12
    // gives ":/thumbnails/12.jpg".
    return QStringLiteral(":/thumbnails/%1.jpg").arg(index, 2, 10, QLatin1Char('0'));
}

const std::vector<TemplateRecord>& TemplateStore::embeddedRecords() {
    static const std::vector<TemplateRecord> records{
        {1, QStringLiteral("Big Business.potx")},
        {2, QStringLiteral("Business District.pot")},
        {3, QStringLiteral("Business Growth.pot")},
        {4, QStringLiteral("Business Plan.potx"), true},
        {5, QStringLiteral("Business Strategy.pot")},
        {6, QStringLiteral("Businessman Silhouette.pot")},
        {7, QStringLiteral("Businesswoman Silhouette.pot")},
        {8, QStringLiteral("Chilly Market.pot")},
        {9, QStringLiteral("City Stairs.pot")},
        {10, QStringLiteral("Finance.potx"), true},
        {11, QStringLiteral("Glass Architecture.potx"), true},
        {12, QStringLiteral("Green Wave.potx"), true},
        {13, QStringLiteral("Risk.pot")},
        {14, QStringLiteral("Selling a Product or Service.potx")},
        {15, QStringLiteral("Taking care of business.pot")},
        {16, QStringLiteral("Weathered Book.pot")},
    };
    return records;
}

TemplateStore::TemplateStore()
    : TemplateStore(embeddedRecords()) {}

TemplateStore::TemplateStore(std::vector<TemplateRecord> records)
    : records_(std::move(records))
    , thumbnails_(records_.size()) {
    registerEmbeddedTemplates();
}

int TemplateStore::count() const {
    return static_cast<int>(records_.size());
}

const TemplateRecord& TemplateStore::record(int index) const {
    if (index < 1 || index > count())
        throw Failure::outOfRange();
    // Index 1 maps to element 0.
    return records_[static_cast<std::size_t>(index - 1)];
}

QString TemplateStore::fileName(int index) const {
    return record(index).fileName;
}

QImage readThumbnailFor(const QString& path, qreal devicePixelRatio) {
    if (devicePixelRatio > 1.0) {
        const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
        const QString doubled = path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
        QImageReader reader(doubled);
        QImage image = reader.read();
        if (!image.isNull()) {
            // Ratio 2 makes the larger picture draw at the 1x picture's logical size.
            image.setDevicePixelRatio(2.0);
            return image;
        }
    }
    QImageReader reader(path);
    return reader.read();
}

QImage TemplateStore::thumbnail(int index, qreal devicePixelRatio) const {
    const TemplateRecord& r = record(index);
    // Every ratio above 1 shares the dense slot, so ratios 1.5 and 3 get the same cached picture.
    const bool dense = devicePixelRatio > 1.0;
    // Held through the decode: a second caller of the same picture waits for it, not decodes it
    // again.
    const std::lock_guard lock(thumbnailsMutex_);
    std::optional<QImage>& cached = thumbnails_[static_cast<std::size_t>(index - 1)][dense ? 1 : 0];
    if (!cached) {
        QImage image = readThumbnailFor(r.thumbnailResource(), devicePixelRatio);
        // A failed decode is not cached, so the next call tries to decode again.
        if (image.isNull())
            throw Failure(Failure::tr("Invalid picture"));
        cached = std::move(image);
    }
    return *cached;
}

QByteArray TemplateStore::templateBytes(int index) const {
    const QResource resource(record(index).templateResource());
    if (!resource.isValid())
        throw Failure(Failure::tr("Resource not found"));
    // A compressed resource has to be inflated into a new array. An uncompressed one is wrapped by
    // fromRawData, which makes no copy.
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                   static_cast<qsizetype>(resource.size()));
}

int TemplateStore::decodedThumbnails() const {
    const std::lock_guard lock(thumbnailsMutex_);
    // This counts records that have at least one picture decoded, not pictures: a record with both
    // counts once.
    return static_cast<int>(std::count_if(thumbnails_.begin(), thumbnails_.end(),
                                          [](const auto& t) { return t[0] || t[1]; }));
}
