// The optional skin and the hand pointer: what start-up does with the two optional files beside
// the executable, and how mouse movement over the controls switches the window's pointer.

#include "app/AppInfo.h"
#include "common/Failure.h"
#include "app/PictureBox.h"
#include "app/fixtures/AppFixture.h"
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// A skin component whose skin file cannot be loaded.
class UnloadableSkin : public RecordingSkin {
public:
    void LoadSkin(const QString& path, const QString& ini) override {
        RecordingSkin::LoadSkin(path, ini);
        throw Failure(QStringLiteral("Cannot load skin"));
    }
};

// The colour each control paints its background with, by the role it paints it in.
QMap<QString, QColor> backgrounds(Form1& form) {
    return {
        {"Form1", form.palette().color(QPalette::Window)},
        {"Frame1", form.Frame1->palette().color(QPalette::Window)},
        {"PushButton1", form.PushButton1->palette().color(QPalette::Button)},
        {"PushButton2", form.PushButton2->palette().color(QPalette::Button)},
        {"PushButton7", form.PushButton7->palette().color(QPalette::Button)},
        {"Text1", form.Text1->palette().color(QPalette::Base)},
        {"ListView1", form.ListView1->viewport()->palette().color(QPalette::Base)},
        {"Picture1", form.Picture1->palette().color(QPalette::Base)},
    };
}

// A point on each control (or on the window's bare background) that nothing else covers.
struct Spot {
    QWidget* widget;
    QPoint at;
};
Spot spot(Form1& form, const QString& name) {
    if (name == QLatin1String("Form"))
        return {&form, QPoint(4, 4)}; // left margin, above the Help button
    if (name == QLatin1String("Frame1"))
        return {form.Frame1, QPoint(4, form.Frame1->height() - 4)};
    if (name == QLatin1String("ListView1"))
        return {form.ListView1->viewport(), form.ListView1->viewport()->rect().center()};
    QWidget* w = form.findChild<QWidget*>(name);
    return {w, w->rect().center()};
}

} // namespace

class AppearanceTest : public QObject {
    Q_OBJECT

    QTemporaryDir settingsDir_;

    // Runs one hover sequence and returns the pointer setting after each move.
    enum class Drive { Handlers, SentEvents, SentEventsLocalOnly, RealPointer };
    QList<int> hover(Form1& form, const QStringList& moves, Drive drive) {
        QList<int> after;
        for (const QString& name : moves) {
            if (drive == Drive::Handlers) {
                const QHash<QString, void (Form1::*)()> handlers{
                    {"Form", &Form1::Form_MouseMove},
                    {"Frame1", &Form1::Frame1_MouseMove},
                    {"ListView1", &Form1::ListView1_MouseMove},
                    {"PushButton1", &Form1::PushButton1_MouseMove},
                    {"PushButton2", &Form1::PushButton2_MouseMove},
                    {"PushButton7", &Form1::PushButton7_MouseMove},
                };
                if (handlers.contains(name)) // the picture box and text box have none
                    (form.*handlers[name])();
            } else {
                const Spot s = spot(form, name);
                if (drive == Drive::RealPointer) {
                    QTest::mouseMove(s.widget, s.at);
                } else if (drive == Drive::SentEvents) {
                    QMouseEvent move(QEvent::MouseMove, s.at, s.widget->mapToGlobal(s.at),
                                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
                    QApplication::sendEvent(s.widget, &move);
                } else {
                    // As a sender that knows only the local position builds it: the global
                    // position is wherever the pointer last was.
                    QMouseEvent move(QEvent::MouseMove, s.at, QCursor::pos(), Qt::NoButton,
                                     Qt::NoButton, Qt::NoModifier);
                    QApplication::sendEvent(s.widget, &move);
                }
            }
            after << form.mousePointer();
        }
        return after;
    }

private slots:
    void initTestCase() { isolateSettings(settingsDir_); }
    void cleanup() { qApp->setStyleSheet(QString()); }

    void skinFile_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("applied");
        QTest::newRow("no skin file") << "none" << false;
        QTest::newRow("skin file") << "file" << true;
        QTest::newRow("folder named like the skin file") << "folder" << false;
        QTest::newRow("skin file elsewhere") << "elsewhere" << false;
        QTest::newRow("link to nothing") << "dangling" << false;
    }
    void skinFile() {
        QFETCH(QString, setup);
        QFETCH(bool, applied);

        AppFixture f;
        const QString skinPath = f.appDir.path() + QStringLiteral("/x/o.cjs");
        if (setup == QLatin1String("file"))
            QVERIFY(f.place(QStringLiteral("resources/skins/o.cjs"), QStringLiteral("x/o.cjs")));
        else if (setup == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(skinPath));
        else if (setup == QLatin1String("elsewhere"))
            QVERIFY(f.place(QStringLiteral("resources/skins/o.cjs"), QStringLiteral("o.cjs")));
        else if (setup == QLatin1String("dangling"))
            QVERIFY(QDir().mkpath(f.appDir.path() + QStringLiteral("/x")) &&
                    QFile::link(f.appDir.path() + QStringLiteral("/x/gone.cjs"), skinPath));

        Form1 form(f.services());
        const QMap<QString, QColor> before = backgrounds(form);
        form.Form_Load();

        QVERIFY(f.dialogs.messages.empty());
        QMap<QString, QColor> expected = before;
        if (applied) {
            const QColor buttonFace = QApplication::palette().color(QPalette::Button);
            QVERIFY(buttonFace != QColor(Qt::white));
            expected["Form1"] = buttonFace;
            expected["Frame1"] = buttonFace;
            QCOMPARE(f.skin.calls,
                     (QStringList{"LoadSkin(" + skinPath + ",)", "ApplyOptions?", "ApplyOptions=17",
                                  "AutoApplyNewWindows=1", "Enabled=1", "ApplyWindow(Form1)"}));
        } else {
            QVERIFY(f.skin.calls.isEmpty());
        }
        QCOMPARE(backgrounds(form), expected);
    }

