// The window's captions stay readable under any colour scheme, with and without the sample skin:
// each is checked in the rendered widget, its text against the background it is drawn on.

#include "app/ThumbnailView.h"
#include "app/fixtures/AppFixture.h"
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTreeView>

namespace {

// QPalette(QColor) derives every role from one button colour; the roles set next replace the
// derived ones that captions and backgrounds are drawn in.
QPalette darkScheme() {
    // The colours of a typical dark scheme (qt6ct's "darker", KDE's Breeze Dark are alike).
    QPalette p(QColor(0x30, 0x30, 0x30));
    p.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    p.setColor(QPalette::WindowText, QColor(0xf0, 0xf0, 0xf0));
    p.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
    p.setColor(QPalette::AlternateBase, QColor(0x2c, 0x2c, 0x2c));
    p.setColor(QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
    p.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
    p.setColor(QPalette::ButtonText, QColor(0xf0, 0xf0, 0xf0));
    p.setColor(QPalette::Highlight, QColor(0x30, 0x60, 0xa0));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

// Relative luminance as WCAG defines it: each channel is made linear (the bend at 0.03928), then
// weighted by how bright the eye sees it, so black gives 0 and white 1.
double luminance(QRgb c) {
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

// WCAG contrast ratio, the same whichever colour comes first: from 1 for equal colours up to (1 +
// 0.05) / (0 + 0.05) = 21 for white against black.
double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What read finds in a captured area; bestContrast stays 1 when every pixel has the background's
// colour.
struct Reading {
    QRgb background = 0;
    int textPixels = 0; // pixels that stand out from the background enough to be read
    double bestContrast = 1;
};

// The most common colour of the area is its background; the text is whatever stands out from it.
Reading read(const QImage& shot) {
    // Pixels are counted by colour, so the background is the colour covering the most pixels, not
    // the colour at any fixed spot.
    QHash<QRgb, int> counts;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            ++counts[shot.pixel(x, y) | 0xff000000];
    Reading r;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            most = it.value(), r.background = it.key();
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double c = contrast(it.key(), r.background);
        r.bestContrast = std::max(r.bestContrast, c);
        // 3.0 is the lowest contrast WCAG asks of large text; faint anti-aliased edges below it
        // are not counted as text.
        if (c >= 3.0)
            r.textPixels += it.value();
    }
    return r;
}

// The area of a control where its caption is drawn, inside any border.
QImage captionArea(MainWindow& form, const QString& control) {
    // Only the title's rectangle as the style lays it out, so the frame's line and the field
    // inside it stay out of the shot.
    if (control == QLatin1String("frame caption")) {
        QGroupBox* frame = form.folderFrame();
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        option.lineWidth = 1;
        const QRect label = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, frame);
        return frame->grab(label).toImage();
    }
    if (control == QLatin1String("list header"))
        return form.templateList()->header()->grab().toImage();
    if (control.startsWith(QLatin1String("list row"))) {
        QTreeView* list = form.templateList();
        // Row 0 stands for the selected row and row 1 for an unselected one.
        const int row = control.endsWith(QLatin1String("selected")) ? 0 : 1;
        // Shrunk a little on each side so the row's edges stay out of the shot.
        const QRect rect = list->visualRect(list->model()->index(row, 0)).adjusted(2, 1, -2, -1);
        return list->viewport()->grab(rect).toImage();
    }
    // Any other control is looked up by its object name; a name matching no child stops the test
    // at Q_ASSERT in debug builds.
    QWidget* w = form.findChild<QWidget*>(control);
    Q_ASSERT(w);
    // Four pixels trimmed from each side keep the border out, so the control's face is the most
    // common colour.
    return w->grab(w->rect().adjusted(4, 4, -4, -4)).toImage();
}

} // namespace

class ColoursTest : public QObject {
    Q_OBJECT

    SettingsSandbox settings_;
    // The palette before any test; restored after each one, so a dark scheme set by one row does
    // not carry into the next.
    QPalette original_;

private slots:
    void initTestCase() {
        QVERIFY(settings_.start());
        original_ = QApplication::palette();
    }
    // Runs after every row, including a row that failed part way.
    void cleanup() { QApplication::setPalette(original_); }

