// The catalogue as the list's model: a row stands for a template of the store by its index there,
// whatever position the row has.

#include "catalogue/TemplateCatalogue.h"
#include "catalogue/TemplateStore.h"
#include "common/Failure.h"
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

class TemplateCatalogueTest : public QObject {
    Q_OBJECT

private slots:
    void rowsStandForTemplatesOfTheStore() {
        const TemplateStore store;
        TemplateCatalogue catalogue(store);
        // The tester checks the model's consistency on each change and reports any breach as a
        // QtTest failure.
        QAbstractItemModelTester tester(&catalogue,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(catalogue.isEmpty());
        // Rows keep the order of adding, not the store's order, so row 0 is template 13 and row 1
        // is template 2.
        catalogue.add(13);
        catalogue.add(2);

        QCOMPARE(catalogue.rowCount(), 2);
        QCOMPARE(catalogue.index(0).data().toString(), QStringLiteral("Risk (2003)"));
        QCOMPARE(catalogue.index(1).data().toString(), QStringLiteral("Business District (2003)"));
        // TemplateIndexRole gives the store index behind a row, here 13 for row 0.
        QCOMPARE(catalogue.index(0).data(TemplateCatalogue::TemplateIndexRole).toInt(), 13);
        QCOMPARE(catalogue.templateAt(1), std::optional<int>(2));
        QCOMPARE(catalogue.rowOf(13), std::optional<int>(0));
        // A template never added has no row.
        QCOMPARE(catalogue.rowOf(5), std::nullopt);
        // Rows past the end or below zero give nullopt rather than failing.
        QCOMPARE(catalogue.templateAt(2), std::nullopt);
        QCOMPARE(catalogue.templateAt(-1), std::nullopt);
        // Selectable, never editable.
        QCOMPARE(catalogue.flags(catalogue.index(0)),
                 Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren);
    }

    void addAllListsTheStoreInItsOrder() {
        const TemplateStore store;
        TemplateCatalogue catalogue(store);
        catalogue.addAll();
        QCOMPARE(catalogue.rowCount(), store.count());
        // Store indices start at 1, so row k - 1 must hold template k.
        for (int k = 1; k <= store.count(); ++k)
            QCOMPARE(catalogue.templateAt(k - 1), std::optional<int>(k));
    }

    // A template the store cannot name is not listed, and the rows stay as they were.
    void unnamedTemplateIsNotAdded() {
        const TemplateStore store;
        TemplateCatalogue catalogue(store);
        catalogue.add(1);
        // The failure is thrown before any row is inserted, so the count stays at 1.
        QVERIFY_THROWS_EXCEPTION(Failure, catalogue.add(17));
        QCOMPARE(catalogue.rowCount(), 1);
    }

    void headerIsTold() {
        const TemplateStore store;
        TemplateCatalogue catalogue(store);
        // The spy counts headerDataChanged emissions; exactly one is expected per setHeader call.
        QSignalSpy changed(&catalogue, &QAbstractItemModel::headerDataChanged);
        catalogue.setHeader(QStringLiteral("Presentations"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(catalogue.headerData(0, Qt::Horizontal).toString(),
                 QStringLiteral("Presentations"));
    }
};

// Runs under a QCoreApplication, since the model needs no GUI.
QTEST_GUILESS_MAIN(TemplateCatalogueTest)
#include "tst_templatecatalogue.moc"