    // The option flag gets bit 0 and keeps the others.
    void skinOptionKeepsOtherBits() {
        AppFixture f;
        f.skin.options = 0x2a;
        QVERIFY(f.place(QStringLiteral("resources/skins/o.cjs"), QStringLiteral("x/o.cjs")));
        Form1 form(f.services());
        form.Form_Load();
        QCOMPARE(f.skin.options, 0x2b);
    }

    // A skin that cannot be loaded: reported at 100, the colours stay changed, the component is
    // not told anything more, and start-up goes on with the caption.
    void unloadableSkinIsReportedAt100() {
        AppFixture f;
        UnloadableSkin skin;
        QVERIFY(f.place(QStringLiteral("resources/skins/o.cjs"), QStringLiteral("x/o.cjs")));
        Form1Services s = f.services();
        Form1 form(Form1Services{s.desktop, s.dialogs, s.store, skin, s.draw, s.applicationPath,
                                 s.tempFolder});
        form.Form_Load();

        QCOMPARE(f.dialogs.errorLabels(), QList<int>{100});
        QVERIFY(f.dialogs.messages[0].text.startsWith(QStringLiteral("Cannot load skin\r\n")));
        QCOMPARE(skin.calls.size(), 1);
        const QColor buttonFace = QApplication::palette().color(QPalette::Button);
        QCOMPARE(backgrounds(form)["Form1"], buttonFace);
        QCOMPARE(backgrounds(form)["Frame1"], buttonFace);
        QCOMPARE(form.windowTitle(), ProductName);
    }

