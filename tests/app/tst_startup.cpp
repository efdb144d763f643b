// The start-up sequence as the window shows it: the order in which its controls fill, the test for
// the presentation application that can end the program before its window shows, and closing.

#include "app/ThumbnailView.h"
#include "app/fixtures/AppFixture.h"
#include "common/Failure.h"
#include "control/HomePage.h"
#include "folder/Settings.h"
#include <QEventLoop>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <atomic>

namespace {

// Caption of the missing-application message; the window title adds one more word to the same
// words.
const QString Title = QStringLiteral("Quorvane Talsive Grendol Moquet Ossely");

// Counts the Show events a widget receives.
class ShowCounter : public QObject {
public:
    // Counted in eventFilter; returning false passes every event on to the window unchanged.
    int shows = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show)
            ++shows;
        return false;
    }
};

// A desktop whose probe can fail outright and that runs hooks when the program asks something.
class HookedDesktop : public RecordingDesktop {
public:
    // When set, the probe throws after its hook has run and before the recorder answers.
    bool probeThrows = false;
    std::function<void()> onOpenUrl;
    std::function<void()> onProbe;
    // The hook runs before the recorder, so it sees the window as it is at the moment the program
    // opens the address.
    QString openUrl(const QUrl& url) override {
        if (onOpenUrl)
            onOpenUrl();
        return RecordingDesktop::openUrl(url);
    }
    bool presentationApplicationAvailable() override {
        if (onProbe)
            onProbe();
        if (probeThrows)
            throw Failure(QStringLiteral("Class not registered"));
        return RecordingDesktop::presentationApplicationAvailable();
    }
};

class HookedSkin : public RecordingSkin {
public:
    std::function<void()> onApplyWindow;
    // The hook runs on every applyTo call, before the recorder's own.
    void applyTo(QWidget* w) override {
        if (onApplyWindow)
            onApplyWindow();
        RecordingSkin::applyTo(w);
    }
};

// AppFixture with the hooked stand-ins in place of the plain recorders.
struct StartupFixture : AppFixture {
    HookedDesktop hookedDesktop;
    HookedSkin hookedSkin;
    // Counts how often the window calls the draw function; each call returns the fixture's
    // drawValue.
    int draws = 0;

    // The same services as AppFixture's, but with the hooked desktop and skin, so hooks set on the
    // fixture after this call still run when the window calls them.
    TestWindow::Services services() {
        return TestWindow::Services{hookedDesktop,
                                    dialogs,
                                    plainStore,
                                    hookedSkin,
                                    [this] {
                                        ++draws;
                                        return drawValue;
                                    },
                                    appDir.path(),
                                    [this] { return temp; },
                                    &errors};
    }
};

} // namespace

class StartupTest : public QObject {
    Q_OBJECT

    SettingsSandbox settings_;

private slots:
    void initTestCase() { QVERIFY(settings_.start()); }

    void presentationApplicationProbe_data() {
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("probeThrows");
        QTest::newRow("present") << true << false;
        QTest::newRow("absent") << false << false;
        QTest::newRow("probe fails") << true << true;
    }
    void presentationApplicationProbe() {
        QFETCH(bool, present);
        QFETCH(bool, probeThrows);

        StartupFixture f;
        f.hookedDesktop.presentationApplication = present;
        f.hookedDesktop.probeThrows = probeThrows;
        TestWindow form(f.services());
        ShowCounter counter;
        form.installEventFilter(&counter);
        // Starts at -1 so that a message that never comes can be told apart from an empty list.
        int rowsAtMessage = -1;
        QString folderAtMessage;
        // Runs while the message is up, capturing the list and the folder field at that moment.
        f.dialogs.duringMessage = [&] {
            rowsAtMessage = form.templateList()->model()->rowCount();
            folderAtMessage = form.folderEdit()->text();
        };

        const bool goesOn = form.start();

        // The program ends when the probe says absent or throws; in the throwing row present is
        // true, so the failure alone ends it.
        const bool ends = !present || probeThrows;
        QCOMPARE(goesOn, !ends);
        QCOMPARE(form.ended(), ends);
        QCOMPARE(form.isVisible(), !ends);
        // No Show event at all when the program ends: the message comes before the window is ever
        // shown.
        QCOMPARE(counter.shows, ends ? 0 : 1);
        // The title is set in every case, even when the program ends before showing.
        QCOMPARE(form.windowTitle(),
                 QStringLiteral("Quorvane Talsive Grendol Moquet Ossely Vantrice"));
        if (!ends) {
            QVERIFY(f.dialogs.messages.empty());
            return;
        }
        // The probe's own failure never reaches the error dialog.
        QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
        const RecordedMessage& m = f.dialogs.messages[0];
        QCOMPARE(m.text, QStringLiteral("PowerPoint is not installed on this computer. You need to "
                                        "have it installed to use this software without error."));
        QCOMPARE(m.caption, Title);
        QCOMPARE(m.icon, platform::MessageIcon::None);
        // The list and the folder field were filled before the message.
        QCOMPARE(rowsAtMessage, 16);
        // Compared in native separators, so the check holds on a system that writes backslashes.
        QCOMPARE(folderAtMessage, QDir::toNativeSeparators(QStringLiteral("/home/user/Desktop/")));
    }

