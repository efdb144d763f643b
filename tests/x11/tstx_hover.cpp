// The hand pointer in a real window on an X server: the pointer is moved for real and the cursor
// the server shows is read back with XFixes.

#include "app/Appearance.h"
#include "app/MainWindow.h"
#include "app/ThumbnailView.h"
#include "support/WindowFixture.h"
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTreeView>
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#include <algorithm>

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

    // Moves the real pointer to the middle of w (or to at) and waits until the window has seen it
    // arrive: the widget there and its ancestors are under the mouse, no other widget is.
    void moveTo(QWidget* w, QPoint at = {}) {
        const QPoint global = w->mapToGlobal(at.isNull() ? w->rect().center() : at);
        QCursor::setPos(global);
        QWidget* window = w->window();
        QWidget* leaf = QApplication::widgetAt(global);
        QVERIFY(leaf && leaf->window() == window);
        const auto seen = [&] {
            const QList<QWidget*> widgets = window->findChildren<QWidget*>();
            return window->underMouse() &&
                   std::all_of(widgets.cbegin(), widgets.cend(), [&](QWidget* c) {
                       return c->underMouse() == (c == leaf || c->isAncestorOf(leaf));
                   });
        };
        QTRY_VERIFY(seen());
    }

    // The shipped hand: 32 pixels with the hotspot at (11, 1), or on a screen of pixel ratio 2
    // (the test runs a second time with QT_SCALE_FACTOR=2) its 64 pixel picture, hotspot doubled.
    static bool isHand(const ShownCursor& c) {
        const int ratio = qRound(qApp->devicePixelRatio());
        return c.width == 32 * ratio && c.xhot == 11 * ratio && c.yhot == 1 * ratio;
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
        WindowFixture fixture;
        QVERIFY(QFile::copy(QStringLiteral(QUORVANE_SOURCE_DIR "/resources/icons/HAND-M.CUR"),
                            fixture.appDir.filePath(QStringLiteral("HAND-M.CUR"))));
        TestWindow form(fixture.services());
        form.runStartUp();
        QVERIFY(!fixture.errorLabels().contains(108));
        QVERIFY(form.handCursorFromFile());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.activateWindow();

        // A strip of bare window between the Help button and the list.
        const QPoint background(form.width() / 2, 38);
        moveTo(&form, background);
        QTRY_VERIFY(!isHand(shownCursor()));

        for (QPushButton* button : {form.createButton(), form.helpButton(), form.browseButton()}) {
            moveTo(&form, background);
            moveTo(button);
            QTRY_VERIFY(isHand(shownCursor()));
            const ShownCursor c = shownCursor();
            QVERIFY2(isHand(c), qPrintable(QStringLiteral("%1: %2x%3 at %4,%5")
                                               .arg(button->objectName())
                                               .arg(c.width)
                                               .arg(c.height)
                                               .arg(c.xhot)
                                               .arg(c.yhot)));
        }

        // Leaving a button for any other control brings that control's own pointer back.
        const QList<QPair<QWidget*, QPoint>> others{
            {form.preview(), QPoint(20, form.preview()->height() - 20)},
            {form.folderEdit(), QPoint(10, 5)},
            {form.templateList()->viewport(), form.templateList()->viewport()->rect().center()},
            {form.folderFrame(),
             QPoint(form.folderFrame()->width() - 4, form.folderFrame()->height() - 4)},
        };
        for (const auto& [widget, at] : others) {
            moveTo(form.createButton());
            QTRY_VERIFY(isHand(shownCursor()));
            moveTo(widget, at);
            QTRY_VERIFY2(!isHand(shownCursor()), qPrintable(widget->objectName()));
        }

        // While the busy pointer shows, no movement replaces it.
        form.showBusyPointer(true);
        moveTo(form.createButton());
        QVERIFY(!isHand(shownCursor()));
        moveTo(&form, background);
        form.showBusyPointer(false);
        moveTo(form.helpButton());
        QTRY_VERIFY(isHand(shownCursor()));
    }
};

int main(int argc, char** argv) {
    // Without an X server the test is skipped rather than aborted by the xcb platform.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    HoverOnX11 test;
    return QTest::qExec(&test, argc, argv);
}
#include "tstx_hover.moc"
