#include "app/ThumbnailView.h"
#include "catalogue/DisplayName.h"
#include "common/Failure.h"
#include "common/Texts.h"
#include "control/SampleCreator.h"
#include "support/SettingsSandbox.h"
#include "support/WindowFixture.h"
#include <QHeaderView>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTreeView>
#include <memory>

namespace {

// A store whose file name lookup fails for one entry, as a broken image tag would.
class FailingNameStore : public TemplateStore {
public:
    explicit FailingNameStore(int failing)
        : failing_(failing) {}
    QString fileName(int index) const override {
        if (index == failing_)
            throw Failure(QStringLiteral("Name lookup failed"));
        return TemplateStore::fileName(index);
    }

private:
    int failing_;
};

// A window over a store of the test's choosing, with the fixture's recorders.
struct Window {
    WindowFixture fixture;
    std::unique_ptr<TestWindow> form;

    explicit Window(const TemplateStore* store = nullptr) {
        form = std::make_unique<TestWindow>(
            store ? TestWindow::Services{fixture.desktop, fixture.dialogs, *store, fixture.skin,
                                         [] { return 0.5; }, fixture.appDir.path(),
                                         [] { return std::optional<QString>(); }, &fixture.errors}
                  : fixture.services());
        form->runStartUp();
    }
    QTreeView* list() const { return form->templateList(); }
    QModelIndex row(int k) const { return list()->model()->index(k - 1, 0); }
    QStringList rows() const {
        QStringList texts;
        for (int k = 1; k <= list()->model()->rowCount(); ++k)
            texts << row(k).data().toString();
        return texts;
    }
    int selectedRow() const {
        const QModelIndexList selected = list()->selectionModel()->selectedRows();
        return selected.size() == 1 ? selected.first().row() + 1 : 0;
    }
    bool show() {
        form->show();
        return QTest::qWaitForWindowExposed(form.get());
    }
    void clickRow(int k) {
        list()->scrollTo(row(k));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                          list()->visualRect(row(k)).center());
    }
};

QStringList displayNames(const TemplateStore& store, int leftOut = 0) {
    QStringList names;
    for (int k = 1; k <= store.count(); ++k)
        if (k != leftOut)
            names << displayName(store.fileName(k));
    return names;
}

} // namespace

class TestCatalogueList : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void fillListsEveryEntryInStoreOrder();
    void rowsAreNeitherSortedNorEdited();
    void clickedRowIsPreviewedUnscaled_data();
    void clickedRowIsPreviewedUnscaled();
    void previewFollowsKeyboardSelection();
    void emptyStoreGivesHeaderOnly();
    void failingRowIsLeftOut_data();
    void failingRowIsLeftOut();
    void failingThumbnailIsReportedAndStartUpGoesOn();

private:
    SettingsSandbox settings_;
};

void TestCatalogueList::initTestCase() {
    QVERIFY(settings_.start());
}

void TestCatalogueList::fillListsEveryEntryInStoreOrder() {
    Window w;
    QCOMPARE(w.fixture.dialogs.messages.size(), size_t(0));

    QCOMPARE(w.list()->model()->columnCount(), 1);
    QVERIFY(!w.list()->isHeaderHidden());
    QCOMPARE(w.list()->model()->headerData(0, Qt::Horizontal), QStringLiteral("Presentations"));
    QCOMPARE(w.list()->header()->sectionSize(0), 466); // 7000 twips

    const QStringList rows = w.rows();
    QCOMPARE(rows.size(), 16);
    QCOMPARE(rows, displayNames(w.fixture.store));
    QCOMPARE(rows.first(), QStringLiteral("Big Business (2007)"));
    QCOMPARE(rows.at(12), QStringLiteral("Risk (2003)"));
    QCOMPARE(rows.last(), QStringLiteral("Weathered Book (2003)"));
    for (int k = 1; k <= w.list()->model()->rowCount(); ++k)
        QVERIFY(w.row(k).data(Qt::DecorationRole).isNull());

    // Row 1 is selected and previewed; only its thumbnail was decoded at start-up.
    QCOMPARE(w.selectedRow(), 1);
    QCOMPARE(w.list()->currentIndex(), w.row(1));
    QCOMPARE(w.form->preview()->picture().cacheKey(), w.fixture.store.thumbnail(1).cacheKey());
    QCOMPARE(w.fixture.store.decodedThumbnails(), 1);
}

