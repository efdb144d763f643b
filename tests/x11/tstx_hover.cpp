// The hand pointer in a real window on an X server: the pointer is moved for real and the cursor
// the server shows is read back with XFixes.

#include "app/Appearance.h"
#include "app/Form1.h"
#include "app/PictureBox.h"
#include "support/Fakes.h"
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTreeWidget>
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

namespace {

struct ShownCursor {
    int width = 0;
    int height = 0;
    int xhot = 0;
    int yhot = 0;
};

} // namespace

class HoverOnX11 : public QObject {
    Q_OBJECT

    Display* display_ = nullptr;
    QTemporaryDir settingsDir_;

    ShownCursor shownCursor() {
        ShownCursor c;
        if (XFixesCursorImage* image = XFixesGetCursorImage(display_)) {
            c = {image->width, image->height, image->xhot, image->yhot};
            XFree(image);
        }
        return c;
    }

    // Moves the real pointer to the middle of w and lets the window react.
    void moveTo(QWidget* w, QPoint at = {}) {
        const QPoint local = at.isNull() ? w->rect().center() : at;
        QCursor::setPos(w->mapToGlobal(local));
        QTest::qWait(150);
    }

    static bool isHand(const ShownCursor& c) {
        return c.width == 32 && c.xhot == 11 && c.yhot == 1;
    }

private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        display_ = XOpenDisplay(nullptr);
        QVERIFY(display_);
        int event = 0, error = 0;
        QVERIFY(XFixesQueryExtension(display_, &event, &error));
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir_.path());
    }

    void cleanupTestCase() {
        if (display_)
            XCloseDisplay(display_);
    }

    void handFollowsThePointer() {
        Form1Fixture fixture;
        QVERIFY(QFile::copy(QStringLiteral(QUORVANE_SOURCE_DIR "/resources/icons/HAND-M.CUR"),
                            fixture.appDir.filePath(QStringLiteral("HAND-M.CUR"))));
        Form1 form(fixture.services());
        form.Form_Load();
        QVERIFY(!fixture.dialogs.errorLabels().contains(108));
        QVERIFY(form.mouseIcon().has_value());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.activateWindow();

        // A strip of bare window between the Help button and the list.
        const QPoint background(form.width() / 2, 38);
        moveTo(&form, background);
        QCOMPARE(form.mousePointer(), MousePointer::Default);
        QVERIFY(!isHand(shownCursor()));

        for (QPushButton* button : {form.PushButton1, form.PushButton2, form.PushButton7}) {
            moveTo(&form, background);
            moveTo(button);
            QCOMPARE(form.mousePointer(), MousePointer::Custom);
            QVERIFY2(isHand(shownCursor()), qPrintable(button->objectName()));
        }

        // From a button straight onto the picture box or the text box, the hand stays.
        moveTo(form.PushButton1);
        moveTo(form.Picture1, QPoint(20, form.Picture1->height() - 20));
        QCOMPARE(form.mousePointer(), MousePointer::Custom);
        QVERIFY(isHand(shownCursor()));
        moveTo(form.PushButton7);
        moveTo(form.Text1);
        QCOMPARE(form.mousePointer(), MousePointer::Custom);
        QVERIFY(isHand(shownCursor()));

        // Over the list and the frame the arrow comes back.
        moveTo(form.ListView1->viewport());
        QCOMPARE(form.mousePointer(), MousePointer::Default);
        QVERIFY(!isHand(shownCursor()));
        moveTo(form.PushButton1);
        moveTo(form.Frame1, QPoint(form.Frame1->width() - 4, form.Frame1->height() - 4));
        QCOMPARE(form.mousePointer(), MousePointer::Default);

        // While the hourglass shows, no movement replaces it.
        form.setMousePointer(MousePointer::Hourglass);
        const ShownCursor hourglass = shownCursor();
        QVERIFY(!isHand(hourglass));
        moveTo(form.PushButton1);
        QCOMPARE(form.mousePointer(), MousePointer::Hourglass);
        QVERIFY(!isHand(shownCursor()));
        moveTo(&form, background);
        QCOMPARE(form.mousePointer(), MousePointer::Hourglass);
        form.setMousePointer(MousePointer::Default);
        moveTo(form.PushButton2);
        QVERIFY(isHand(shownCursor()));
    }
};

int main(int argc, char** argv)
{
    // Without an X server the test is skipped rather than aborted by the xcb platform.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    HoverOnX11 test;
    return QTest::qExec(&test, argc, argv);
}
#include "tstx_hover.moc"
