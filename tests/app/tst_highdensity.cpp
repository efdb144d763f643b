// Previews on screens of any pixel density: the 2x thumbnail is picked where one exists, and the
// picture covers the same part of the box whatever the device pixel ratio.

#include "app/ThumbnailView.h"
#include "catalogue/TemplateStore.h"
#include "support/SettingsSandbox.h"
#include "support/WindowFixture.h"
#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QWindow>

namespace {

QImage filled(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Notes the device pixel ratio each thumbnail is asked for.
class RatioRecordingStore : public TemplateStore {
public:
    RatioRecordingStore()
        : TemplateStore(TemplateStore::embeddedRecords()) {}
    mutable QList<qreal> asked;
    QImage thumbnail(int index, qreal devicePixelRatio = 1.0) const override {
        asked << devicePixelRatio;
        return TemplateStore::thumbnail(index, devicePixelRatio);
    }
};

} // namespace

class HighDensityTest : public QObject {
    Q_OBJECT

private slots:
    // A thumbnail folder of the test's own: a 1x picture, and a 2x one beside it or not.
    void picksTheTwiceLargerPicture_data() {
        QTest::addColumn<bool>("doubledThere");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<qreal>("pictureRatio");
        QTest::newRow("1x screen") << true << 1.0 << QSize(550, 413) << 1.0;
        QTest::newRow("2x screen") << true << 2.0 << QSize(1100, 826) << 2.0;
        QTest::newRow("1.5x screen") << true << 1.5 << QSize(1100, 826) << 2.0;
        QTest::newRow("2x screen, no 2x picture") << false << 2.0 << QSize(550, 413) << 1.0;
    }
    void picksTheTwiceLargerPicture() {
        QFETCH(bool, doubledThere);
        QFETCH(qreal, ratio);
        QFETCH(QSize, pixels);
        QFETCH(qreal, pictureRatio);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("07.jpg"));
        QVERIFY(filled(QSize(550, 413), Qt::red).save(path));
        if (doubledThere)
            QVERIFY(
                filled(QSize(1100, 826), Qt::blue).save(dir.filePath(QStringLiteral("07@2x.jpg"))));

        const QImage picture = readThumbnailFor(path, ratio);
        QCOMPARE(picture.size(), pixels);
        QCOMPARE(picture.devicePixelRatio(), pictureRatio);
        // Either way it is drawn at the 1x size.
        QCOMPARE(picture.deviceIndependentSize(), QSizeF(550, 413));
    }

    // Each embedded thumbnail has its 2x picture: twice the pixels, the same size on the screen.
    void embeddedThumbnailsHaveTwiceThePixels() {
        const TemplateStore store;
        for (int k = 1; k <= store.count(); ++k) {
            const QImage plain = store.thumbnail(k);
            const QImage dense = store.thumbnail(k, 2.0);
            QCOMPARE(plain.devicePixelRatio(), 1.0);
            QCOMPARE(dense.devicePixelRatio(), 2.0);
            QCOMPARE(dense.size(), plain.size() * 2);
            QCOMPARE(dense.deviceIndependentSize(), QSizeF(plain.size()));
        }
    }

    // The window asks the store for the picture its screen wants: at start-up, on a change of
    // row, on a change of screen.
    void windowAsksForTheScreensRatio() {
        SettingsSandbox settings;
        QVERIFY(settings.start());
        RatioRecordingStore store;
        WindowFixture f;
        TestWindow::Services s = f.services();
        TestWindow form(
            {s.desktop, s.dialogs, store, s.skin, s.draw, s.applicationFolder, s.tempFolder});
        form.runStartUp();
        form.templateList()->setCurrentIndex(form.templateList()->model()->index(4, 0));
        // Row 1 decoded ahead while the window is built, then taken for the preview; then row 5.
        QCOMPARE(store.asked, (QList<qreal>{2.0, 2.0, 2.0}));
        // On another screen the picture is asked for again.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        emit form.windowHandle()->screenChanged(form.screen());
        QCOMPARE(store.asked, (QList<qreal>{2.0, 2.0, 2.0, 2.0}));
    }

    // The view on a 2x screen (the whole test runs at QT_SCALE_FACTOR=2): the picture covers from
    // the box's top-left corner its own size in the window's units, never half of it.
    void drawnRect_data() {
        QTest::addColumn<qreal>("pictureRatio");
        QTest::newRow("1x picture") << 1.0;
        QTest::newRow("2x picture") << 2.0;
    }
    void drawnRect() {
        QFETCH(qreal, pictureRatio);
        ThumbnailView view;
        view.resize(552, 409);
        QImage picture = filled((QSizeF(500, 300) * pictureRatio).toSize(), QColor(200, 30, 30));
        picture.setDevicePixelRatio(pictureRatio);
        view.setPicture(picture);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.devicePixelRatioF(), 2.0);

        const QRect inside = view.contentsRect();
        QCOMPARE(view.drawnRect(), QRect(inside.topLeft(), QSize(500, 300)));

        const QImage screen = view.grab().toImage();
        QCOMPARE(screen.size(), view.size() * 2);
        // In the screen's own pixels: the picture's colour up to its logical edge, not beyond.
        auto at = [&](int x, int y) { return QColor(screen.pixel(x * 2, y * 2)); };
        const QRect drawn = view.drawnRect();
        const QColor red(200, 30, 30);
        QCOMPARE(at(drawn.left() + 1, drawn.top() + 1), red);
        QCOMPARE(at(drawn.right() - 1, drawn.bottom() - 1), red);
        QCOMPARE(at(drawn.center().x(), drawn.center().y()), red);
        QVERIFY(at(drawn.right() + 3, drawn.center().y()) != red);
        QVERIFY(at(drawn.center().x(), drawn.bottom() + 3) != red);
    }
};

int main(int argc, char* argv[]) {
    // A 2x screen, as a desktop scaled to 200 % gives.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    HighDensityTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_highdensity.moc"
