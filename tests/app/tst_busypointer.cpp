// The busy pointer of a create: the hourglass over the main window and its controls while the
// command runs, and the normal pointer on any dialog shown meanwhile.

#include "app/MainWindow.h"
#include "support/SettingsSandbox.h"
#include "support/WindowFixture.h"
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

class TestBusyPointer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(sandbox.start()); }
    void init() { QVERIFY(sandbox.fresh()); }

    // Something else under the template's name makes the create tell the user while it runs: that
    // message, drawn by the real dialogs, has the normal pointer over it and its button.
    void dialogDuringACreateHasTheNormalPointer() {
        WindowFixture fx;
        platform::QtDialogs dialogs;
        TestWindow::Services services = fx.services();
        TestWindow form(TestWindow::Services{services.desktop, dialogs, services.store,
                                             services.skin, services.draw,
                                             services.applicationFolder, services.tempFolder});
        form.runStartUp();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTemporaryDir out;
        QVERIFY(QDir(out.path()).mkdir(fx.store.fileName(1)));
        form.folderEdit()->setText(QDir::toNativeSeparators(out.path() + QLatin1Char('/')));

        bool dialogSeen = false;
        bool windowBusy = false;
        bool overridden = false;
        QList<Qt::CursorShape> dialogPointers;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box || dialogSeen)
                return;
            dialogSeen = true;
            windowBusy = form.cursor().shape() == Qt::WaitCursor &&
                         form.createButton()->cursor().shape() == Qt::WaitCursor;
            overridden = QApplication::overrideCursor() != nullptr;
            dialogPointers << box->cursor().shape();
            for (const QWidget* w : box->findChildren<QWidget*>())
                dialogPointers << w->cursor().shape();
            box->close();
        });
        watch.start(10);
        form.createPresentation();
        QTRY_VERIFY_WITH_TIMEOUT(!form.isCreating(), 10000);
        watch.stop();

        QVERIFY(dialogSeen);
        QVERIFY(windowBusy);
        QVERIFY(!overridden);
        QVERIFY(!dialogPointers.isEmpty());
        QVERIFY2(!dialogPointers.contains(Qt::WaitCursor), "the dialog shows the hourglass");
        // Afterwards each control has its own pointer back.
        QCOMPARE(form.cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(form.createButton()->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(form.folderEdit()->cursor().shape(), Qt::IBeamCursor);
        QVERIFY(QFileInfo(out.filePath(fx.store.fileName(1))).isDir());
    }

    // Turned on twice or off twice, the pointer still comes back right.
    void busyPointerRestoresEachControlsOwn() {
        WindowFixture fx;
        TestWindow form(fx.services());
        form.runStartUp();
        form.showBusyPointer(true);
        form.showBusyPointer(true);
        for (QWidget* w :
             QList<QWidget*>{&form, form.createButton(), form.helpButton(), form.browseButton(),
                             form.folderEdit(), form.templateList()->viewport()})
            QCOMPARE(w->cursor().shape(), Qt::WaitCursor);
        QVERIFY(!QApplication::overrideCursor());
        form.showBusyPointer(false);
        form.showBusyPointer(false);
        QCOMPARE(form.cursor().shape(), Qt::ArrowCursor);
        for (QPushButton* b : {form.createButton(), form.helpButton(), form.browseButton()})
            QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(form.folderEdit()->cursor().shape(), Qt::IBeamCursor);
    }

private:
    SettingsSandbox sandbox;
};

QTEST_MAIN(TestBusyPointer)
#include "tst_busypointer.moc"