    void windowIsCentredAndCarriesTheApplicationIcon() {
        StartupFixture f;
        TestWindow form(f.services());
        QVERIFY(form.start());
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QPoint centre = form.screen()->availableGeometry().center();
        // The frame's centre may be at most two pixels from the work area's centre, counting both
        // axes together, to allow for rounding.
        QVERIFY2((form.frameGeometry().center() - centre).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("window at %1,%2")
                                .arg(form.frameGeometry().center().x())
                                .arg(form.frameGeometry().center().y())));
        const QList<QSize> sizes = form.windowIcon().availableSizes();
        // The window icon must offer each of these four square sizes.
        for (int side : {32, 48, 128, 256})
            QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
    }

    // Each step sees what the steps before it did, and nothing of the steps after it. The probe
    // for a presentation application runs while the window is built; its verdict comes last.
    void stepsRunInOrder() {
        StartupFixture f;
        f.drawValue = 0.065; // opens the home page where the build allows it
        f.hookedDesktop.presentationApplication = false;
        // place copies a file from the source tree into the application folder, giving the skin
        // and cursor steps something to load.
        QVERIFY(f.place(QStringLiteral("resources/skins/o.cjs"), QStringLiteral("x/o.cjs")));
        QVERIFY(
            f.place(QStringLiteral("tests/app/fixtures/hand.cur"), QStringLiteral("HAND-M.CUR")));
        TestWindow form(f.services());
        QStringList seen;
        // Each hook logs four values: whether caption and folder are non-empty, whether the hand
        // cursor came from its file, and the list's row count; arg turns each bool into 1 or 0.
        auto state = [&] {
            return QStringLiteral("caption=%1 cursor=%2 rows=%3 folder=%4")
                .arg(!form.windowTitle().isEmpty())
                .arg(form.handCursorFromFile())
                .arg(form.templateList()->model()->rowCount())
                .arg(!form.folderEdit()->text().isEmpty());
        };
        f.hookedSkin.onApplyWindow = [&] { seen << "skin " + state(); };
        f.hookedDesktop.onOpenUrl = [&] { seen << "home " + state(); };
        std::atomic<int> probes = 0;
        // The probe is counted rather than logged; it must run exactly once.
        f.hookedDesktop.onProbe = [&] { ++probes; };
        f.dialogs.duringMessage = [&] { seen << "verdict " + state(); };

        form.runStartUp();

        // The skin sees an empty window; the home page, only in builds that open it at start, sees
        // caption and cursor but no rows; the verdict sees all four filled.
        QStringList expected{"skin caption=0 cursor=0 rows=0 folder=0"};
        if (homePageAtStartBuiltIn())
            expected << "home caption=1 cursor=1 rows=0 folder=0";
        expected << "verdict caption=1 cursor=1 rows=16 folder=1";
        QCOMPARE(seen, expected);
        QCOMPARE(probes.load(), 1);
        QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
        QVERIFY(form.ended());
        // Even though the program ends, the preview was drawn before the verdict.
        QVERIFY(!form.preview()->picture().isNull());
    }

    void closingEndsTheProgramWithoutSaving() {
        StartupFixture f;
        TestWindow form(f.services());
        QVERIFY(form.start());
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QMap<QString, QString> before = settings_.contents();

        QEventLoop loop;
        // The close is queued to run once the loop is running; exec returns 0 only when the
        // program's own exit stops the loop, while the 30-second timer stops it with 1.
        QTimer::singleShot(0, &form, [&] { form.close(); });
        QTimer::singleShot(30000, &loop, [&] { loop.exit(1); }); // only against a hang
        QCOMPARE(loop.exec(), 0);

        QVERIFY(!form.isVisible());
        QVERIFY(f.dialogs.messages.empty());
        // The settings are unchanged, so closing wrote nothing.
        QCOMPARE(settings_.contents(), before);
    }
};

// Supplies main, creating the application object and running each private slot in order.
QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
