// The start-up sequence: the order of its steps, the one-in-a-hundred home page, the test for the
// presentation application that can end the program before its window shows, and closing.

#include "app/HomePage.h"
#include "app/ThumbnailView.h"
#include "app/fixtures/AppFixture.h"
#include "common/Failure.h"
#include "folder/Settings.h"
#include <QEventLoop>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <atomic>

namespace {

const QString Title = QStringLiteral("Quorvane Talsive Grendol Moquet Ossely");

// Counts the Show events a widget receives.
class ShowCounter : public QObject {
public:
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
    bool probeThrows = false;
    std::function<void()> onOpenUrl;
    std::function<void()> onProbe;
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
    int draws = 0;

    MainWindow::Services services() {
        return MainWindow::Services{hookedDesktop,
                                    dialogs,
                                    plainStore,
                                    hookedSkin,
                                    [this] {
                                        ++draws;
                                        return drawValue;
                                    },
                                    appDir.path(),
                                    [this] { return temp; }};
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
        MainWindow form(f.services());
        ShowCounter counter;
        form.installEventFilter(&counter);
        int rowsAtMessage = -1;
        QString folderAtMessage;
        f.dialogs.duringMessage = [&] {
            rowsAtMessage = form.templateList()->topLevelItemCount();
            folderAtMessage = form.folderEdit()->text();
        };

        const bool goesOn = form.start();

        const bool ends = !present || probeThrows;
        QCOMPARE(goesOn, !ends);
        QCOMPARE(form.ended(), ends);
        QCOMPARE(form.isVisible(), !ends);
        QCOMPARE(counter.shows, ends ? 0 : 1);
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
        QCOMPARE(folderAtMessage, QDir::toNativeSeparators(QStringLiteral("/home/user/Desktop/")));
    }

    void windowIsCentredAndCarriesTheApplicationIcon() {
        StartupFixture f;
        MainWindow form(f.services());
        QVERIFY(form.start());
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QPoint centre = form.screen()->availableGeometry().center();
        QVERIFY2((form.frameGeometry().center() - centre).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("window at %1,%2")
                                .arg(form.frameGeometry().center().x())
                                .arg(form.frameGeometry().center().y())));
        const QList<QSize> sizes = form.windowIcon().availableSizes();
        for (int side : {32, 48, 128, 256})
            QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
    }

    // Each step sees what the steps before it did, and nothing of the steps after it. The probe
    // for a presentation application runs while the window is built; its verdict comes last.
    void stepsRunInOrder() {
        StartupFixture f;
        f.drawValue = 0.065; // opens the home page where the build allows it
        f.hookedDesktop.presentationApplication = false;
        QVERIFY(f.place(QStringLiteral("resources/skins/o.cjs"), QStringLiteral("x/o.cjs")));
        QVERIFY(
            f.place(QStringLiteral("tests/app/fixtures/hand.cur"), QStringLiteral("HAND-M.CUR")));
        MainWindow form(f.services());
        QStringList seen;
        auto state = [&] {
            return QStringLiteral("caption=%1 cursor=%2 rows=%3 folder=%4")
                .arg(!form.windowTitle().isEmpty())
                .arg(form.handCursorFromFile())
                .arg(form.templateList()->topLevelItemCount())
                .arg(!form.folderEdit()->text().isEmpty());
        };
        f.hookedSkin.onApplyWindow = [&] { seen << "skin " + state(); };
        f.hookedDesktop.onOpenUrl = [&] { seen << "home " + state(); };
        std::atomic<int> probes = 0;
        f.hookedDesktop.onProbe = [&] { ++probes; };
        f.dialogs.duringMessage = [&] { seen << "verdict " + state(); };

        form.runStartUp();

        QStringList expected{"skin caption=0 cursor=0 rows=0 folder=0"};
        if (homePageAtStartBuiltIn())
            expected << "home caption=1 cursor=1 rows=0 folder=0";
        expected << "verdict caption=1 cursor=1 rows=16 folder=1";
        QCOMPARE(seen, expected);
        QCOMPARE(probes.load(), 1);
        QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
        QVERIFY(form.ended());
        QVERIFY(!form.preview()->picture().isNull());
    }

