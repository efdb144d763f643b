#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>
#include <vector>

// One entry of the catalogue. Entry i is embedded as resource number 100 + i.
struct TemplateRecord {
    int index;
    QString fileName;

    int resourceNumber() const { return index + 100; }
    QString templateResource() const;  // the embedded template file
    QString thumbnailResource() const; // the embedded JPEG thumbnail
};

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
    // Decoded on first use and kept, so start-up pays for the first picture only.
    virtual QImage thumbnail(int index) const;
    // The whole template file. The bytes stay in the executable's mapped image: no copy is made.
    virtual QByteArray templateBytes(int index) const;

    const TemplateRecord& record(int index) const;
    int decodedThumbnails() const;

private:
    std::vector<TemplateRecord> records_;
    mutable std::vector<std::optional<QImage>> thumbnails_;
};
