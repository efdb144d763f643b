// The real dialogs: where they open, and that a skin on the window leaves their text alone.

#include "app/Appearance.h"
#include "platform/Dialogs.h"
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

namespace {

// Runs inspect on the modal dialog once it is up, then closes it.
void whileOpen(const std::function<void(QDialog*)>& inspect) {
    // Armed before openDialog, since the test relies on that call not returning until the dialog
    // closes; the 10 ms ticks run inside the dialog's event loop.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, inspect] {
        // This is null until the dialog shows, or when the modal widget is not a QDialog; in
        // either case the next tick looks again.
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // Stopping first keeps a later tick from inspecting the same dialog twice; deleteLater is
        // used because the timer is still inside its own signal.
        poll->stop();
        poll->deleteLater();
        // Inspect while the dialog is open, then reject it so openDialog returns to the test.
        inspect(dialog);
        dialog->reject();
    });
    poll->start(10);
}

// Any kind other than "message" opens the folder picker.
void openDialog(const QString& kind, QWidget* owner) {
    platform::QtDialogs dialogs;
    if (kind == QLatin1String("message"))
        dialogs.message(owner, QStringLiteral("Some text\r\nin two lines"),
                        QStringLiteral("Caption"), platform::MessageIcon::None);
    else
        dialogs.browseForFolder(owner, QStringLiteral("Pick a folder"), QDir::tempPath());
}

} // namespace

class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    // Set before any dialog opens, so the picker's labels and geometry are widgets the tests can
    // read.
    void initTestCase() {
        // Qt's own folder picker, the one a desktop without a portal shows.
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    }

    void centred_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("owner"); // shown, hidden or none
        QTest::addColumn<QRect>("windowAt");
        for (const char* kind : {"message", "folder"}) {
            QTest::addRow("%s over the window", kind)
                << kind << "shown" << QRect(300, 200, 568, 680);
            QTest::addRow("%s over a window near the corner", kind)
                << kind << "shown" << QRect(10, 10, 568, 680);
            QTest::addRow("%s before the window is shown", kind)
                << kind << "hidden" << QRect(10, 10, 568, 680);
            QTest::addRow("%s without a window", kind) << kind << "none" << QRect();
        }
    }
    void centred() {
        QFETCH(QString, kind);
        QFETCH(QString, owner);
        QFETCH(QRect, windowAt);

        QWidget window;
        window.setGeometry(windowAt);
        if (owner == QLatin1String("shown")) {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
        }
        QWidget* ownerWidget = owner == QLatin1String("none") ? nullptr : &window;
        // A hidden owner counts as no owner: both expect the centre of the primary screen's
        // available area. Without decorations, the first row's rectangle (300, 200, 568, 680) has
        // centre (583, 539).
        const QPoint expected =
            owner == QLatin1String("shown")
                ? window.frameGeometry().center()
                : QGuiApplication::primaryScreen()->availableGeometry().center();

        QPoint centre;
        QWindow* transientParent = nullptr;
        // Starts true, so a run where inspect never ran fails the check below.
        bool childOfOwner = true;
        whileOpen([&](QDialog* dialog) {
            centre = dialog->frameGeometry().center();
            transientParent = dialog->windowHandle()->transientParent();
            // The dialog must be top-level with no QObject parent, yet transient for a shown
            // owner's window.
            childOfOwner = dialog->parent() != nullptr;
        });
        openDialog(kind, ownerWidget);

        // A Manhattan distance of 2 allows one pixel of rounding per axis, e.g. (584, 540) against
        // (583, 539).
        QVERIFY2((centre - expected).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("centre (%1, %2), expected (%3, %4)")
                                .arg(centre.x())
                                .arg(centre.y())
                                .arg(expected.x())
                                .arg(expected.y())));
        QVERIFY(!childOfOwner);
        if (owner == QLatin1String("shown"))
            QCOMPARE(transientParent, window.windowHandle());
    }

    // A skin styles the window it is given, never the dialogs' text: their labels keep the
    // desktop's colours.
    void skinLeavesDialogTextAlone_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("message") << "message";
        QTest::newRow("folder picker") << "folder";
    }
    void skinLeavesDialogTextAlone() {
        QFETCH(QString, kind);
        QWidget window;
        window.setObjectName(QStringLiteral("MainWindow"));
        auto* inside = new QLabel(QStringLiteral("A label of the window"), &window);
        window.resize(568, 680);

        StyleSheetSkin skin;
        skin.load(QStringLiteral(QUORVANE_SOURCE_DIR "/resources/skins/o.cjs"));
        skin.applyTo(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // An application-wide stylesheet would reach every widget, the dialogs included, so the
        // skin must leave it empty.
        QVERIFY(qApp->styleSheet().isEmpty());
        // The skin did reach the window's own label.
        const QColor desktopText = QApplication::palette().color(QPalette::WindowText);
        // This shows the skin took effect, so matching colours in the dialogs below cannot come
        // from a skin that never loaded.
        QCOMPARE(inside->palette().color(QPalette::WindowText), QColor(0xe8, 0xee, 0xf5));

        QList<QPair<QString, QColor>> labels;
        // Only visible labels with text are kept; hidden or empty labels are skipped.
        whileOpen([&](QDialog* dialog) {
            for (QLabel* label : dialog->findChildren<QLabel*>())
                if (label->isVisible() && !label->text().isEmpty())
                    labels << qMakePair(label->text(),
                                        label->palette().color(QPalette::WindowText));
        });
        openDialog(kind, &window);

        // Without this check, the loop below would pass with no labels checked.
        QVERIFY(!labels.isEmpty());
        for (const auto& [text, colour] : labels)
            QVERIFY2(colour == desktopText,
                     qPrintable(text + QStringLiteral(": ") + colour.name()));
    }
};

// QTEST_MAIN creates the QApplication these widget tests need.
QTEST_MAIN(DialogsTest)
#include "tst_dialogs.moc"
