// The creator without a window: the start-up sequence (its steps, their order and labels, the
// one-in-a-hundred home page, the verdict on the presentation application), the selection and
// preview, and the help command.

#include "common/Failure.h"
#include "common/Texts.h"
#include "control/HomePage.h"
#include "control/SampleCreator.h"
#include "support/CreatorFixture.h"
#include "support/SettingsSandbox.h"
#include "support/TestFiles.h"
#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// A desktop whose probe for a presentation application can fail outright.
class ProbingDesktop : public RecordingDesktop {
public:
    bool probeThrows = false;
    bool presentationApplicationAvailable() override {
        if (probeThrows)
            throw Failure(QStringLiteral("Class not registered"));
        return RecordingDesktop::presentationApplicationAvailable();
    }
};

bool place(const QString& sourceRelative, const QString& target) {
    QDir().mkpath(QFileInfo(target).absolutePath());
    return QFile::copy(QStringLiteral(QUORVANE_SOURCE_DIR "/") + sourceRelative, target);
}

} // namespace

class SampleCreatorTest : public QObject {
    Q_OBJECT

    SettingsSandbox settings_;

private slots:
    void initTestCase() { QVERIFY(settings_.start()); }
    void init() { QVERIFY(settings_.fresh()); }

    // Every step in its order, the optional files found beside the program, the home page on its
    // draw, and the verdict last: without a presentation application the program ends.
    void startUpRunsItsStepsInOrder() {
        CreatorFixture f;
        f.drawValue = 0.065; // opens the home page where the build allows it
        f.desktop.presentationApplication = false;
        // Beside the program, joined as the program joins them.
        const QChar separator = QDir::separator();
        const QString skin =
            f.appDir.path() + separator + QStringLiteral("x") + separator + QStringLiteral("o.cjs");
        const QString cursor = f.appDir.path() + separator + QStringLiteral("HAND-M.CUR");
        QVERIFY(place(QStringLiteral("resources/skins/o.cjs"), skin));
        QVERIFY(place(QStringLiteral("tests/app/fixtures/hand.cur"), cursor));
        QStringList callsAtVerdict;
        f.dialogs.duringMessage = [&] { callsAtVerdict = f.view.calls; };

        QVERIFY(!f.creator->startUp());

        const QStringList steps{QStringLiteral("skin ") + skin, QStringLiteral("caption"),
                                QStringLiteral("icon"),         QStringLiteral("cursor ") + cursor,
                                QStringLiteral("header"),       QStringLiteral("column"),
                                QStringLiteral("preview"),      QStringLiteral("select"),
                                QStringLiteral("folder")};
        QCOMPARE(f.view.calls, steps);
        QCOMPARE(callsAtVerdict, steps);
        QCOMPARE(f.view.caption, ProductName);
        QCOMPARE(f.desktop.openedUrls,
                 homePageAtStartBuiltIn() ? QList<QUrl>{homePageAddress()} : QList<QUrl>{});
        QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
        QCOMPARE(f.dialogs.messages.front().text, noPresentationApplicationText());
        QCOMPARE(f.dialogs.messages.front().caption, MessageCaption);
        QVERIFY(f.errors.reports.isEmpty());
        // The first template is listed, selected and previewed.
        QCOMPARE(f.creator->catalogue().rowCount(), 16);
        QCOMPARE(f.creator->selectedTemplate(), std::optional<int>(1));
        QCOMPARE(f.view.selectedRow, 0);
        QCOMPARE(f.view.previewName, QStringLiteral("Big Business (2007)"));
    }

    // A step that fails is reported under its own label, and start-up goes on with the next.
    void failingStepIsReportedAndStartUpGoesOn_data() {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("step");
        QTest::newRow("skin") << "skin" << label(StartUpStep::ApplySkin);
        QTest::newRow("caption") << "caption" << label(StartUpStep::SetCaption);
        QTest::newRow("icon") << "icon" << label(StartUpStep::SetIcon);
        QTest::newRow("hand cursor") << "cursor" << label(StartUpStep::LoadHandCursor);
        QTest::newRow("list header") << "header" << label(StartUpStep::SetListHeader);
        QTest::newRow("list column") << "column" << label(StartUpStep::FitListColumn);
        QTest::newRow("first preview") << "preview" << label(StartUpStep::ShowFirstPreview);
        QTest::newRow("folder field") << "folder" << label(StartUpStep::FillFolderField);
    }
    void failingStepIsReportedAndStartUpGoesOn() {
        QFETCH(QString, call);
        QFETCH(int, step);
        CreatorFixture f;
        QVERIFY(place(QStringLiteral("resources/skins/o.cjs"),
                      QDir(f.appDir.path()).filePath(QStringLiteral("x/o.cjs"))));
        QVERIFY(place(QStringLiteral("tests/app/fixtures/hand.cur"),
                      QDir(f.appDir.path()).filePath(QStringLiteral("HAND-M.CUR"))));
        f.view.failAt = [&](const QString& name) {
            if (name.section(QLatin1Char(' '), 0, 0) == call)
                throw Failure(QStringLiteral("Out of memory"));
        };

        QVERIFY(f.creator->startUp());

        QCOMPARE(f.errors.labels(), QList<int>{step});
        QCOMPARE(f.errors.reports.front().description, QStringLiteral("Out of memory"));
        QCOMPARE(f.errors.reports.front().location, ErrorLocation::StartUp);
        QCOMPARE(f.view.calls.size(), 9); // every step was tried
        QCOMPARE(f.creator->catalogue().rowCount(), 16);
    }

