// The optional skin and the hand pointer: what start-up does with the two optional files beside
// the executable, and which pointer each control shows.

#include "app/CursorFile.h"
#include "app/ThumbnailView.h"
#include "app/fixtures/AppFixture.h"
#include "common/Failure.h"
#include "common/Texts.h"
#include "platform/Cursor.h"
#include "support/SpecialFiles.h"
#include <QApplication>
#include <QBuffer>
#include <QGroupBox>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

namespace {

// A skin whose file cannot be loaded.
class UnloadableSkin : public RecordingSkin {
public:
    void load(const QString& path) override {
        RecordingSkin::load(path);
        throw Failure(QStringLiteral("Cannot load skin"));
    }
};

// The colour each control paints its background with, by the role it paints it in.
QMap<QString, QColor> backgrounds(MainWindow& form) {
    return {
        {"MainWindow", form.palette().color(QPalette::Window)},
        {"folderFrame", form.folderFrame()->palette().color(QPalette::Window)},
        {"createButton", form.createButton()->palette().color(QPalette::Button)},
        {"helpButton", form.helpButton()->palette().color(QPalette::Button)},
        {"browseButton", form.browseButton()->palette().color(QPalette::Button)},
        {"folderEdit", form.folderEdit()->palette().color(QPalette::Base)},
        {"templateList", form.templateList()->viewport()->palette().color(QPalette::Base)},
        {"preview", form.preview()->palette().color(QPalette::Base)},
    };
}

} // namespace

class AppearanceTest : public QObject {
    Q_OBJECT

    SettingsSandbox settings_;

private slots:
    void initTestCase() { QVERIFY(settings_.start()); }
    void cleanup() { qApp->setStyleSheet(QString()); }

