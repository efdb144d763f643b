// The keyboard habits of desktop programs in the window: Return or Enter on a list row or a
// focused push button, and a double-click on a row, do what a click on the button would; F1 shows
// the Help message; Ctrl+Q closes the window. The captions stay without mnemonics.

#include "app/fixtures/AppFixture.h"
#include "common/Texts.h"
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

class KeyboardTest : public QObject {
    Q_OBJECT

    SettingsSandbox settings_;

private slots:
    void initTestCase() { QVERIFY(settings_.start()); }

    void keysDoWhatTheButtonsDo_data() {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<QString>("message"); // the message the gesture leads to

        // The fixture's destination folder does not exist: the create command answers with the
        // missing-folder message, which shows it ran.
        const QString created = missingFolderText();
        QTest::newRow("Return on a row") << "list Return" << created;
        QTest::newRow("Enter on a row") << "list Enter" << created;
        QTest::newRow("double-click on a row") << "list double-click" << created;
        QTest::newRow("Return on the create button") << "createButton Return" << created;
        QTest::newRow("Enter on the Help button") << "helpButton Enter" << helpText();
        QTest::newRow("F1 anywhere") << "folderEdit F1" << helpText();
    }
    void keysDoWhatTheButtonsDo() {
        QFETCH(QString, gesture);
        QFETCH(QString, message);

        AppFixture f;
        TestWindow form(f.services());
        QVERIFY(form.start());
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));

        const QStringList words = gesture.split(QLatin1Char(' '));
        QWidget* target = words[0] == QLatin1String("list") ? form.templateList()
                                                            : form.findChild<QWidget*>(words[0]);
        QVERIFY(target);
        target->setFocus();
        QTreeView* list = form.templateList();
        const QRect row = list->visualRect(list->model()->index(0, 0));
        if (words[1] == QLatin1String("double-click")) {
            // As the window system delivers one: a click, then the second press as a double-click.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
        } else if (words[1] == QLatin1String("Return"))
            QTest::keyClick(target, Qt::Key_Return);
        else if (words[1] == QLatin1String("Enter"))
            QTest::keyClick(target, Qt::Key_Enter, Qt::KeypadModifier);
        else
            QTest::keyClick(target, Qt::Key_F1);

        QTRY_COMPARE(f.dialogs.messages.size(), size_t(1));
        QCOMPARE(f.dialogs.messages.front().text, message);
    }

    void ctrlQClosesTheWindow() {
        AppFixture f;
        TestWindow form(f.services());
        QVERIFY(form.start());
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(form.templateList(), Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(!form.isVisible());
    }

    void captionsHaveNoMnemonics() {
        AppFixture f;
        TestWindow form(f.services());
        for (QPushButton* button : {form.createButton(), form.helpButton(), form.browseButton()})
            QVERIFY2(!button->text().contains(QLatin1Char('&')), qPrintable(button->text()));
    }
};

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