    // Whether a presentation application is there decides whether the window shows; a probe that
    // fails counts as none, and its failure is no error of the program's.
    void presentationApplicationVerdict_data() {
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("probeThrows");
        QTest::newRow("present") << true << false;
        QTest::newRow("absent") << false << false;
        QTest::newRow("probe fails") << true << true;
    }
    void presentationApplicationVerdict() {
        QFETCH(bool, present);
        QFETCH(bool, probeThrows);
        ProbingDesktop desktop;
        desktop.presentationApplication = present;
        desktop.probeThrows = probeThrows;
        RecordingDialogs dialogs;
        RecordingReporter errors;
        RecordingView view;
        const TemplateStore store;
        Settings settings;
        SampleCreator creator({desktop, dialogs, store, settings, errors, [] { return 0.5; },
                               QString(), [] { return std::optional<QString>(); }});
        creator.attach(view);

        const bool goesOn = creator.startUp();

        QCOMPARE(goesOn, present && !probeThrows);
        QCOMPARE(dialogs.messages.size(), std::size_t(goesOn ? 0 : 1));
        if (!goesOn)
            QCOMPARE(dialogs.messages.front().text, noPresentationApplicationText());
        QVERIFY(errors.reports.isEmpty());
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

        CreatorFixture f;
        int draws = 0;
        f.drawValue = draw;
        f.draw = [&] {
            ++draws;
            return f.drawValue;
        };
        f.make();
        QVERIFY(f.creator->startUp());

        // A build without the home page draws nothing.
        QCOMPARE(draws, homePageAtStartBuiltIn() ? 1 : 0);
        if (number == 7 && homePageAtStartBuiltIn()) {
            QCOMPARE(f.desktop.openedUrls, QList<QUrl>{homePageAddress()});
            QVERIFY(homePageAddress().isValid());
            QCOMPARE(homePageAddress().path(), QStringLiteral("/"));
        } else {
            QVERIFY(f.desktop.openedUrls.isEmpty());
        }
        QVERIFY(f.dialogs.messages.empty() && f.errors.reports.isEmpty());
    }

    void failingHomePageIsReportedAndStartUpGoesOn() {
        CreatorFixture f;
        f.drawValue = 0.06;
        f.desktop.urlError = QStringLiteral("File not found");
        QVERIFY(f.creator->startUp());

        if (homePageAtStartBuiltIn()) {
            QCOMPARE(f.errors.labels(), QList<int>{label(StartUpStep::OpenHomePage)});
            QCOMPARE(f.errors.reports.front().description, QStringLiteral("File not found"));
            QCOMPARE(f.errors.reports.front().location, ErrorLocation::StartUp);
        } else {
            QVERIFY(f.errors.reports.isEmpty());
            QVERIFY(f.desktop.openedUrls.isEmpty());
        }
        QCOMPARE(f.creator->catalogue().rowCount(), 16);
        QVERIFY(!f.view.folderText.isEmpty());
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

    // A row chosen in the list is previewed and is what a create writes; a row that is not there
    // changes nothing.
    void selectionFollowsTheChosenRow() {
        CreatorFixture f;
        QVERIFY(f.creator->startUp());
        f.creator->selectRow(12);
        QCOMPARE(f.creator->selectedTemplate(), std::optional<int>(13));
        QCOMPARE(f.view.previewName, QStringLiteral("Risk (2003)"));
        QVERIFY(!f.view.preview.isNull());
        for (int row : {-1, 16}) {
            f.creator->selectRow(row);
            QCOMPARE(f.creator->selectedTemplate(), std::optional<int>(13));
        }
        QVERIFY(f.errors.reports.isEmpty());
    }

    void helpShowsItsMessage() {
        CreatorFixture f;
        f.creator->showHelp();
        QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
        QCOMPARE(f.dialogs.messages.front().text, helpText());
        QCOMPARE(f.dialogs.messages.front().caption, MessageCaption);
        QCOMPARE(f.dialogs.messages.front().icon, platform::MessageIcon::None);
        QVERIFY(f.errors.reports.isEmpty());
    }
};

QTEST_GUILESS_MAIN(SampleCreatorTest)
#include "tst_samplecreator.moc"
