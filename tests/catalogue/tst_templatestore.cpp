#include "catalogue/TemplateStore.h"
#include "common/Failure.h"
#include "support/SettingsSandbox.h"
#include <QFile>
#include <QResource>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <memory>

namespace {
QString sourceFile(const QString& relative) {
    return QStringLiteral(QUORVANE_SOURCE_DIR "/") + relative;
}

const QByteArray ole2Signature = QByteArray::fromHex("D0CF11E0A1B11AE1");
} // namespace

class TestTemplateStore : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void entries_data();
    void entries();
    void templateBytesAreTheMappedResource_data();
    void templateBytesAreTheMappedResource();
    void indexOutsideTheStoreFails_data();
    void indexOutsideTheStoreFails();
    void thumbnailsAreDecodedOnFirstUseAndKept();
    void thumbnailAskedFromTwoThreadsIsDecodedOnce();
    void storeWithoutRecordsIsEmpty();
    void recordWithoutEmbeddedDataFails();

private:
    SettingsSandbox settings_;
};

void TestTemplateStore::initTestCase() {
    QVERIFY(settings_.start());
    QCOMPARE(TemplateStore().count(), 16);
}

void TestTemplateStore::entries_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QSize>("thumbnailSize");
    QTest::addColumn<bool>("fromTempFolder"); // a copy of the user's own in TEMP is preferred

    const QSize usual(550, 413);
    QTest::newRow("1") << 1 << "Big Business.potx" << usual << false;
    QTest::newRow("2") << 2 << "Business District.pot" << usual << false;
    QTest::newRow("3") << 3 << "Business Growth.pot" << usual << false;
    QTest::newRow("4") << 4 << "Business Plan.potx" << QSize(550, 309) << true;
    QTest::newRow("5") << 5 << "Business Strategy.pot" << usual << false;
    QTest::newRow("6") << 6 << "Businessman Silhouette.pot" << usual << false;
    QTest::newRow("7") << 7 << "Businesswoman Silhouette.pot" << usual << false;
    QTest::newRow("8") << 8 << "Chilly Market.pot" << usual << false;
    QTest::newRow("9") << 9 << "City Stairs.pot" << usual << false;
    QTest::newRow("10") << 10 << "Finance.potx" << usual << true;
    QTest::newRow("11") << 11 << "Glass Architecture.potx" << usual << true;
    QTest::newRow("12") << 12 << "Green Wave.potx" << usual << true;
    QTest::newRow("13") << 13 << "Risk.pot" << QSize(960, 720) << false;
    QTest::newRow("14") << 14 << "Selling a Product or Service.potx" << QSize(550, 310) << false;
    QTest::newRow("15") << 15 << "Taking care of business.pot" << usual << false;
    QTest::newRow("16") << 16 << "Weathered Book.pot" << usual << false;
}

// Each entry hands out its file name exactly, the template file byte for byte, and its
// thumbnail at the size it was made, never scaled to the list's nominal size.
void TestTemplateStore::entries() {
    QFETCH(int, index);
    QFETCH(QString, fileName);
    QFETCH(QSize, thumbnailSize);
    QFETCH(bool, fromTempFolder);
    const TemplateStore store;

    QCOMPARE(store.fileName(index), fileName);
    QCOMPARE(store.record(index).fromTempFolder, fromTempFolder);

    QFile file(sourceFile(QStringLiteral("resources/templates/") + fileName));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray expected = file.readAll();
    const QByteArray bytes = store.templateBytes(index);
    QCOMPARE(bytes.size(), expected.size());
    QVERIFY(bytes == expected);
    if (fileName.endsWith(QLatin1String(".potx")))
        QVERIFY(bytes.startsWith("PK\x03\x04"));
    else
        QVERIFY(bytes.startsWith(ole2Signature));

    const QImage thumbnail = store.thumbnail(index);
    QVERIFY(!thumbnail.isNull());
    QCOMPARE(thumbnail.size(), thumbnailSize);
    QImage fromFile(sourceFile(
        QStringLiteral("resources/thumbnails/%1.jpg").arg(index, 2, 10, QLatin1Char('0'))));
    QVERIFY(!fromFile.isNull());
    QCOMPARE(thumbnail.convertToFormat(QImage::Format_RGB32),
             fromFile.convertToFormat(QImage::Format_RGB32));
}

