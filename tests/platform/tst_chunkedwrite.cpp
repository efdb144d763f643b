// The chunked loop every long write goes through, on both systems: sizes around the chunk size,
// when the caller is called back, and a chunk that fails half way; then the same sizes through
// each system's real writes and copies.

#include "common/Failure.h"
#include "platform/ChunkedWrite.h"
#include "platform/FileSystem.h"
#include "support/TestFiles.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr qint64 Chunk = platform::ChunkBytes;

void addSizes() {
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("chunks");
    QTest::newRow("empty") << qint64(0) << 0;
    QTest::newRow("one byte") << qint64(1) << 1;
    QTest::newRow("one byte short of a chunk") << Chunk - 1 << 1;
    QTest::newRow("one chunk") << Chunk << 1;
    QTest::newRow("one byte over a chunk") << Chunk + 1 << 2;
    QTest::newRow("several chunks and a byte") << 3 * Chunk + 1 << 4;
}

} // namespace

class ChunkedWriteTest : public QObject {
    Q_OBJECT

private slots:
    // What the loop asks of a system's chunk writer and of the caller, in order: "w<offset>+
    // <length>" for a chunk, "b" for a call between chunks.
    void loop_data() { addSizes(); }
    void loop() {
        QFETCH(qint64, size);
        QFETCH(int, chunks);
        QStringList events;
        platform::writeInChunks(
            size,
            [&](qint64 offset, qint64 length) {
                events << QStringLiteral("w%1+%2").arg(offset).arg(length);
            },
            [&] { events << QStringLiteral("b"); });

        QStringList expected;
        for (int i = 0; i < chunks; ++i) {
            if (i > 0)
                expected << QStringLiteral("b");
            const qint64 offset = i * Chunk;
            expected << QStringLiteral("w%1+%2").arg(offset).arg(std::min(Chunk, size - offset));
        }
        QCOMPARE(events, expected);
    }

    // A chunk that cannot be written, or a caller that gives up, ends the loop at once: no later
    // chunk and no further call.
    void failureInTheMiddle_data() {
        QTest::addColumn<QString>("where");
        QTest::newRow("the second chunk fails") << "w";
        QTest::newRow("the caller gives up after the second chunk") << "b";
    }
    void failureInTheMiddle() {
        QFETCH(QString, where);
        QStringList events;
        const auto event = [&](const QString& what) {
            events << what;
            if (what == where && events.count(what) == 2)
                throw Failure(QStringLiteral("failed here"));
        };
        QVERIFY_THROWS_EXCEPTION(Failure,
                                 platform::writeInChunks(
                                     4 * Chunk, [&](qint64, qint64) { event(QStringLiteral("w")); },
                                     [&] { event(QStringLiteral("b")); }));
        const QStringList expected = where == QLatin1String("w") ? QStringList{"w", "b", "w"}
                                                                 : QStringList{"w", "b", "w", "b"};
        QCOMPARE(events, expected);
    }

    // The system's own writes and copies: the whole bytes, and one call between two chunks.
    void realFiles_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("chunks");
        QTest::addColumn<bool>("copied");
        for (const bool copied : {false, true}) {
            const char* how = copied ? "copied" : "written";
            QTest::addRow("%s, empty", how) << qint64(0) << 0 << copied;
            QTest::addRow("%s, one byte", how) << qint64(1) << 1 << copied;
            QTest::addRow("%s, one byte short of a chunk", how) << Chunk - 1 << 1 << copied;
            QTest::addRow("%s, one chunk", how) << Chunk << 1 << copied;
            QTest::addRow("%s, one byte over a chunk", how) << Chunk + 1 << 2 << copied;
            QTest::addRow("%s, several chunks and a byte", how) << 3 * Chunk + 1 << 4 << copied;
        }
    }
    void realFiles() {
        QFETCH(qint64, size);
        QFETCH(int, chunks);
        QFETCH(bool, copied);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("out")));
        const QString target = dir.filePath(QStringLiteral("out/Green Wave.potx"));
        const QByteArray content = randomBytes(size);
        int calls = 0;
        const platform::BetweenChunks count = [&] { ++calls; };
        if (copied) {
            const QString source = dir.filePath(QStringLiteral("source"));
            QVERIFY(writeFile(source, content));
            const std::optional<platform::SourceFile> opened =
                platform::SourceFile::openOwnRegularFile(source);
            QVERIFY(opened);
            QCOMPARE(platform::copyIntoNewFile(target, *opened, count),
                     platform::NewFileResult::Written);
        } else {
            QCOMPARE(platform::writeNewFileAtomically(target, content, count),
                     platform::NewFileResult::Written);
        }
        QCOMPARE(calls, std::max(chunks - 1, 0));
        QCOMPARE(QFileInfo(target).size(), size);
        QVERIFY(readFile(target) == content);
        QCOMPARE(allEntries(dir.filePath(QStringLiteral("out"))),
                 QStringList{QStringLiteral("Green Wave.potx")});
    }

    // A source that becomes shorter after the first chunk makes the next chunk fail: a failure,
    // and nothing left under any name.
    void realCopyFailingInTheMiddle() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("out")));
        const QString source = dir.filePath(QStringLiteral("source"));
        QVERIFY(writeFile(source, randomBytes(3 * Chunk)));
        std::optional<platform::SourceFile> opened =
            platform::SourceFile::openOwnRegularFile(source);
        QVERIFY(opened);
        int calls = 0;
        try {
            platform::copyIntoNewFile(dir.filePath(QStringLiteral("out/Finance.pot")), *opened,
                                      [&] {
                                          if (++calls == 1)
                                              QVERIFY(QFile::resize(source, Chunk + 1000));
                                      });
            QFAIL("the copy of a source cut short succeeded");
        } catch (const Failure& failure) {
            QVERIFY2(failure.description().contains(QLatin1String("shorter")),
                     qPrintable(failure.description()));
        }
        QCOMPARE(calls, 1);
        opened.reset();
        QCOMPARE(allEntries(dir.filePath(QStringLiteral("out"))), QStringList());
    }
};

QTEST_GUILESS_MAIN(ChunkedWriteTest)
#include "tst_chunkedwrite.moc"
