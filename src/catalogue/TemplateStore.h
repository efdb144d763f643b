#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <array>
#include <mutex>
#include <optional>
#include <vector>

// One entry of the catalogue.
struct TemplateRecord {
    int index;
    QString fileName;
    // Written from the user's own copy in the TEMP folder when one is there.
    bool fromTempFolder = false;

    QString templateResource() const;  // the embedded template file
    QString thumbnailResource() const; // the embedded JPEG thumbnail
};

// Reads the picture at path for a screen of the given device pixel ratio: above 1 the
// twice-as-large sibling "NAME@2x.EXT" is preferred, marked with ratio 2 so that it is drawn at the
// size of the 1x picture; without such a sibling the 1x picture is read. A null image when neither
// decodes.
QImage readThumbnailFor(const QString& path, qreal devicePixelRatio);

// The templates carried inside the executable, by 1-based index. An index outside 1 to count()
// throws Failure, which the caller's handler reports.
class TemplateStore {
public:
    TemplateStore();
    explicit TemplateStore(std::vector<TemplateRecord> records);
    virtual ~TemplateStore() = default;

    // The one table of the sixteen embedded templates, in catalogue order.
    static const std::vector<TemplateRecord>& embeddedRecords();

    virtual int count() const;
    virtual QString fileName(int index) const;
    // Decoded on first use and kept, so start-up pays for the first picture only. For a ratio
    // above 1 the 2x picture is handed out where one is embedded (see readThumbnailFor). May be
    // called from any thread: start-up decodes the first picture on one of its own.
    virtual QImage thumbnail(int index, qreal devicePixelRatio = 1.0) const;
    // The whole template file. The bytes stay in the executable's mapped image: no copy is made.
    virtual QByteArray templateBytes(int index) const;

    const TemplateRecord& record(int index) const;
    int decodedThumbnails() const;

private:
    std::vector<TemplateRecord> records_;
    // Per entry: the 1x picture, then the one for high-density screens. Guarded by the mutex.
    mutable std::vector<std::array<std::optional<QImage>, 2>> thumbnails_;
    mutable std::mutex thumbnailsMutex_;
};