void TestTemplateStore::templateBytesAreTheMappedResource_data() {
    QTest::addColumn<int>("index");
    for (int i = 1; i <= 16; ++i)
        QTest::addRow("%d", i) << i;
}

// Templates are stored as they are, so their bytes are served from the executable itself: the
// array handed out points into the resource's data rather than at a copy on the heap.
void TestTemplateStore::templateBytesAreTheMappedResource() {
    QFETCH(int, index);
    const TemplateStore store;
    const QResource resource(store.record(index).templateResource());
    QVERIFY2(resource.isValid(), qPrintable(resource.fileName()));
    QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);

    const QByteArray bytes = store.templateBytes(index);
    QCOMPARE(bytes.size(), resource.size());
    QCOMPARE(static_cast<const void*>(bytes.constData()),
             static_cast<const void*>(resource.data()));
    // A second lookup hands out the same bytes again, still without a copy.
    QCOMPARE(static_cast<const void*>(store.templateBytes(index).constData()),
             static_cast<const void*>(resource.data()));
}

void TestTemplateStore::indexOutsideTheStoreFails_data() {
    QTest::addColumn<int>("index");
    QTest::newRow("0") << 0;
    QTest::newRow("17") << 17;
    QTest::newRow("-1") << -1;
}

void TestTemplateStore::indexOutsideTheStoreFails() {
    QFETCH(int, index);
    const TemplateStore store;
    QVERIFY_THROWS_EXCEPTION(Failure, store.fileName(index));
    QVERIFY_THROWS_EXCEPTION(Failure, store.thumbnail(index));
    QVERIFY_THROWS_EXCEPTION(Failure, store.templateBytes(index));
    QVERIFY_THROWS_EXCEPTION(Failure, store.record(index));
    QCOMPARE(store.decodedThumbnails(), 0);
}

void TestTemplateStore::thumbnailsAreDecodedOnFirstUseAndKept() {
    const TemplateStore store;
    QCOMPARE(store.decodedThumbnails(), 0);
    store.fileName(13);
    store.templateBytes(13);
    QCOMPARE(store.decodedThumbnails(), 0);

    const QImage first = store.thumbnail(13);
    QCOMPARE(store.decodedThumbnails(), 1);
    // Kept: the second use hands out the very same image instead of decoding again.
    QCOMPARE(store.thumbnail(13).cacheKey(), first.cacheKey());
    QCOMPARE(store.decodedThumbnails(), 1);

    store.thumbnail(1);
    QCOMPARE(store.decodedThumbnails(), 2);
}

// Start-up decodes the first picture on a thread of its own while the window may ask for it too:
// both get the same picture, decoded once.
void TestTemplateStore::thumbnailAskedFromTwoThreadsIsDecodedOnce() {
    const TemplateStore store;
    QImage fromThread;
    const std::unique_ptr<QThread> other(
        QThread::create([&store, &fromThread] { fromThread = store.thumbnail(1); }));
    other->start();
    const QImage here = store.thumbnail(1);
    other->wait();
    QVERIFY(!here.isNull());
    QCOMPARE(fromThread, here);
    QCOMPARE(store.decodedThumbnails(), 1);
}

void TestTemplateStore::storeWithoutRecordsIsEmpty() {
    const TemplateStore store(std::vector<TemplateRecord>{});
    QCOMPARE(store.count(), 0);
    QVERIFY_THROWS_EXCEPTION(Failure, store.fileName(1));
    QVERIFY_THROWS_EXCEPTION(Failure, store.thumbnail(1));
    QVERIFY_THROWS_EXCEPTION(Failure, store.templateBytes(1));
}

// A record whose template and thumbnail are not embedded fails on lookup instead of handing out
// empty data.
void TestTemplateStore::recordWithoutEmbeddedDataFails() {
    const TemplateStore store({{99, QStringLiteral("Missing.pot")}});
    QCOMPARE(store.count(), 1);
    QCOMPARE(store.fileName(1), QStringLiteral("Missing.pot"));
    QVERIFY_THROWS_EXCEPTION(Failure, store.templateBytes(1));
    QVERIFY_THROWS_EXCEPTION(Failure, store.thumbnail(1));
    QCOMPARE(store.decodedThumbnails(), 0);
}

QTEST_MAIN(TestTemplateStore)
#include "tst_templatestore.moc"
