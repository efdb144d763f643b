// The window's size on a screen's work area: as laid out where the area holds it with its frame,
// else as much as the area holds, with room for the scroll bars it then needs; and where its
// frame goes. tests/e2e/screens.sh sees both under a real window manager.

#include "app/ScreenFit.h"
#include <QTest>

class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void fittedClientSize_data() {
        QTest::addColumn<QSize>("workArea"); // device-independent pixels
        QTest::addColumn<QSize>("fitted");

        const QSize laidOut(568, 680);
        QTest::newRow("1280x1024 at 1x: as laid out") << QSize(1280, 1024) << laidOut;
        QTest::newRow("exactly the window and its frame") << QSize(584, 728) << laidOut;
        QTest::newRow("1366x768 at 1.25") << QSize(1093, 614) << QSize(584, 566);
        QTest::newRow("1920x1080 at 2") << QSize(960, 540) << QSize(584, 492);
        QTest::newRow("1920x1080 at 1.5 with a panel") << QSize(1280, 688) << QSize(584, 640);
        QTest::newRow("too narrow only") << QSize(560, 1000) << QSize(544, 696);
        QTest::newRow("too narrow and too short") << QSize(500, 400) << QSize(484, 352);
    }
    void fittedClientSize() {
        QFETCH(QSize, workArea);
        QFETCH(QSize, fitted);
        QCOMPARE(::fittedClientSize(QSize(568, 680), workArea, QMargins(8, 40, 8, 8), 16), fitted);
    }

    // The frame, title bar included, on the work area: centred, or at its top and left where the
    // area is too small for it.
    void centredFramePosition_data() {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QRect>("workArea");
        QTest::addColumn<QPoint>("position");

        QTest::newRow("room all round")
            << QSize(570, 701) << QRect(0, 0, 1280, 1024) << QPoint(355, 161);
        QTest::newRow("exactly the area")
            << QSize(584, 614) << QRect(0, 0, 584, 614) << QPoint(0, 0);
        QTest::newRow("below a top panel")
            << QSize(570, 600) << QRect(0, 32, 1093, 582) << QPoint(261, 32);
        QTest::newRow("right of a left dock")
            << QSize(570, 400) << QRect(64, 0, 1029, 614) << QPoint(293, 107);
        QTest::newRow("taller than the area")
            << QSize(570, 700) << QRect(0, 24, 1093, 590) << QPoint(261, 24);
    }
    void centredFramePosition() {
        QFETCH(QSize, frame);
        QFETCH(QRect, workArea);
        QFETCH(QPoint, position);
        QCOMPARE(::centredFramePosition(frame, workArea), position);
    }
};

QTEST_MAIN(ScreenFitTest)
#include "tst_screenfit.moc"