    void skinFile_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("applied");
        QTest::newRow("no skin file") << "none" << false;
        QTest::newRow("skin file") << "file" << true;
        QTest::newRow("folder named like the skin file") << "folder" << false;
        QTest::newRow("skin file elsewhere") << "elsewhere" << false;
        QTest::newRow("link to nothing") << "dangling" << false;
        QTest::newRow("FIFO") << "fifo" << false;
    }
    void skinFile() {
        QFETCH(QString, setup);
        QFETCH(bool, applied);

        if (setup == QLatin1String("dangling") || setup == QLatin1String("fifo"))
            SKIP_UNLESS_POSIX("symbolic links and FIFOs");
        AppFixture f;
        // As the program names it: the application folder, then native separators.
        const QString skinPath = f.appDir.path() + QDir::separator() + QStringLiteral("x") +
                                 QDir::separator() + QStringLiteral("o.cjs");
        if (setup == QLatin1String("file"))
            QVERIFY(f.place(QStringLiteral("resources/skins/o.cjs"), QStringLiteral("x/o.cjs")));
        else if (setup == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(skinPath));
        else if (setup == QLatin1String("elsewhere"))
            QVERIFY(f.place(QStringLiteral("resources/skins/o.cjs"), QStringLiteral("o.cjs")));
        else if (setup == QLatin1String("dangling"))
            QVERIFY(QDir().mkpath(f.appDir.path() + QStringLiteral("/x")) &&
                    QFile::link(f.appDir.path() + QStringLiteral("/x/gone.cjs"), skinPath));
        else if (setup == QLatin1String("fifo"))
            QVERIFY(QDir().mkpath(f.appDir.path() + QStringLiteral("/x")) && makeFifo(skinPath));

        TestWindow form(f.services());
        const QMap<QString, QColor> before = backgrounds(form);
        form.runStartUp();

        QVERIFY(f.dialogs.messages.empty());
        QMap<QString, QColor> expected = before;
        if (applied) {
            const QColor buttonFace = QApplication::palette().color(QPalette::Button);
            QVERIFY(buttonFace != QColor(Qt::white));
            expected["MainWindow"] = buttonFace;
            expected["folderFrame"] = buttonFace;
            QCOMPARE(f.skin.calls, (QStringList{"load(" + skinPath + ")", "applyTo(MainWindow)"}));
        } else {
            QVERIFY(f.skin.calls.isEmpty());
        }
        QCOMPARE(backgrounds(form), expected);
    }

    // A skin that cannot be loaded: reported at 100, the colours stay changed, the component is
    // not told anything more, and start-up goes on with the caption.
    void unloadableSkinIsReportedAt100() {
        AppFixture f;
        UnloadableSkin skin;
        QVERIFY(f.place(QStringLiteral("resources/skins/o.cjs"), QStringLiteral("x/o.cjs")));
        TestWindow::Services s = f.services();
        TestWindow form(TestWindow::Services{s.desktop, s.dialogs, s.store, skin, s.draw,
                                             s.applicationFolder, s.tempFolder, s.errors});
        form.runStartUp();

        QCOMPARE(f.errorLabels(), QList<int>{100});
        QVERIFY(f.dialogs.messages[0].text.startsWith(QStringLiteral("Cannot load skin\r\n")));
        QCOMPARE(skin.calls.size(), 1);
        const QColor buttonFace = QApplication::palette().color(QPalette::Button);
        QCOMPARE(backgrounds(form)["MainWindow"], buttonFace);
        QCOMPARE(backgrounds(form)["folderFrame"], buttonFace);
        QCOMPARE(form.windowTitle(), ProductName);
    }

    // The program's own skin with the sample skin, and with a file it cannot read.
    void sampleSkinIsApplied() {
        StyleSheetSkin skin;
        QVERIFY_THROWS_EXCEPTION(Failure, skin.load(QStringLiteral("/nonexistent/x/o.cjs")));

        QFile sample(QStringLiteral(QUORVANE_SOURCE_DIR "/resources/skins/o.cjs"));
        QVERIFY(sample.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString sheet = QString::fromUtf8(sample.readAll());
        QVERIFY(sheet.contains(QLatin1String("#MainWindow")));

        QWidget window;
        window.setObjectName(QStringLiteral("MainWindow"));
        skin.load(sample.fileName());
        skin.applyTo(&window);
        // On the window alone: set on the application it would reach the dialogs' text.
        QCOMPARE(window.styleSheet(), sheet);
        QVERIFY(qApp->styleSheet().isEmpty());
    }

    // Only a regular file of a sensible size is read; anything else in its place counts as absent
    // and never holds start-up up.
    void handCursorFile_data() {
        QTest::addColumn<QString>("fixture"); // empty: no file
        QTest::addColumn<bool>("loads");
        QTest::addColumn<QList<int>>("labels");
        QTest::newRow("no file") << "" << false << QList<int>{};
        QTest::newRow("hand cursor") << "tests/app/fixtures/hand.cur" << true << QList<int>{};
        QTest::newRow("not a cursor")
            << "tests/app/fixtures/not-a-cursor.cur" << false << QList<int>{108};
        QTest::newRow("folder named like the cursor file") << "folder" << false << QList<int>{};
        QTest::newRow("FIFO") << "fifo" << false << QList<int>{};
        QTest::newRow("link to /dev/zero") << "zero" << false << QList<int>{};
        QTest::newRow("a file of 2 MiB") << "huge" << false << QList<int>{108};
    }
    void handCursorFile() {
        QFETCH(QString, fixture);
        QFETCH(bool, loads);
        QFETCH(QList<int>, labels);

        if (fixture == QLatin1String("fifo") || fixture == QLatin1String("zero"))
            SKIP_UNLESS_POSIX("FIFOs, symbolic links and /dev/zero");
        AppFixture f;
        const QString cursorPath = f.appDir.filePath(QStringLiteral("HAND-M.CUR"));
        if (fixture == QLatin1String("folder")) {
            QVERIFY(QDir(f.appDir.path()).mkdir(QStringLiteral("HAND-M.CUR")));
        } else if (fixture == QLatin1String("fifo")) {
            QVERIFY(makeFifo(cursorPath));
        } else if (fixture == QLatin1String("zero")) {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), cursorPath));
        } else if (fixture == QLatin1String("huge")) {
            QFile file(cursorPath);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(2 << 20));
        } else if (!fixture.isEmpty()) {
            QVERIFY(f.place(fixture, QStringLiteral("HAND-M.CUR")));
        }
        TestWindow form(f.services());
        form.runStartUp();

        QCOMPARE(form.handCursorFromFile(), loads);
        QCOMPARE(f.errorLabels(), labels);
        if (loads) {
            QCOMPARE(form.handCursor().hotSpot(), QPoint(3, 2));
            QCOMPARE(form.handCursor().pixmap().size(), QSize(16, 16));
        }
        // Start-up went on.
        QCOMPARE(form.templateList()->model()->rowCount(), 16);
        QVERIFY(!form.ended());
    }

    // The shipped cursor holds the hand at 32 and 64 pixels: a 2x screen gets the larger one at
    // the same size on screen, with the hotspot on the same spot of the hand.
    void handCursorAtEachPixelRatio_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("pixels");
        QTest::newRow("1x") << 1.0 << 32;
        QTest::newRow("1.25x") << 1.25 << 32;
        QTest::newRow("2x") << 2.0 << 64;
        QTest::newRow("3x") << 3.0 << 64;
    }
    void handCursorAtEachPixelRatio() {
        QFETCH(qreal, ratio);
        QFETCH(int, pixels);
        const QCursor hand = loadCursorFile(
            QStringLiteral(QUORVANE_SOURCE_DIR "/resources/icons/HAND-M.CUR"), ratio);
        QCOMPARE(hand.pixmap().size(), QSize(pixels, pixels));
        QCOMPARE(hand.pixmap().deviceIndependentSize(), QSizeF(32, 32));
        // X11 takes the hotspot in the picture's pixels, other systems in the window's units.
        const int unit = pixels == 64 && platform::cursorHotspotInPicturePixels() ? 2 : 1;
        QCOMPARE(hand.hotSpot(), QPoint(11, 1) * unit);
    }

    // The shipped file's pictures are read without Qt's image reader; they must come out as that
    // reader gives them.
    void handCursorPicturesAsTheImageReaderReadsThem() {
        QFile file(QStringLiteral(QUORVANE_SOURCE_DIR "/resources/icons/HAND-M.CUR"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray icon = file.readAll();
        // The same layout as an icon, which the reader reads: icon type, planes 1, bit count 0.
        icon[2] = 1;
        for (const int entry : {0, 1}) {
            icon[6 + 16 * entry + 4] = 1;
            icon[6 + 16 * entry + 5] = icon[6 + 16 * entry + 6] = icon[6 + 16 * entry + 7] = 0;
        }
        QBuffer buffer(&icon);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QImageReader reader(&buffer, "ico");
        for (const qreal ratio : {1.0, 2.0}) {
            QVERIFY(reader.jumpToImage(ratio == 1.0 ? 0 : 1));
            const QImage expected =
                QPixmap::fromImage(reader.read()).toImage().convertToFormat(QImage::Format_ARGB32);
            QVERIFY(!expected.isNull());
            const QImage read = loadCursorFile(file.fileName(), ratio)
                                    .pixmap()
                                    .toImage()
                                    .convertToFormat(QImage::Format_ARGB32);
            // The pixel ratio is the other test's business.
            QImage samePixels = read;
            samePixels.setDevicePixelRatio(1);
            QCOMPARE(samePixels, expected);
        }
    }

    void brokenCursorFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray header = QByteArray::fromHex("000002000100"); // a cursor directory, 1 entry
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("directory only") << header;
        QTest::newRow("entry but no picture")
            << header + QByteArray::fromHex("10100000030002006804000016000000");
        QTest::newRow("bitmap file") << QByteArray("BM") + QByteArray(60, '\0');
        QTest::newRow("zero entries") << QByteArray::fromHex("000002000000") + QByteArray(40, 'x');
    }
    void brokenCursorFiles() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("HAND-M.CUR")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        QVERIFY_THROWS_EXCEPTION(Failure, loadCursorFile(file.fileName()));
    }

    // The hand over the three push buttons (the cursor file's, else Qt's pointing hand), the
    // I-beam over the text box, the arrow everywhere else.
    void pointerOverEachControl_data() {
        QTest::addColumn<bool>("cursorFile");
        QTest::newRow("hand cursor file") << true;
        QTest::newRow("no cursor file") << false;
    }
    void pointerOverEachControl() {
        QFETCH(bool, cursorFile);
        AppFixture f;
        if (cursorFile)
            QVERIFY(f.place(QStringLiteral("tests/app/fixtures/hand.cur"),
                            QStringLiteral("HAND-M.CUR")));
        TestWindow form(f.services());
        form.runStartUp();

        QList<QWidget*> all = form.findChildren<QWidget*>();
        all.prepend(&form);
        const QList<QWidget*> buttons{form.createButton(), form.helpButton(), form.browseButton()};
        for (QWidget* w : all) {
            const QCursor shown = w->cursor();
            const QString where = w->objectName() + "/" + w->metaObject()->className();
            if (buttons.contains(w)) {
                if (cursorFile) {
                    QVERIFY2(shown.shape() == Qt::BitmapCursor, qPrintable(where));
                    QVERIFY2(shown.hotSpot() == QPoint(3, 2), qPrintable(where));
                } else {
                    QVERIFY2(shown.shape() == Qt::PointingHandCursor, qPrintable(where));
                }
            } else if (w == form.folderEdit()) {
                QVERIFY2(shown.shape() == Qt::IBeamCursor, qPrintable(where));
            } else if (!buttons.contains(w->parentWidget())) {
                QVERIFY2(shown.shape() == Qt::ArrowCursor, qPrintable(where));
            }
        }
        QVERIFY(!QApplication::overrideCursor());
    }
};

QTEST_MAIN(AppearanceTest)
#include "tst_appearance.moc"
