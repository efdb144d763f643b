// The error dialog and the convention of going on after a failed statement; the application
// title, whose failure is the one start-up failure a handler reports at line 104.

#include "app/ErrorReporting.h"
#include "app/fixtures/AppFixture.h"
#include "common/Config.h"
#include "common/Failure.h"
#include <QTest>

namespace {

// Checked non-empty in initTestCase, since every expected text ends with it.
const QString Address = QStringLiteral(QUORVANE_SUPPORT_EMAIL);
const QString FormLoadLocation = QStringLiteral("in Quorvane2021/08/31.Form1.Form_Load ");

// A source line of the handlers below, by its label.
enum class Line {};

// Throws Failure, whose description the dialog is expected to show unchanged as the first line of
// its text.
[[noreturn]] void fail(const QString& description) {
    throw Failure(description);
}

} // namespace

class ErrorReportingTest : public QObject {
    Q_OBJECT

    SettingsSandbox settings_;

private slots:
    void initTestCase() {
        QVERIFY(settings_.start());
        QVERIFY(!Address.isEmpty());
    }

    void errorText_data() {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("location");
        QTest::addColumn<int>("label");
        QTest::addColumn<QString>("expected");

        // Layout: description, CR LF, location, "at line" and the label, then two bare CRs (not CR
        // LF) before the support sentence and address.
        QTest::newRow("invalid argument at 104")
            << "Invalid procedure call or argument" << FormLoadLocation << 104
            << "Invalid procedure call or argument\r\nin Quorvane2021/08/31.Form1.Form_Load at "
               "line 104\r\rPlease email screenshot of this message to " +
                   Address;
        QTest::newRow("empty description starts with CR LF")
            << ""
            << "in Quorvane2021/08/31.Form1.PushButton1_Click " << 122
            << "\r\nin Quorvane2021/08/31.Form1.PushButton1_Click at line 122\r\rPlease email "
               "screenshot of this message to " +
                   Address;
        // Non-ASCII characters must reach the text unchanged.
        QTest::newRow("label 100, non-ASCII description")
            << QStringLiteral("Datei nicht gefunden: /tmp/\u00fcber/x/o.cjs")
            << "in Quorvane2021/08/31.Form1.PushButton7_Click " << 100
            << QStringLiteral("Datei nicht gefunden: /tmp/\u00fcber/x/o.cjs\r\nin "
                              "Quorvane2021/08/31.Form1.PushButton7_Click at line 100\r\r"
                              "Please email screenshot of this message to ") +
                   Address;
    }
    void errorText() {
        QFETCH(QString, description);
        QFETCH(QString, location);
        QFETCH(int, label);
        QFETCH(QString, expected);

        // The pure text builder is checked first; then the same text must come out of a failing
        // step run through the dialog.
        QCOMPARE(errorDialogText(description, location, label), expected);

        // The dialog itself: that text, a warning icon and its own caption. A Failure carries its
        // description unchanged through the handler.
        RecordingDialogs dialogs;
        ErrorDialog errors(dialogs, nullptr);
        StepRunner h(location, errors);
        // run is expected to return false when its step throws. Line is an enum class with int as
        // its underlying type, so any label converts.
        QVERIFY(!h.run(Line(label), [&] { fail(description); }));
        // Exactly one message per failure: there is no second dialog for the same throw.
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.messages[0].text, expected);
        QCOMPARE(dialogs.messages[0].caption, QStringLiteral("Application Error"));
        QCOMPARE(dialogs.messages[0].icon, platform::MessageIcon::Warning);
    }

    void otherExceptionsAreReportedToo() {
        RecordingDialogs dialogs;
        ErrorDialog dialog(dialogs, nullptr);
        RecordingReporter errors;
        // The recorder notes each label and is expected to pass the failure on to the dialog
        // through next.
        errors.next = &dialog;
        StepRunner h(FormLoadLocation, errors);
        // Any std::exception is reported, not only Failure; what() becomes the description before
        // the CR LF.
        h.run(Line(142), [] { throw std::runtime_error("disk full"); });
        QCOMPARE(errors.labels(), QList<int>{142});
        QVERIFY(dialogs.messages[0].text.startsWith(QStringLiteral("disk full\r\n")));
    }

    // Injected failures at chosen statements of a small handler body; which statements ran and
    // which labels the dialogs named.
    void continuation_data() {
        QTest::addColumn<QList<int>>("failing");
        QTest::addColumn<bool>("condition");
        QTest::addColumn<QStringList>("ran");
        QTest::addColumn<QList<int>>("labels");

        const QStringList all{"100", "102", "then 104", "106"};
        QTest::newRow("no failure, test true") << QList<int>{} << true << all << QList<int>{};
        QTest::newRow("no failure, test false")
            << QList<int>{} << false << QStringList{"100", "102", "106"} << QList<int>{};
        // The failed statement's label is reported, and the next statement still runs.
        QTest::newRow("first statement fails: the next one runs")
            << QList<int>{100} << true << QStringList{"102", "then 104", "106"} << QList<int>{100};
        // When the test step itself throws, its branch is taken whatever the condition: here the
        // condition is false, but "then 104" runs.
        QTest::newRow("failed test runs the guarded branch even when false")
            << QList<int>{102} << false << QStringList{"100", "then 104", "106"} << QList<int>{102};
        QTest::newRow("failure inside the branch")
            << QList<int>{104} << true << QStringList{"100", "102", "106"} << QList<int>{104};
        // Nothing completes, and the four dialogs come in statement order.
        QTest::newRow("every statement fails: one dialog each")
            << QList<int>{100, 102, 104, 106} << true << QStringList{}
            << QList<int>{100, 102, 104, 106};
        QTest::newRow("last statement fails")
            << QList<int>{106} << true << QStringList{"100", "102", "then 104"} << QList<int>{106};
    }
    void continuation() {
        QFETCH(QList<int>, failing);
        QFETCH(bool, condition);
        QFETCH(QStringList, ran);
        QFETCH(QList<int>, labels);

        RecordingDialogs dialogs;
        QStringList done;
        ErrorDialog dialog(dialogs, nullptr);
        RecordingReporter errors;
        errors.next = &dialog;
        StepRunner h(FormLoadLocation, errors);
        // fail throws before done is appended to, so done lists only the statements that finished.
        auto statement = [&](int label, const QString& name) {
            if (failing.contains(label))
                fail(QStringLiteral("failure at %1").arg(label));
            done << name;
        };
        h.run(Line(100), [&] { statement(100, "100"); });
        // test returns the step's value when the step does not throw; on a throw the rows expect
        // true, so the branch runs.
        if (h.test(Line(102), [&] {
                statement(102, "102");
                return condition;
            }))
            h.run(Line(104), [&] { statement(104, "then 104"); });
        h.run(Line(106), [&] { statement(106, "106"); });

        QCOMPARE(done, ran);
        QCOMPARE(errors.labels(), labels);
        // Each dialog names its own failure.
        for (qsizetype i = 0; i < labels.size(); ++i)
            QVERIFY(dialogs.messages[std::size_t(i)].text.startsWith(
                QStringLiteral("failure at %1\r\n").arg(labels[i])));
    }

    // A failure in a loop body is reported on every pass, with the loop's own label.
    void failuresInALoopEachGetADialog() {
        RecordingDialogs dialogs;
        ErrorDialog dialog(dialogs, nullptr);
        RecordingReporter errors;
        errors.next = &dialog;
        StepRunner h(FormLoadLocation, errors);
        int passes = 0;
        // Sixteen passes, with the eight even ones failing: eight dialogs, all labelled 134, the
        // last for k = 16.
        for (int k = 1; k <= 16; ++k)
            h.run(Line(134), [&] {
                ++passes;
                if (k % 2 == 0)
                    fail(QStringLiteral("row %1").arg(k));
            });
        // passes counts failing passes too, since it is incremented before fail; a failure must
        // not end the loop.
        QCOMPARE(passes, 16);
        QCOMPARE(errors.labels(), QList<int>(8, 134));
        QVERIFY(dialogs.messages.back().text.startsWith(QStringLiteral("row 16\r\n")));
    }
};

// QTEST_MAIN runs every private slot in declaration order.
QTEST_MAIN(ErrorReportingTest)
#include "tst_errorreporting.moc"