    // The program's own skin component with the sample skin, and with a file it cannot read.
    void sampleSkinIsApplied() {
        SkinFramework skin;
        QVERIFY_THROWS_EXCEPTION(Failure,
                                 skin.LoadSkin(QStringLiteral("/nonexistent/x/o.cjs"), QString()));

        QFile sample(QStringLiteral(QUORVANE_SOURCE_DIR "/resources/skins/o.cjs"));
        QVERIFY(sample.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString sheet = QString::fromUtf8(sample.readAll());
        QVERIFY(sheet.contains(QLatin1String("#Form1")));

        QWidget window;
        window.setObjectName(QStringLiteral("Form1"));
        skin.LoadSkin(sample.fileName(), QString());
        skin.ApplyWindow(&window); // not enabled yet: nothing changes
        QVERIFY(qApp->styleSheet().isEmpty() && window.styleSheet().isEmpty());
        skin.setApplyOptions(skin.ApplyOptions() | 1);
        skin.setAutoApplyNewWindows(true);
        skin.setEnabled(true);
        skin.ApplyWindow(&window);
        QCOMPARE(qApp->styleSheet() + window.styleSheet(), sheet);
    }

    void handCursorFile_data() {
        QTest::addColumn<QString>("fixture"); // empty: no file
        QTest::addColumn<bool>("loads");
        QTest::newRow("no file") << "" << false;
        QTest::newRow("hand cursor") << "tests/app/fixtures/hand.cur" << true;
        QTest::newRow("not a cursor") << "tests/app/fixtures/not-a-cursor.cur" << false;
        QTest::newRow("folder named like the cursor file") << "folder" << false;
    }
    void handCursorFile() {
        QFETCH(QString, fixture);
        QFETCH(bool, loads);

        AppFixture f;
        if (fixture == QLatin1String("folder"))
            QVERIFY(QDir(f.appDir.path()).mkdir(QStringLiteral("HAND-M.CUR")));
        else if (!fixture.isEmpty())
            QVERIFY(f.place(fixture, QStringLiteral("HAND-M.CUR")));
        Form1 form(f.services());
        form.Form_Load();

        QCOMPARE(form.mouseIcon().has_value(), loads);
        QCOMPARE(form.mousePointer(), 0); // loading the picture does not switch to it
        if (loads) {
            QCOMPARE(form.mouseIcon()->hotSpot(), QPoint(3, 2));
            QCOMPARE(form.mouseIcon()->pixmap().size(), QSize(16, 16));
            QVERIFY(f.dialogs.messages.empty());
        } else if (fixture.isEmpty()) {
            QVERIFY(f.dialogs.messages.empty());
        } else {
            QCOMPARE(f.dialogs.errorLabels(), QList<int>{108});
            // Start-up went on after the report.
            QCOMPARE(form.ListView1->topLevelItemCount(), 16);
            QVERIFY(!form.ended());
        }
    }

    void brokenCursorFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray header = QByteArray::fromHex("000002000100"); // a cursor directory, 1 entry
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("directory only") << header;
        QTest::newRow("entry but no picture")
            << header + QByteArray::fromHex("10100000030002006804000016000000");
        QTest::newRow("bitmap file") << QByteArray("BM") + QByteArray(60, '\0');
        QTest::newRow("zero entries") << QByteArray::fromHex("000002000000") + QByteArray(40, 'x');
    }
    void brokenCursorFiles() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("HAND-M.CUR")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        QVERIFY_THROWS_EXCEPTION(Failure, loadCursorFile(file.fileName()));
    }

    void hover_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<QStringList>("moves");
        QTest::addColumn<QList<int>>("pointers");

        QTest::newRow("background to button and back")
            << 0 << QStringList{"Form", "PushButton1", "Form"} << QList<int>{0, 99, 0};
        QTest::newRow("each button shows the hand")
            << 0 << QStringList{"PushButton2", "Frame1", "PushButton7", "ListView1", "PushButton1"}
            << QList<int>{99, 0, 99, 0, 99};
        QTest::newRow("button to frame")
            << 0 << QStringList{"PushButton7", "Frame1"} << QList<int>{99, 0};
        QTest::newRow("button to list")
            << 0 << QStringList{"PushButton2", "ListView1"} << QList<int>{99, 0};
        QTest::newRow("button straight to picture box keeps the hand")
            << 0 << QStringList{"PushButton1", "Picture1"} << QList<int>{99, 99};
        QTest::newRow("button straight to text box keeps the hand")
            << 0 << QStringList{"PushButton7", "Text1"} << QList<int>{99, 99};
        QTest::newRow("picture box and text box leave the arrow")
            << 0 << QStringList{"Picture1", "Text1"} << QList<int>{0, 0};
        QTest::newRow("hourglass is never replaced")
            << 11 << QStringList{"PushButton1", "Form",      "PushButton2", "Frame1",
                                 "PushButton7", "ListView1", "Picture1",    "Text1"}
            << QList<int>(8, 11);
    }
    void hover() {
        QFETCH(int, start);
        QFETCH(QStringList, moves);
        QFETCH(QList<int>, pointers);

        for (Drive drive :
             {Drive::Handlers, Drive::SentEvents, Drive::SentEventsLocalOnly, Drive::RealPointer}) {
            AppFixture f;
            QVERIFY(f.place(QStringLiteral("tests/app/fixtures/hand.cur"),
                            QStringLiteral("HAND-M.CUR")));
            Form1 form(f.services());
            QVERIFY(form.start());
            form.move(0, 0);
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            form.setMousePointer(start);
            const QList<int> got = hover(form, moves, drive);
            QStringList shown;
            for (int p : got)
                shown << QString::number(p);
            QVERIFY2(got == pointers,
                     qPrintable(
                         QStringLiteral("drive %1 gave %2").arg(int(drive)).arg(shown.join(','))));
            QVERIFY(f.dialogs.messages.empty());
        }
    }

    // What each setting shows over the controls: the hand picture everywhere at 99, the
    // hourglass at 11, and at 0 the arrow except over the text box, which has its own I-beam.
    void pointerShownOverEveryControl() {
        AppFixture f;
        QVERIFY(
            f.place(QStringLiteral("tests/app/fixtures/hand.cur"), QStringLiteral("HAND-M.CUR")));
        Form1 form(f.services());
        form.Form_Load();
        QList<QWidget*> all = form.findChildren<QWidget*>();
        all.prepend(&form);
        QCOMPARE(form.Text1->cursor().shape(), Qt::IBeamCursor);

        for (int setting : {99, 0, 11, 0, 99, 11, 99, 0}) {
            form.setMousePointer(setting);
            for (QWidget* w : all) {
                const QCursor shown = w->cursor();
                const QString where = w->objectName() + "/" + w->metaObject()->className() +
                                      " at " + QString::number(setting);
                if (setting == 99) {
                    QVERIFY2(shown.shape() == Qt::BitmapCursor, qPrintable(where));
                    QVERIFY2(shown.hotSpot() == QPoint(3, 2), qPrintable(where));
                } else if (setting == 11) {
                    QVERIFY2(shown.shape() == Qt::WaitCursor, qPrintable(where));
                } else if (w == form.Text1) {
                    QVERIFY2(shown.shape() == Qt::IBeamCursor, qPrintable(where));
                } else {
                    QVERIFY2(shown.shape() == Qt::ArrowCursor, qPrintable(where));
                }
            }
        }
    }
};

QTEST_MAIN(AppearanceTest)
#include "tst_appearance.moc"
