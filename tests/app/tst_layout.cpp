// The main window as laid out: every control's place and size, captions, fonts, colours, tab
// order, accessible names, and the "Help" button's message.

#include "app/AppInfo.h"
#include "common/Failure.h"
#include "app/PictureBox.h"
#include "app/fixtures/AppFixture.h"
#include "folder/Settings.h"
#include <QApplication>
#include <QDirIterator>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

const QString Title = QStringLiteral("Quorvane Talsive Grendol Moquet Ossely");

QWidget* control(Form1& form, const QString& name) {
    return name == QLatin1String("Form1") ? &form : form.findChild<QWidget*>(name);
}

// Dialogs whose plain messages fail, as a message box that cannot be shown would.
class FailingMessages : public RecordingDialogs {
public:
    void message(QWidget* owner, const QString& text, const QString& caption,
                 platform::MessageIcon icon) override {
        RecordingDialogs::message(owner, text, caption, icon);
        if (caption != QLatin1String("Application Error"))
            throw Failure(QStringLiteral("Out of memory"));
    }
};

// Every file under a folder with its contents, to show that nothing was written.
QMap<QString, QByteArray> snapshot(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        files.insert(file.fileName(),
                     file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?"));
    }
    return files;
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT

    QTemporaryDir settingsDir_;

private slots:
    void initTestCase() { isolateSettings(settingsDir_); }

    // Positions and sizes in twips, relative to the container, 15 twips to a pixel.
    void geometry_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QRect>("twips");

        QTest::newRow("PushButton2") << "PushButton2"
                                     << "Form1" << QRect(120, 120, 8280, 405);
        QTest::newRow("Frame1") << "Frame1"
                                << "Form1" << QRect(120, 8760, 8280, 795);
        QTest::newRow("Text1") << "Text1"
                               << "Frame1" << QRect(240, 300, 7140, 345);
        QTest::newRow("PushButton7") << "PushButton7"
                                     << "Frame1" << QRect(7440, 300, 600, 345);
        QTest::newRow("Picture1") << "Picture1"
                                  << "Form1" << QRect(120, 2550, 8280, 6135);
        QTest::newRow("PushButton1") << "PushButton1"
                                     << "Form1" << QRect(120, 9675, 8280, 405);
        QTest::newRow("ListView1") << "ListView1"
                                   << "Form1" << QRect(120, 630, 8280, 1815);
    }
    void geometry() {
        QFETCH(QString, name);
        QFETCH(QString, container);
        QFETCH(QRect, twips);

        AppFixture f;
        Form1 form(f.services());
        form.Form_Load();
        QWidget* w = control(form, name);
        QVERIFY(w);
        QCOMPARE(w->parentWidget(), control(form, container));
        QCOMPARE(w->geometry(), QRect(twips.left() / 15, twips.top() / 15, twips.width() / 15,
                                      twips.height() / 15));
        QVERIFY(w->isVisibleTo(&form));
    }

    void windowHasAFixedClientArea() {
        AppFixture f;
        Form1 form(f.services());
        QVERIFY(form.start());
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.size(), QSize(568, 680));
        QCOMPARE(form.minimumSize(), QSize(568, 680));
        QCOMPARE(form.maximumSize(), QSize(568, 680));
        form.resize(800, 800);
        QCOMPARE(form.size(), QSize(568, 680));

        const Qt::WindowFlags flags = form.windowFlags();
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);

        form.showMinimized();
        form.showNormal();
        QCOMPARE(form.size(), QSize(568, 680));
        QCOMPARE(form.PushButton1->geometry(), QRect(8, 645, 552, 27));
    }

    void captionsAndFonts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<qreal>("points");

        QTest::newRow("Form1") << "Form1" << QString() << 9.0;
        QTest::newRow("PushButton2") << "PushButton2"
                                     << "Help" << 11.25;
        QTest::newRow("Frame1") << "Frame1"
                                << "Save Presentations To This Folder" << 9.0;
        QTest::newRow("Text1") << "Text1" << QString() << 9.0;
        QTest::newRow("PushButton7") << "PushButton7"
                                     << "..." << 11.25;
        QTest::newRow("PushButton1") << "PushButton1"
                                     << "Start Creating Sample Presentation" << 11.25;
        QTest::newRow("ListView1") << "ListView1" << QString() << 9.0;
    }
    void captionsAndFonts() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(qreal, points);

        AppFixture f;
        Form1 form(f.services());
        QWidget* w = control(form, name);
        QVERIFY(w);
        QCOMPARE(w->font().family(), QStringLiteral("Arial"));
        QCOMPARE(w->font().pointSizeF(), points);
        QCOMPARE(w->font().weight(), QFont::Bold);
        QVERIFY(!w->font().italic() && !w->font().underline() && !w->font().strikeOut());
        if (auto* button = qobject_cast<QPushButton*>(w))
            QCOMPARE(button->text(), caption);
        if (auto* frame = qobject_cast<QGroupBox*>(w))
            QCOMPARE(frame->title(), caption);
        if (auto* text = qobject_cast<QLineEdit*>(w))
            QCOMPARE(text->text(), QString()); // filled only at start-up
    }

    void colours() {
        AppFixture f;
        Form1 form(f.services());
        const QPalette app = QApplication::palette();
        QCOMPARE(form.palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(form.autoFillBackground());
        QCOMPARE(form.Frame1->palette().color(QPalette::Window), QColor(Qt::white));
        for (QPushButton* b : {form.PushButton1, form.PushButton2, form.PushButton7}) {
            QCOMPARE(b->palette().color(QPalette::Button), QColor(Qt::white));
            QCOMPARE(b->palette().color(QPalette::ButtonText), app.color(QPalette::ButtonText));
        }
        for (QWidget* w : {static_cast<QWidget*>(form.Text1), static_cast<QWidget*>(form.ListView1),
                           static_cast<QWidget*>(form.Picture1)}) {
            QCOMPARE(w->palette().color(QPalette::Base), app.color(QPalette::Base));
            QCOMPARE(w->palette().color(QPalette::Text), app.color(QPalette::Text));
        }
        QCOMPARE(form.Picture1->backgroundRole(), QPalette::Base);
        QCOMPARE(form.Picture1->frameShape(), QFrame::Box);
        QCOMPARE(form.Picture1->frameShadow(), QFrame::Plain);
        QCOMPARE(form.Picture1->lineWidth(), 1);
    }

    // Tab moves the focus in the stored order, starting from the list; the frame takes none.
    void tabOrder() {
        AppFixture f;
        Form1 form(f.services());
        QVERIFY(form.start());
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.ListView1));

        QStringList order{QApplication::focusWidget()->objectName()};
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(order, (QStringList{"ListView1", "PushButton1", "Picture1", "PushButton2", "Text1",
                                     "PushButton7", "ListView1"}));
        QStringList back;
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            back.prepend(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(back, order.mid(0, 6));
        QCOMPARE(form.Frame1->focusPolicy(), Qt::NoFocus);
    }

    void everyControlIsDescribed() {
        AppFixture f;
        Form1 form(f.services());
        for (const char* name : {"Form1", "PushButton2", "Frame1", "Text1", "PushButton7",
                                 "Picture1", "PushButton1", "ListView1"}) {
            QWidget* w = control(form, QLatin1String(name));
            QVERIFY2(w, name);
            QVERIFY2(!w->accessibleName().isEmpty(), name);
            QVERIFY2(!w->accessibleDescription().isEmpty(), name);
        }
    }

    // "Help" shows the same message every time and changes nothing.
    void help() {
        AppFixture f;
        Form1 form(f.services());
        QVERIFY(form.start());
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        f.dialogs.messages.clear();
        form.Text1->setText(QStringLiteral("/somewhere/typed"));
        const QMap<QString, QByteArray> settingsBefore = snapshot(settingsDir_.path());
        const QMap<QString, QByteArray> appBefore = snapshot(f.appDir.path());
        const int pointer = form.mousePointer();

        QTest::mouseClick(form.PushButton2, Qt::LeftButton);
        form.PushButton2->click();
        form.PushButton2_Click();

        QCOMPARE(f.dialogs.messages.size(), std::size_t(3));
        for (const RecordedMessage& m : f.dialogs.messages) {
            QCOMPARE(m.text,
                     QStringLiteral("Templates are made in PowerPoint 2007.\r\n\r\nFor best "
                                    "compatibility result, you should have Powerpoint "
                                    "2007 or later installed."));
            QCOMPARE(m.caption, Title);
            QCOMPARE(m.icon, platform::MessageIcon::None);
        }
        QCOMPARE(form.Text1->text(), QStringLiteral("/somewhere/typed"));
        QCOMPARE(snapshot(settingsDir_.path()), settingsBefore);
        QCOMPARE(snapshot(f.appDir.path()), appBefore);
        QCOMPARE(form.mousePointer(), pointer);
        QVERIFY(f.desktop.openedFiles.isEmpty() && f.desktop.openedUrls.isEmpty());
        QVERIFY(!form.ended() && form.isVisible());
    }

    void helpThatCannotBeShownIsReportedAt100() {
        AppFixture f;
        FailingMessages dialogs;
        Form1 form(Form1Services{f.desktop, dialogs, f.plainStore, f.skin, [] { return 0.5; },
                                 f.appDir.path(), [] { return std::optional<QString>(); }});
        form.PushButton2_Click();
        QCOMPARE(dialogs.errorLabels(), QList<int>{100});
        QVERIFY(dialogs.messages.back().text.startsWith(QStringLiteral(
            "Out of memory\r\nin Quorvane2021/08/31.Form1.PushButton2_Click at line 100\r\r")));
    }
};

QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
