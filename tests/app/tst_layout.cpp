// The main window as laid out: every control's place and size, captions, fonts, colours, tab
// order, accessible names, and the "Help" button's message.

#include "app/ThumbnailView.h"
#include "app/fixtures/AppFixture.h"
#include "common/Failure.h"
#include "folder/Settings.h"
#include <QApplication>
#include <QDirIterator>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

namespace {

// Every message the window shows in these tests must carry this caption exactly; help compares
// each recorded message against it.
const QString Title = QStringLiteral("Quorvane Talsive Grendol Moquet Ossely");

// Looks up a control by object name, with the name "MainWindow" standing for the window itself so
// that data rows can name it as a container; any other name that no child carries gives null,
// which every caller checks with QVERIFY before use.
QWidget* control(MainWindow& form, const QString& name) {
    return name == QLatin1String("MainWindow") ? &form : form.findChild<QWidget*>(name);
}

// Dialogs whose plain messages fail, as a message box that cannot be shown would.
class FailingMessages : public RecordingDialogs {
public:
    // Records the message before throwing, so the test can still read it afterwards, then throws
    // for every caption except "Application Error"; the error report that follows a failed help
    // message therefore gets through instead of failing in turn.
    void message(QWidget* owner, const QString& text, const QString& caption,
                 platform::MessageIcon icon) override {
        RecordingDialogs::message(owner, text, caption, icon);
        if (caption != QLatin1String("Application Error"))
            throw Failure(QStringLiteral("Out of memory"));
    }
};

// Every file under a folder with its contents, to show that nothing was written.
QMap<QString, QByteArray> snapshot(const QString& folder) {
    // Keys are file names without their folder, and hidden files in every subfolder are included;
    // comparing two snapshots shows whether anything was added, removed or rewritten.
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // A file that cannot be opened still counts as present, with "?" as its contents, so it
        // cannot vanish from the comparison.
        files.insert(file.fileName(),
                     file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?"));
    }
    return files;
}

} // namespace

// Each slot builds its own fixture and window, so the only state carried between slots is the
// settings sandbox started once in initTestCase.
class LayoutTest : public QObject {
    Q_OBJECT

    SettingsSandbox settings_;

private slots:
    // Starts the settings sandbox once for all slots; help compares its contents before and after
    // the clicks.
    void initTestCase() { QVERIFY(settings_.start()); }

    // Positions and sizes in twips, relative to the container, 15 twips to a pixel.
    void geometry_data() {
        // Each row names a control, the widget that must be its parent, and its rectangle in
        // twips; for example helpButton's 120, 120, 8280, 405 becomes 8, 8, 552, 27 pixels.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QRect>("twips");

        QTest::newRow("helpButton") << "helpButton"
                                    << "MainWindow" << QRect(120, 120, 8280, 405);
        QTest::newRow("folderFrame") << "folderFrame"
                                     << "MainWindow" << QRect(120, 8760, 8280, 795);
        QTest::newRow("folderEdit") << "folderEdit"
                                    << "folderFrame" << QRect(240, 300, 7140, 345);
        QTest::newRow("browseButton") << "browseButton"
                                      << "folderFrame" << QRect(7440, 300, 600, 345);
        QTest::newRow("preview") << "preview"
                                 << "MainWindow" << QRect(120, 2550, 8280, 6135);
        QTest::newRow("createButton") << "createButton"
                                      << "MainWindow" << QRect(120, 9675, 8280, 405);
        QTest::newRow("templateList") << "templateList"
                                      << "MainWindow" << QRect(120, 630, 8280, 1815);
    }
    // Every figure in the table divides exactly by 15, so the integer division in the comparison
    // loses nothing; preview's 2550 and 6135 become 170 and 409.
    void geometry() {
        QFETCH(QString, name);
        QFETCH(QString, container);
        QFETCH(QRect, twips);

        AppFixture f;
        TestWindow form(f.services());
        // The window is filled but not shown; isVisibleTo then checks that each control would
        // appear once the window is shown.
        form.runStartUp();
        QWidget* w = control(form, name);
        QVERIFY(w);
        // The parent is checked as well, since the rectangle is relative to it: folderEdit's 240,
        // 300 twips give 16, 20 inside folderFrame, not inside the window.
        QCOMPARE(w->parentWidget(), control(form, container));
        QCOMPARE(w->geometry(), QRect(twips.left() / 15, twips.top() / 15, twips.width() / 15,
                                      twips.height() / 15));
        QVERIFY(w->isVisibleTo(&form));
    }