    void homePageDraw_data() {
        QTest::addColumn<double>("draw");
        QTest::addColumn<int>("number");
        QTest::newRow("0 -> 1") << 0.0 << 1;
        QTest::newRow("0.0599999 -> 6") << 0.0599999 << 6;
        QTest::newRow("0.06 -> 7") << 0.06 << 7;
        QTest::newRow("0.065 -> 7") << 0.065 << 7;
        QTest::newRow("0.0699999 -> 7") << 0.0699999 << 7;
        QTest::newRow("0.07 -> 8") << 0.07 << 8;
        QTest::newRow("0.5 -> 51") << 0.5 << 51;
        QTest::newRow("0.77 -> 78") << 0.77 << 78;
        QTest::newRow("0.9999999 -> 100") << 0.9999999 << 100;
    }
    void homePageDraw() {
        QFETCH(double, draw);
        QFETCH(int, number);
        QCOMPARE(drawToNumber(draw), number);

        StartupFixture f;
        f.drawValue = draw;
        MainWindow form(f.services());
        form.runStartUp();

        // A build without the home page draws nothing.
        QCOMPARE(f.draws, homePageAtStartBuiltIn() ? 1 : 0);
        if (number == 7 && homePageAtStartBuiltIn()) {
            QCOMPARE(f.hookedDesktop.openedUrls, QList<QUrl>{homePageAddress()});
            QVERIFY(homePageAddress().isValid());
            QCOMPARE(homePageAddress().path(), QStringLiteral("/"));
        } else {
            QVERIFY(f.hookedDesktop.openedUrls.isEmpty());
        }
        QVERIFY(f.dialogs.messages.empty());
    }

    void failingHomePageIsReportedAt110AndStartUpGoesOn() {
        StartupFixture f;
        f.drawValue = 0.06;
        f.hookedDesktop.urlError = QStringLiteral("File not found");
        MainWindow form(f.services());
        QVERIFY(form.start());

        if (homePageAtStartBuiltIn()) {
            QCOMPARE(f.dialogs.errorLabels(), QList<int>{110});
            QVERIFY(f.dialogs.messages[0].text.startsWith(QStringLiteral(
                "File not found\r\nin Quorvane2021/08/31.Form1.Form_Load at line 110\r")));
        } else {
            QVERIFY(f.dialogs.messages.empty());
            QVERIFY(f.hookedDesktop.openedUrls.isEmpty());
        }
        QCOMPARE(form.templateList()->topLevelItemCount(), 16);
        QVERIFY(!form.folderEdit()->text().isEmpty());
        QVERIFY(!form.ended());
    }

    // Starts on many different times of day: about one in a hundred opens the page, never more
    // than once per start.
    void aboutOneStartInAHundredOpensTheHomePage() {
        RecordingDesktop desktop;
        const int starts = 20000;
        int opened = 0;
        QList<int> hits(101, 0);
        for (int i = 0; i < starts; ++i) {
            const std::uint64_t msecsOfDay = std::uint64_t(i) * 4320u + 17u; // spread over a day
            const RandomDraw generator = seededRandom(msecsOfDay);
            int calls = 0;
            double r = 0;
            const RandomDraw counted = [&] {
                ++calls;
                r = generator();
                return r;
            };
            const qsizetype before = desktop.openedUrls.size();
            openHomePageAtRandom(desktop, counted, true);
            QCOMPARE(calls, 1);
            QVERIFY(r >= 0.0 && r < 1.0);
            const int n = drawToNumber(r);
            QVERIFY(n >= 1 && n <= 100);
            ++hits[n];
            QCOMPARE(desktop.openedUrls.size() - before, qsizetype(n == 7 ? 1 : 0));
            opened += n == 7;
        }
        // Expected 200 with a standard deviation of about 14.
        QVERIFY2(opened >= 140 && opened <= 260, qPrintable(QString::number(opened)));
        // No number is favoured or starved: each is drawn near 200 times.
        for (int n = 1; n <= 100; ++n)
            QVERIFY2(hits[n] >= 130 && hits[n] <= 270,
                     qPrintable(QStringLiteral("%1 drawn %2 times").arg(n).arg(hits[n])));

        const RandomDraw now = timeOfDayRandom();
        for (int i = 0; i < 1000; ++i) {
            const double r = now();
            QVERIFY(r >= 0.0 && r < 1.0);
        }
    }

    // A build without the home page (a distribution's) neither draws nor opens it, whatever the
    // draw would have been; the upstream build has it.
    void homePageOnlyWhereTheBuildAllowsIt() {
        QCOMPARE(homePageAtStartBuiltIn(), bool(QUORVANE_HOME_PAGE_AT_START_EXPECTED));
        for (const bool allowed : {true, false}) {
            RecordingDesktop desktop;
            int calls = 0;
            openHomePageAtRandom(
                desktop,
                [&] {
                    ++calls;
                    return 0.06;
                },
                allowed);
            QCOMPARE(calls, allowed ? 1 : 0);
            QCOMPARE(desktop.openedUrls.size(), qsizetype(allowed ? 1 : 0));
        }
    }

    void closingEndsTheProgramWithoutSaving() {
        StartupFixture f;
        MainWindow form(f.services());
        QVERIFY(form.start());
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QMap<QString, QString> before = settings_.contents();

        QEventLoop loop;
        QTimer::singleShot(0, &form, [&] { form.close(); });
        QTimer::singleShot(30000, &loop, [&] { loop.exit(1); }); // only against a hang
        QCOMPARE(loop.exec(), 0);

        QVERIFY(!form.isVisible());
        QVERIFY(f.dialogs.messages.empty());
        QCOMPARE(settings_.contents(), before);
    }
};

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
