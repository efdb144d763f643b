/*
 * Checks the free function displayName against a table of file names and the names expected for
 * them: the sixteen catalogue templates, then extension handling, word breaks, and letters beyond
 * ASCII. Each data row is one case, and displayName() fetches its two columns and compares them.
 * The rows expect three things. A word's first character is upper-cased and the rest lower-cased.
 * A word starts only after a blank, NUL or control 9 to 13. Each ".potx" or ".pot", in any case,
 * becomes " (2007)" or " (2003)". A SettingsSandbox is started once, before any row runs.
 */
#include "catalogue/DisplayName.h"
#include "support/SettingsSandbox.h"
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestDisplayName : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void displayName_data();
    void displayName();

private:
    // Kept as a member so that it lives for the whole run, from initTestCase to the last row.
    SettingsSandbox settings_;
};

void TestDisplayName::initTestCase() {
    // If start() reports failure, QVERIFY aborts the test case and no row runs.
    QVERIFY(settings_.start());
}

void TestDisplayName::displayName_data() {
    // Column names must match the QFETCH names in displayName(), or the fetch fails at run time.
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("expected");

    // The sixteen templates as they are listed.
    QTest::newRow("1") << "Big Business.potx"
                       << "Big Business (2007)";
    QTest::newRow("2") << "Business District.pot"
                       << "Business District (2003)";
    QTest::newRow("3") << "Business Growth.pot"
                       << "Business Growth (2003)";
    QTest::newRow("4") << "Business Plan.potx"
                       << "Business Plan (2007)";
    QTest::newRow("5") << "Business Strategy.pot"
                       << "Business Strategy (2003)";
    QTest::newRow("6") << "Businessman Silhouette.pot"
                       << "Businessman Silhouette (2003)";
    QTest::newRow("7") << "Businesswoman Silhouette.pot"
                       << "Businesswoman Silhouette (2003)";
    QTest::newRow("8") << "Chilly Market.pot"
                       << "Chilly Market (2003)";
    QTest::newRow("9") << "City Stairs.pot"
                       << "City Stairs (2003)";
    QTest::newRow("10") << "Finance.potx"
                        << "Finance (2007)";
    QTest::newRow("11") << "Glass Architecture.potx"
                        << "Glass Architecture (2007)";
    QTest::newRow("12") << "Green Wave.potx"
                        << "Green Wave (2007)";
    QTest::newRow("13") << "Risk.pot"
                        << "Risk (2003)";
    // The small words "a" and "or" are capitalised like any other word; no word list is kept.
    QTest::newRow("14") << "Selling a Product or Service.potx"
                        << "Selling A Product Or Service (2007)";
    QTest::newRow("15") << "Taking care of business.pot"
                        << "Taking Care Of Business (2003)";
    QTest::newRow("16") << "Weathered Book.pot"
                        << "Weathered Book (2003)";

    // Extensions match without regard to case, .potx before .pot, left to right.
    QTest::newRow("capitals") << "MY TEMPLATE.POT"
                              << "My Template (2003)";
    QTest::newRow("mixed-case potx") << "plan.PoTx"
                                     << "Plan (2007)";
    QTest::newRow("no extension") << "quarterly REVIEW"
                                  << "Quarterly Review";
    // Extensions are replaced wherever they occur. Here "a.potx" gives "A (2007)", and the blank
    // before "b" starts a new word, so "b.pot" gives "B (2003)".
    QTest::newRow("potx in the middle") << "a.potx b.pot"
                                        << "A (2007) B (2003)";
    // At position 1, ".pot." is not ".potx", so ".pot" matches first and gives " (2003)". The
    // later ".potx" then gives " (2007)".
    QTest::newRow("pot then potx") << "a.pot.potx"
                                   << "A (2003) (2007)";
    QTest::newRow("pot twice") << "a.pot.pot"
                               << "A (2003) (2003)";
    // ".potx" is consumed and the trailing "x" follows ")", which does not start a word, so it
    // stays lower case.
    QTest::newRow("potx with trailing x") << "a.potxx"
                                          << "A (2007)x";
    // Any other extension is kept as text and only recased.
    QTest::newRow("other extension") << "notes.ppt"
                                     << "Notes.ppt";
    QTest::newRow("empty") << ""
                           << "";

    // Only the blank and the controls 0 and 9 to 13 start a word.
    QTest::newRow("tab") << "first\tSECOND.pot"
                         << "First\tSecond (2003)";
    QTest::newRow("line feed") << "one\ntwo"
                               << "One\nTwo";
    QTest::newRow("vertical tab") << "one\vtwo"
                                  << "One\vTwo";
    QTest::newRow("form feed") << "one\ftwo"
                               << "One\fTwo";
    QTest::newRow("carriage return") << "one\rtwo"
                                     << "One\rTwo";
    // NUL is appended as a QChar because a char literal would end the string at the NUL.
    QTest::newRow("nul") << QStringLiteral("one") + QChar(0) + QStringLiteral("two.pot")
                         << QStringLiteral("One") + QChar(0) + QStringLiteral("Two (2003)");
    QTest::newRow("control 8 joins") << "one\btwo"
                                     << "One\btwo";
    QTest::newRow("control 14 joins") << "one\x0etwo"
                                      << "One\x0etwo";
    // Full stops do not start words, so "C" is lower-cased into "A.b.c".
    QTest::newRow("full stop joins") << "a.b.C.pot"
                                     << "A.b.c (2003)";
    QTest::newRow("hyphen and apostrophe join") << "o'NEIL-SMITH.pot"
                                                << "O'neil-smith (2003)";
    // U+00A0 is not a word start, so "TWO" is lower-cased.
    QTest::newRow("no-break space joins")
        << QStringLiteral("one\u00a0TWO") << QStringLiteral("One\u00a0two");
    // Blanks are kept exactly, leading and doubled ones too; only the letters after them change.
    QTest::newRow("leading and double blanks") << " risk  REPORT.pot"
                                               << " Risk  Report (2003)";
    // A digit takes the word's first place, so the letters after it are all lower-cased.
    QTest::newRow("digit first") << "1ST PLACE.pot"
                                 << "1st Place (2003)";

    // Letters beyond ASCII, including those outside the basic plane.
    QTest::newRow("accents") << QStringLiteral("ÉTUDE économique.potx")
                             << QStringLiteral("Étude Économique (2007)");
    QTest::newRow("greek") << QStringLiteral("ΣΧΈΔΙΟ αγοράς.pot")
                           << QStringLiteral("Σχέδιο Αγοράς (2003)");
    QTest::newRow("cyrillic") << QStringLiteral("ПЛАН продаж.potx")
                              << QStringLiteral("План Продаж (2007)");
    // Supplementary characters are recased as whole surrogate pairs. Each word's first letter
    // becomes capital, and the capital in second place becomes lower case.
    QTest::newRow("deseret") << QStringLiteral("\U00010428\U00010400 \U00010400\U00010400.pot")
                             << QStringLiteral("\U00010400\U00010428 \U00010400\U00010428 (2003)");
    // A high surrogate with no low surrogate after it is kept unchanged and does not start a word,
    // so "RISK" after it becomes "risk".
    QTest::newRow("lone surrogate kept")
        << QStringLiteral("x") + QChar(0xd801) + QStringLiteral("RISK.pot")
        << QStringLiteral("X") + QChar(0xd801) + QStringLiteral("risk (2003)");
}

void TestDisplayName::displayName() {
    QFETCH(QString, fileName);
    QFETCH(QString, expected);
    // The global qualifier reaches the free function; an unqualified name would resolve to this
    // slot.
    QCOMPARE(::displayName(fileName), expected);
}

QTEST_MAIN(TestDisplayName)
#include "tst_displayname.moc"