    void windowHasAFixedClientArea() {
        AppFixture f;
        TestWindow form(f.services());
        QVERIFY(form.start());
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Minimum and maximum both equal the laid-out size, so Qt holds the resize to 800 by 800
        // back to 568 by 680.
        QCOMPARE(form.size(), QSize(568, 680));
        QCOMPARE(form.minimumSize(), QSize(568, 680));
        QCOMPARE(form.maximumSize(), QSize(568, 680));
        form.resize(800, 800);
        QCOMPARE(form.size(), QSize(568, 680));

        // No maximise button, while minimise, close and the system menu stay; the minimise and
        // restore that follow must bring back the same size with the create button still at 8,
        // 645, that is 120, 9675 twips.
        const Qt::WindowFlags flags = form.windowFlags();
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);

        form.showMinimized();
        form.showNormal();
        QCOMPARE(form.size(), QSize(568, 680));
        QCOMPARE(form.createButton()->geometry(), QRect(8, 645, 552, 27));
    }

    void captionsAndFonts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<qreal>("points");

        // Controls with no caption carry a null string; captionsAndFonts reads the caption only
        // for buttons and group boxes, so these rows test the font alone, at 9 points against the
        // buttons' 11.25.
        QTest::newRow("MainWindow") << "MainWindow" << QString() << 9.0;
        QTest::newRow("helpButton") << "helpButton"
                                    << "Help" << 11.25;
        QTest::newRow("folderFrame") << "folderFrame"
                                     << "Save Presentations To This Folder" << 9.0;
        QTest::newRow("folderEdit") << "folderEdit" << QString() << 9.0;
        QTest::newRow("browseButton") << "browseButton"
                                      << "..." << 11.25;
        QTest::newRow("createButton") << "createButton"
                                      << "Start Creating Sample Presentation" << 11.25;
        QTest::newRow("templateList") << "templateList" << QString() << 9.0;
    }
    void captionsAndFonts() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(qreal, points);

        AppFixture f;
        TestWindow form(f.services());
        QWidget* w = control(form, name);
        QVERIFY(w);
        // Every control, the window included, must be bold Arial with no italic, underline or
        // strike-out; the point size is compared exactly, so 11.25 must survive as set.
        QCOMPARE(w->font().family(), QStringLiteral("Arial"));
        QCOMPARE(w->font().pointSizeF(), points);
        QCOMPARE(w->font().weight(), QFont::Bold);
        QVERIFY(!w->font().italic() && !w->font().underline() && !w->font().strikeOut());
        // qobject_cast gives null for any other kind of widget, so each check below applies only
        // to its own type, and the tree view and the window get no caption check.
        if (auto* button = qobject_cast<QPushButton*>(w))
            QCOMPARE(button->text(), caption);
        if (auto* frame = qobject_cast<QGroupBox*>(w))
            QCOMPARE(frame->title(), caption);
        if (auto* text = qobject_cast<QLineEdit*>(w))
            QCOMPARE(text->text(), QString()); // filled only at start-up
    }

    void colours() {
        AppFixture f;
        TestWindow form(f.services());
        // Text colours and the editable controls' background are compared with the application
        // palette, not fixed colours, so the test holds under any desktop theme.
        const QPalette app = QApplication::palette();
        QCOMPARE(form.palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(form.autoFillBackground());
        QCOMPARE(form.folderFrame()->palette().color(QPalette::Window), QColor(Qt::white));
        for (QPushButton* b : {form.createButton(), form.helpButton(), form.browseButton()}) {
            QCOMPARE(b->palette().color(QPalette::Button), QColor(Qt::white));
            QCOMPARE(b->palette().color(QPalette::ButtonText), app.color(QPalette::ButtonText));
        }
        for (QWidget* w :
             {static_cast<QWidget*>(form.folderEdit()), static_cast<QWidget*>(form.templateList()),
              static_cast<QWidget*>(form.preview())}) {
            QCOMPARE(w->palette().color(QPalette::Base), app.color(QPalette::Base));
            QCOMPARE(w->palette().color(QPalette::Text), app.color(QPalette::Text));
        }
        // The preview paints its background in the Base role and draws a plain box one pixel wide
        // around it.
        QCOMPARE(form.preview()->backgroundRole(), QPalette::Base);
        QCOMPARE(form.preview()->frameShape(), QFrame::Box);
        QCOMPARE(form.preview()->frameShadow(), QFrame::Plain);
        QCOMPARE(form.preview()->lineWidth(), 1);
    }

    // Tab moves the focus in the stored order, starting from the list; the frame takes none.
    void tabOrder() {
        AppFixture f;
        TestWindow form(f.services());
        QVERIFY(form.start());
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // The list must hold the focus as soon as the window is active, before any key is pressed.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.templateList()));

        QStringList order{QApplication::focusWidget()->objectName()};
        // Six Tabs from the list visit the five other focusable controls and come back to it, so
        // the recorded order holds seven names with the list at both ends.
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(order, (QStringList{"templateList", "createButton", "preview", "helpButton",
                                     "folderEdit", "browseButton", "templateList"}));
        QStringList back;
        // Six Shift+Tabs walk the ring backwards; prepending each name rebuilds the forward order,
        // which must equal the first six names of the forward walk.
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            back.prepend(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(back, order.mid(0, 6));
        QCOMPARE(form.folderFrame()->focusPolicy(), Qt::NoFocus);
    }

    void everyControlIsDescribed() {
        AppFixture f;
        TestWindow form(f.services());
        // The window and the seven controls of the geometry table each need both an accessible
        // name and a description; the name passed to QVERIFY2 tells which one failed.
        for (const char* name : {"MainWindow", "helpButton", "folderFrame", "folderEdit",
                                 "browseButton", "preview", "createButton", "templateList"}) {
            QWidget* w = control(form, QLatin1String(name));
            QVERIFY2(w, name);
            QVERIFY2(!w->accessibleName().isEmpty(), name);
            QVERIFY2(!w->accessibleDescription().isEmpty(), name);
        }
    }

    // "Help" shows the same message every time and changes nothing.
    void help() {
        AppFixture f;
        TestWindow form(f.services());
        QVERIFY(form.start());
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Messages that start-up may have recorded are dropped, so the count below covers the
        // three help requests alone.
        f.dialogs.messages.clear();
        // A typed folder, the settings and the files of the application folder are captured so the
        // checks afterwards can show that help changed none of them.
        form.folderEdit()->setText(QStringLiteral("/somewhere/typed"));
        const QMap<QString, QString> settingsBefore = settings_.contents();
        const QMap<QString, QByteArray> appBefore = snapshot(f.appDir.path());

        // Three routes to the same help: a real mouse click, a click in code and a direct call on
        // the sample creator; each must add exactly one message.
        QTest::mouseClick(form.helpButton(), Qt::LeftButton);
        form.helpButton()->click();
        form.sampleCreator().showHelp();

        QCOMPARE(f.dialogs.messages.size(), std::size_t(3));
        for (const RecordedMessage& m : f.dialogs.messages) {
            QCOMPARE(m.text,
                     QStringLiteral("Templates are made in PowerPoint 2007.\r\n\r\nFor best "
                                    "compatibility result, you should have Powerpoint "
                                    "2007 or later installed."));
            QCOMPARE(m.caption, Title);
            QCOMPARE(m.icon, platform::MessageIcon::None);
        }
        QCOMPARE(form.folderEdit()->text(), QStringLiteral("/somewhere/typed"));
        QCOMPARE(settings_.contents(), settingsBefore);
        QCOMPARE(snapshot(f.appDir.path()), appBefore);
        // No busy cursor may be left behind, and nothing may be opened on the desktop.
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(f.desktop.openedFiles.isEmpty() && f.desktop.openedUrls.isEmpty());
        QVERIFY(!form.ended() && form.isVisible());
    }

    void helpThatCannotBeShownIsReportedAt100() {
        AppFixture f;
        FailingMessages dialogs;
        // The window gets the failing dialogs in place of the fixture's recorder; its draw returns
        // 0.5 and the temporary-folder lookup returns nothing.
        TestWindow form(TestWindow::Services{f.desktop, dialogs, f.plainStore, f.skin,
                                             [] { return 0.5; }, f.appDir.path(),
                                             [] { return std::optional<QString>(); }, &f.errors});
        form.sampleCreator().showHelp();
        // Exactly one error is recorded, labelled with the help step that shows the message.
        QCOMPARE(f.errorLabels(), QList<int>{label(HelpStep::ShowMessage)});
        // The last message is the error report, since the failed help message was recorded before
        // it threw; the report begins with the thrown text and then where it happened.
        QVERIFY(dialogs.messages.back().text.startsWith(QStringLiteral(
            "Out of memory\r\nin Quorvane2021/08/31.Form1.PushButton2_Click at line 100\r\r")));
    }
};

// Supplies main, creating the application object the widgets need and running every private slot,
// each _data slot feeding the test of the same name.
QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
