// Once filled, the template list keeps a selected row whatever the user does, so the preview and
// the create always agree.

#include "app/ThumbnailView.h"
#include "app/fixtures/AppFixture.h"
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

// Each data row tries one gesture that could drop or toggle the selection; after it, the row
// chosen by click must still be the only selected one and the preview must be unchanged.
class ListSelectionTest : public QObject {
    Q_OBJECT

    SettingsSandbox settings_;

private slots:
    void initTestCase() { QVERIFY(settings_.start()); }

    void keepsASelectedRow_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("rows"); // templates in the store
        QTest::newRow("ctrl+click on the selected row") << "ctrl+click" << 16;
        QTest::newRow("click beside the column") << "beside" << 16;
        QTest::newRow("click below the rows") << "below" << 3;
        QTest::newRow("ctrl+space") << "ctrl+space" << 16;
        QTest::newRow("selection cleared") << "clear" << 16;
    }
    void keepsASelectedRow() {
        QFETCH(QString, action);
        QFETCH(int, rows);

        // The embedded records are cut to the row count; with 3 rows there is empty space below
        // the last one for the "below" click.
        std::vector<TemplateRecord> records = TemplateStore::embeddedRecords();
        records.resize(static_cast<std::size_t>(rows));
        WindowFixture f(records);
        TestWindow form(f.services());
        form.runStartUp();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        QTreeView* list = form.templateList();
        QWidget* viewport = list->viewport();
        // The third row is chosen when there are at least three, else the first; chosen counts
        // from one, so the model index is chosen - 1, and the same number names the expected file
        // below.
        const int chosen = rows >= 3 ? 3 : 1;
        const QModelIndex item = list->model()->index(chosen - 1, 0);
        // Scrolling first puts the row's rectangle inside the viewport, so the click lands on it.
        list->scrollTo(item);
        QTest::mouseClick(viewport, Qt::LeftButton, {}, list->visualRect(item).center());
        QCOMPARE(list->selectionModel()->selectedRows(), QModelIndexList{item});
        // The picture shown for the chosen row; after the gesture it must be the very same image.
        const QImage shown = form.preview()->picture();

        const QRect rowRect = list->visualRect(item);
        if (action == QLatin1String("ctrl+click")) {
            QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, rowRect.center());
        } else if (action == QLatin1String("beside")) {
            // A point 20 pixels past the right edge of the first column, on the chosen row's line;
            // the QVERIFY makes sure it still falls inside the viewport.
            const int besideColumn =
                list->header()->sectionViewportPosition(0) + list->columnWidth(0) + 20;
            QVERIFY(besideColumn < viewport->width());
            QTest::mouseClick(viewport, Qt::LeftButton, {},
                              QPoint(besideColumn, rowRect.center().y()));
        } else if (action == QLatin1String("below")) {
            const QRect last = list->visualRect(list->model()->index(rows - 1, 0));
            // Ten pixels below the last row, which only fits when there are few rows; the QVERIFY
            // fails the row instead of clicking somewhere else.
            QVERIFY(last.bottom() + 10 < viewport->height());
            QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(40, last.bottom() + 10));
        } else if (action == QLatin1String("ctrl+space")) {
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
        } else {
            // Clearing the selection in code must also leave the row selected.
            list->clearSelection();
        }

        QCOMPARE(list->selectionModel()->selectedRows(), QModelIndexList{item});
        QCOMPARE(form.preview()->picture(), shown);

        // The create writes the row shown, with no error.
        QTemporaryDir out;
        form.folderEdit()->setText(out.path());
        form.createPresentation();
        // The create finishes later; QTRY_VERIFY keeps the event loop running until isCreating
        // turns false.
        QTRY_VERIFY(!form.isCreating());
        QVERIFY(f.dialogs.messages.empty());
        // The folder as typed, joined with the system's own separator.
        const QString written = out.path() + QDir::separator() + f.store.fileName(chosen);
        QVERIFY(QFileInfo(written).isFile());
        // The written file must also be the only one opened on the desktop.
        QCOMPARE(f.desktop.openedFiles, QStringList{written});
    }
};

QTEST_MAIN(ListSelectionTest)
#include "tst_listselection.moc"