void TestCatalogueList::rowsAreNeitherSortedNorEdited() {
    Window w;
    QVERIFY(w.show());
    const QStringList before = w.rows();

    // A click on the header does not re-order the rows.
    QHeaderView* header = w.list()->header();
    const QPoint onHeader(header->sectionViewportPosition(0) + 10, header->height() / 2);
    for (int click = 0; click < 2; ++click) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, onHeader);
        QCOMPARE(w.rows(), before);
    }

    // Neither a request to edit nor the edit key opens an editor on a row.
    const QModelIndex item = w.row(3);
    QTest::ignoreMessage(QtWarningMsg, "edit: editing failed");
    w.list()->edit(item);
    w.list()->setFocus();
    w.list()->setCurrentIndex(item);
    QTest::keyClick(w.list(), Qt::Key_F2);
    w.clickRow(3);
    QTest::mouseDClick(w.list()->viewport(), Qt::LeftButton, {},
                       w.list()->visualRect(item).center());
    QVERIFY(w.list()->findChildren<QLineEdit*>().isEmpty());
    QCOMPARE(w.rows(), before);
}

void TestCatalogueList::clickedRowIsPreviewedUnscaled_data() {
    QTest::addColumn<int>("row");
    QTest::newRow("larger than the box (960x720)") << 13;
    QTest::newRow("shorter than the box (550x309)") << 4;
    QTest::newRow("first row again") << 1;
}

// The preview draws the picture at its own size from the top-left corner inside the 1 px frame,
// cut off at the box's edges; the box keeps its size.
void TestCatalogueList::clickedRowIsPreviewedUnscaled() {
    QFETCH(int, row);
    Window w;
    QVERIFY(w.show());
    ThumbnailView* box = w.form->preview();
    const QRect boxGeometry = box->geometry();
    w.clickRow(row == 1 ? 13 : 1); // start from some other picture

    w.clickRow(row);
    QCOMPARE(w.selectedRow(), row);
    const QImage thumbnail = w.fixture.store.thumbnail(row);
    QCOMPARE(box->picture().cacheKey(), thumbnail.cacheKey());
    QCOMPARE(box->geometry(), boxGeometry);

    const QRect inside = box->contentsRect();
    QCOMPARE(inside, box->rect().adjusted(1, 1, -1, -1));
    const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect visible =
        QRect(QPoint(0, 0), thumbnail.size()).intersected(QRect(QPoint(0, 0), inside.size()));
    QCOMPARE(shown.copy(visible.translated(inside.topLeft())),
             thumbnail.copy(visible).convertToFormat(QImage::Format_RGB32));
    if (thumbnail.height() < inside.height()) {
        // Below a short picture the box shows its background, not a stretched picture.
        const QRgb background = box->palette().color(QPalette::Base).rgb();
        for (int x = inside.left(); x < inside.left() + visible.width(); x += 50)
            QCOMPARE(shown.pixel(x, inside.top() + thumbnail.height()), background);
    }

    // Clicking the same row again shows the same picture without decoding it again.
    const int decoded = w.fixture.store.decodedThumbnails();
    w.clickRow(row);
    QCOMPARE(box->picture().cacheKey(), thumbnail.cacheKey());
    QCOMPARE(w.fixture.store.decodedThumbnails(), decoded);
    QCOMPARE(w.fixture.dialogs.messages.size(), size_t(0));
}