    void captionsCanBeRead_data() {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<bool>("skinned");
        QTest::addColumn<QString>("control");
        // Two schemes times with and without skin times these 8 controls gives 32 rows.
        const QStringList controls{"helpButton",    "createButton",     "browseButton",
                                   "frame caption", "folderEdit",       "list header",
                                   "list row",      "list row selected"};
        for (const QString& scheme : {QStringLiteral("light"), QStringLiteral("dark")})
            for (bool skinned : {false, true})
                for (const QString& control : controls)
                    QTest::addRow("%s%s: %s", qPrintable(scheme), skinned ? ", skin" : "",
                                  qPrintable(control))
                        << scheme << skinned << control;
    }
    void captionsCanBeRead() {
        QFETCH(QString, scheme);
        QFETCH(bool, skinned);
        QFETCH(QString, control);
        if (scheme == QLatin1String("dark"))
            QApplication::setPalette(darkScheme());

        // The fixture writes the skin beside the executable, where start-up looks for it.
        AppFixture f;
        StyleSheetSkin skin;
        if (skinned)
            QVERIFY(f.place(QStringLiteral("resources/skins/o.cjs"), QStringLiteral("x/o.cjs")));
        // The real style-sheet skin takes the recording one's place, so the skin's colours are
        // actually drawn.
        TestWindow::Services s = f.services();
        TestWindow form(
            {s.desktop, s.dialogs, s.store, skin, s.draw, s.applicationFolder, s.tempFolder});
        form.runStartUp();
        QVERIFY(f.dialogs.messages.empty());
        // Gives the field text to read; empty, it would have no caption at all.
        form.folderEdit()->setText(QStringLiteral("/home/user/Presentations"));
        form.show();
        // The window is grabbed only once it is shown and exposed, so style and palette have been
        // applied to the pixels.
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        // For example, dark text of luminance 0.02 on a white background gives contrast 1.05 /
        // 0.07 = 15, which passes both limits.
        const Reading r = read(captionArea(form, control));
        const QString seen = QStringLiteral("background %1, best contrast %2, %3 text pixels")
                                 .arg(QColor(r.background).name())
                                 .arg(r.bestContrast, 0, 'f', 2)
                                 .arg(r.textPixels);
        // The selected row is drawn in the desktop's highlight colours; they get the contrast asked
        // of large text and controls, ours that of body text.
        const double wanted = control == QLatin1String("list row selected") ? 3.0 : 4.5;
        // seen goes into the failure message, so a failing row shows the measured background and
        // contrast.
        QVERIFY2(r.bestContrast >= wanted, qPrintable(seen));
        // The browse button's caption is three dots.
        QVERIFY2(r.textPixels >= 6, qPrintable(seen));
    }

    // The window keeps its designed look under a dark scheme: white with dark text, each
    // background role with its text role.
    void designedLookUnderADarkScheme_data() {
        // The two roles are stored as ints and turned back into QPalette::ColorRole before they
        // are read.
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("background");
        QTest::addColumn<int>("text");
        QTest::newRow("window") << "MainWindow" << int(QPalette::Window)
                                << int(QPalette::WindowText);
        // The frame's caption is checked in the Text role against the Window background.
        QTest::newRow("frame") << "folderFrame" << int(QPalette::Window) << int(QPalette::Text);
        QTest::newRow("help") << "helpButton" << int(QPalette::Button) << int(QPalette::ButtonText);
        QTest::newRow("create") << "createButton" << int(QPalette::Button)
                                << int(QPalette::ButtonText);
        QTest::newRow("browse") << "browseButton" << int(QPalette::Button)
                                << int(QPalette::ButtonText);
        QTest::newRow("field") << "folderEdit" << int(QPalette::Base) << int(QPalette::Text);
        QTest::newRow("list") << "templateList" << int(QPalette::Base) << int(QPalette::Text);
        QTest::newRow("preview") << "preview" << int(QPalette::Base) << int(QPalette::Text);
    }
    void designedLookUnderADarkScheme() {
        QFETCH(QString, control);
        QFETCH(int, background);
        QFETCH(int, text);
        // Set before the window is built, so the window must override the dark scheme itself
        // rather than merely start out with it.
        QApplication::setPalette(darkScheme());
        AppFixture f;
        TestWindow form(f.services());
        form.runStartUp();
        QWidget* w =
            control == QLatin1String("MainWindow") ? &form : form.findChild<QWidget*>(control);
        QVERIFY(w);
        // Exactly white and black whatever the desktop's scheme says.
        QCOMPARE(w->palette().color(QPalette::ColorRole(background)), QColor(Qt::white));
        QCOMPARE(w->palette().color(QPalette::ColorRole(text)), QColor(Qt::black));
    }
};

QTEST_MAIN(ColoursTest)
#include "tst_colours.moc"
