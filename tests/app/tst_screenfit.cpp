// The window's size on a screen's work area: as laid out where the area holds it with its frame,
// else as much as the area holds, with room for the scroll bars it then needs.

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
};

QTEST_MAIN(ScreenFitTest)
#include "tst_screenfit.moc"