// The preview shows the selected row's thumbnail also when the selection moves by keyboard.
void TestCatalogueList::previewFollowsKeyboardSelection() {
    Window w;
    QVERIFY(w.show());
    w.list()->setFocus();
    const TemplateStore& store = w.fixture.store;

    QTest::keyClick(w.list(), Qt::Key_Down);
    QCOMPARE(w.selectedRow(), 2);
    QCOMPARE(w.form->preview()->picture().cacheKey(), store.thumbnail(2).cacheKey());

    QTest::keyClick(w.list(), Qt::Key_End);
    QCOMPARE(w.selectedRow(), 16);
    QCOMPARE(w.form->preview()->picture().cacheKey(), store.thumbnail(16).cacheKey());

    QTest::keyClick(w.list(), Qt::Key_Up);
    QTest::keyClick(w.list(), Qt::Key_Up);
    QTest::keyClick(w.list(), Qt::Key_Up);
    QCOMPARE(w.selectedRow(), 13);
    QCOMPARE(w.form->preview()->picture().size(), QSize(960, 720));
    QCOMPARE(w.form->preview()->picture().cacheKey(), store.thumbnail(13).cacheKey());
    // Rows passed over on the way were decoded on demand; the rest were not.
    QCOMPARE(store.decodedThumbnails(), 6);
}

void TestCatalogueList::emptyStoreGivesHeaderOnly() {
    const TemplateStore empty(std::vector<TemplateRecord>{});
    Window w(&empty);
    QCOMPARE(w.fixture.dialogs.messages.size(), size_t(0));
    QCOMPARE(w.list()->model()->headerData(0, Qt::Horizontal), QStringLiteral("Presentations"));
    QCOMPARE(w.list()->header()->sectionSize(0), 466);
    QCOMPARE(w.list()->model()->rowCount(), 0);
    QVERIFY(w.form->preview()->picture().isNull());

    w.form->sampleCreator().showSelectedPreview();
    QVERIFY(w.form->preview()->picture().isNull());
    QCOMPARE(w.fixture.dialogs.messages.size(), size_t(0));
    QVERIFY(!w.form->ended());
}

void TestCatalogueList::failingRowIsLeftOut_data() {
    QTest::addColumn<int>("failing");
    QTest::newRow("first") << 1;
    QTest::newRow("middle") << 7;
    QTest::newRow("last") << 16;
}

// A failure while adding row k is reported at its step and the fill goes on with k + 1: row k is
// missing and the rows after it move up one position.
void TestCatalogueList::failingRowIsLeftOut() {
    QFETCH(int, failing);
    const FailingNameStore store(failing);
    Window w(&store);

    QCOMPARE(w.fixture.errorLabels(), QList<int>{label(StartUpStep::AddTemplate)});
    QCOMPARE(w.fixture.errors.reports.front().description, QStringLiteral("Name lookup failed"));
    QCOMPARE(w.fixture.errors.reports.front().location, ErrorLocation::StartUp);
    // Shown in the error dialog.
    QCOMPARE(w.fixture.dialogs.messages.front().icon, platform::MessageIcon::Warning);

    QCOMPARE(w.rows(), displayNames(store, failing));
    // The preview shows the first row listed, which is selected, and the start-up went on to the
    // folder field.
    QCOMPARE(w.selectedRow(), 1);
    QCOMPARE(w.form->preview()->picture().cacheKey(),
             store.thumbnail(failing == 1 ? 2 : 1).cacheKey());
    QVERIFY(!w.form->folderEdit()->text().isEmpty());
}

// A thumbnail that cannot be decoded is reported at its step: the list is complete, the preview
// stays empty, the start-up goes on, and the other rows still preview.
void TestCatalogueList::failingThumbnailIsReportedAndStartUpGoesOn() {
    std::vector<TemplateRecord> records = TemplateStore::embeddedRecords();
    records.front().index = 99; // no thumbnail is embedded under this number
    const TemplateStore store(std::move(records));
    Window w(&store);

    QCOMPARE(w.fixture.errorLabels(), QList<int>{label(StartUpStep::ShowFirstPreview)});
    QCOMPARE(w.fixture.errors.reports.front().location, ErrorLocation::StartUp);
    QCOMPARE(w.rows().size(), 16);
    QCOMPARE(w.rows(), displayNames(w.fixture.store));
    QVERIFY(w.form->preview()->picture().isNull());
    QVERIFY(!w.form->folderEdit()->text().isEmpty());

    QVERIFY(w.show());
    w.clickRow(2);
    QCOMPARE(w.form->preview()->picture().cacheKey(), store.thumbnail(2).cacheKey());
    QCOMPARE(w.fixture.dialogs.messages.size(), size_t(1));
}

QTEST_MAIN(TestCatalogueList)
#include "tst_cataloguelist.moc"
