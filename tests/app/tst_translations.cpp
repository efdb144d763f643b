// The window in the user's language: the program's own texts from its embedded translations, Qt's
// stock dialogs (the folder picker) from Qt's, of that one language; under English, or a language
// the program has no translation for, every text stays as written. No text users read bypasses
// the translation system.

#include "app/Translations.h"
#include "app/fixtures/AppFixture.h"
#include "common/Texts.h"
#include "platform/Dialogs.h"
#include <QApplication>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

// Detaches and deletes every QTranslator that is a child of the application object. cleanup calls
// it after each test function, so the next test starts with no translation installed.
void removeTranslators() {
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// The Cancel button's caption of the folder picker, read while it is open.
QString pickerCancelCaption() {
    // The lambda captures caption by reference. It is queued on a zero-delay timer before the
    // picker opens, so it fires from the event loop that runs while the picker is shown. It closes
    // the picker itself, which lets browseForFolder return.
    QString caption;
    QTimer::singleShot(0, [&caption] {
        // QTRY_VERIFY keeps processing events until a modal widget appears. If none appears it
        // returns from the lambda, caption stays empty, and the test's comparison fails.
        QTRY_VERIFY(QApplication::activeModalWidget());
        QWidget* picker = QApplication::activeModalWidget();
        // With no button box or no Cancel button, caption stays empty. The mnemonic ampersand is
        // removed, so "&Cancel" compares as "Cancel".
        if (auto* buttons = picker->findChild<QDialogButtonBox*>())
            if (QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel))
                caption = cancel->text().remove(QLatin1Char('&'));
        picker->close();
    });
    // The chosen folder is ignored; only the caption read while the picker was open matters.
    platform::QtDialogs().browseForFolder(nullptr, browseForFolderTitle(), QDir::tempPath());
    return caption;
}

// One entry of the .ts file: the name of the context it sits under and its English text.
struct Message {
    QString context;
    QString source;
};

// The text of a .ts source element; lupdate writes a carriage return as <byte value="xd"/>.
QString tsText(QXmlStreamReader& xml) {
    // Called with the reader on a source start element. It gathers character data and byte
    // elements until the matching source end tag.
    QString text;
    // Only an end element named source stops the loop, so the end tags of nested byte elements are
    // passed over.
    while (xml.readNext() != QXmlStreamReader::EndElement ||
           xml.name() != QLatin1String("source")) {
        // On end of input or an XML error atEnd turns true, and whatever was read so far is
        // returned.
        if (xml.atEnd())
            break;
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toInt(nullptr, 16));
    }
    return text;
}

// Every text the program has, from the English file lupdate keeps.
QList<Message> sourceTexts() {
    // If the file cannot be opened, the empty result makes the caller's size check fail.
    QFile file(QStringLiteral(QUORVANE_SOURCE_DIR "/resources/translations/quorvane_en.ts"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    // Holds the text of the most recent name element. Each source element that follows is paired
    // with it, so every message carries the context it was listed under.
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        // Only start elements are looked at; text, end tags and everything else are skipped.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            messages.append({context, tsText(xml)});
    }
    return messages;
}

// --- texts that bypass the translation system -----------------------------------------------

// A string literal of C++ source, adjacent literals joined, with the calls (functions or macros)
// it is an argument of, the innermost last.
struct SourceLiteral {
    // The text between the quotes, with escapes left as written. A raw literal is kept verbatim.
    QString text;
    // A snapshot of the still-open calls when the first piece of the literal was read.
    QStringList calls;
    // The 1-based line of the literal's first piece.
    int line = 0;
};

// The string literals of C++ source text; comments, character literals and preprocessor lines
// (#include names) are passed over.
QList<SourceLiteral> sourceLiterals(const QString& source) {
    QList<SourceLiteral> literals;
    // Stack of the identifier just before each still-open parenthesis. An empty string is pushed
    // when no name precedes it, as for grouping, so every ')' pops its own '('.
    QStringList calls;
    // The identifier read just before, cleared by any other token. This way a '(' directly after a
    // name pushes that name, and "QCoreApplication::translate(" pushes translate because the
    // colons clear QCoreApplication.
    QString lastIdentifier;
    // True while the previous token was a string literal. A following literal is then appended
    // instead of added, so "could not " "be opened" becomes one text.
    bool lastWasLiteral = false;
    // True until the first token on a line; only then does '#' start a preprocessor line.
    bool lineStart = true;
    int line = 1;
    const qsizetype n = source.size();
    // Past the end this returns a null QChar, so lookahead at i + 1 needs no bounds check.
    const auto at = [&](qsizetype k) { return k < n ? source.at(k) : QChar(); };
    const auto isIdentifierChar = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
    // A new literal records the calls and line current now. A joined piece keeps the first piece's
    // calls and line.
    const auto add = [&](const QString& text) {
        if (lastWasLiteral)
            literals.last().text += text;
        else
            literals.append({text, calls, line});
        lastWasLiteral = true;
        lastIdentifier.clear();
    };
    qsizetype i = 0;
    while (i < n) {
        const QChar c = source.at(i);
        if (c == u'\n') {
            ++line;
            lineStart = true;
            ++i;
        } else if (c.isSpace()) {
            ++i;
        } else if (c == u'/' && at(i + 1) == u'/') {
            // Stops before the newline, so the newline branch still counts the line.
            while (i < n && source.at(i) != u'\n')
                ++i;
        } else if (c == u'/' && at(i + 1) == u'*') {
            // Newlines inside the block comment are counted so later literals keep their line
            // numbers. An unterminated comment runs to the end of the text.
            const qsizetype end = source.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype stop = end < 0 ? n : end + 2;
            line += int(QStringView(source).mid(i, stop - i).count(u'\n'));
            i = stop;
        } else if (c == u'#' && lineStart) {
            // A directive ends at the first newline not preceded by a backslash, so continued
            // lines stay part of it. That newline is left for the newline branch.
            while (i < n && !(source.at(i) == u'\n' && source.at(i - 1) != u'\\'))
                ++i;
        } else if (c.isDigit()) {
            lineStart = false;
            // A number is consumed whole, with letters, points and digit separators. So 1'000
            // opens no character literal, and 0x1F is not taken for an identifier.
            while (i < n && (isIdentifierChar(source.at(i)) || source.at(i) == u'.' ||
                             source.at(i) == u'\''))
                ++i;
            lastIdentifier.clear();
            lastWasLiteral = false;
        } else if (isIdentifierChar(c)) {
            lineStart = false;
            const qsizetype start = i;
            while (i < n && isIdentifierChar(source.at(i)))
                ++i;
            const QString word = source.mid(start, i - start);
            // A prefix counts only when a quote follows at once: in L"Access denied" the L belongs
            // to the literal and is not remembered as a call name.
            const bool prefix =
                at(i) == u'"' &&
                QStringList{"L", "u8", "u", "U", "R", "LR", "u8R", "uR", "UR"}.contains(word);
            if (prefix && word.endsWith(u'R')) {
                const qsizetype open = source.indexOf(u'(', i);
                // The delimiter lies between the quote and '('. For R"x(a)x" the closing is )x",
                // and the text taken is "a".
                const QString closing = u')' + source.mid(i + 1, open - i - 1) + u'"';
                const qsizetype end = source.indexOf(closing, open);
                const QString text = source.mid(open + 1, end - open - 1);
                add(text);
                // A raw literal can span lines, so its newlines are added to the count.
                line += int(text.count(u'\n'));
                i = end + closing.size();
            } else if (prefix) {
                // The quote is read as an ordinary literal on the next pass. Clearing keeps the
                // prefix from being pushed as a call name.
                lastIdentifier.clear(); // the quote comes next
            } else {
                lastIdentifier = word;
                // Any other word ends a run of joined literals.
                lastWasLiteral = false;
            }
        } else if (c == u'"' || c == u'\'') {
            lineStart = false;
            qsizetype k = i + 1;
            // Steps over a backslash and the character after it, so \" does not end the literal. A
            // newline ends an unterminated literal at its line.
            while (k < n && source.at(k) != c && source.at(k) != u'\n')
                k += source.at(k) == u'\\' ? 2 : 1;
            if (c == u'"') {
                add(source.mid(i + 1, k - i - 1));
            } else {
                // A character literal yields nothing but breaks a run of joined literals. Reading
                // it whole keeps '"' from opening a string.
                lastIdentifier.clear();
                lastWasLiteral = false;
            }
            // Moves past the closing quote.
            i = k + 1;
        } else {
            lineStart = false;
            // Every other character clears lastIdentifier and ends a run of joined literals. '('
            // pushes onto the call stack and ')' pops from it.
            if (c == u'(')
                calls.append(lastIdentifier);
            else if (c == u')' && !calls.isEmpty())
                calls.removeLast();
            lastIdentifier.clear();
            lastWasLiteral = false;
            ++i;
        }
    }
    return literals;
}

// The literals of source text that read as English to a user but reach no translator: words of
// prose (two words in a row, or a word beside a placeholder, as in "Error %1"), or any word
// handed to a widget's or message's text, outside tr(), translate() and their no-op markers.
QStringList untranslatedTexts(const QString& source) {
    // A literal is skipped if any of these names appears anywhere in its call stack, at any depth.
    // A literal in an .arg() after tr() has closed is not covered, since tr was already popped.
    static const QStringList translating{"tr",
                                         "translate",
                                         "QT_TR_NOOP",
                                         "QT_TRANSLATE_NOOP",
                                         "QT_TRANSLATE_NOOP3",
                                         "QT_TR_N_NOOP",
                                         "QT_TRANSLATE_N_NOOP",
                                         "qtTrId"};
    // Calls whose text argument a user reads. Inside these even a single word is reported, as
    // "Browse" in setText.
    static const QStringList showing{"setText",
                                     "setWindowTitle",
                                     "setTitle",
                                     "setToolTip",
                                     "setStatusTip",
                                     "setWhatsThis",
                                     "setAccessibleName",
                                     "setAccessibleDescription",
                                     "setPlaceholderText",
                                     "setHeaderLabel",
                                     "setHeaderLabels",
                                     "setLabelText",
                                     "setInformativeText",
                                     "setDetailedText",
                                     "setWindowIconText",
                                     "message",
                                     "information",
                                     "warning",
                                     "critical",
                                     "question",
                                     "addItem",
                                     "addAction",
                                     "setApplicationDescription"};
    static const QRegularExpression prose(QStringLiteral(
        R"([A-Za-z]{2,}[ \t]+[A-Za-z]{2,}|[A-Za-z]{2,}[ \t]+%\d|%\d[ \t]+[A-Za-z]{2,})"));
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    QStringList found;
    for (const SourceLiteral& literal : sourceLiterals(source)) {
        const auto inside = [&](const QStringList& names) {
            return std::any_of(literal.calls.cbegin(), literal.calls.cend(),
                               [&](const QString& call) { return names.contains(call); });
        };
        // Being translated wins over being shown: setText(tr("Browse")) reports nothing.
        if (inside(translating))
            continue;
        // Matches are returned in source order, and joined literals are reported as one text.
        if (prose.match(literal.text).hasMatch() ||
            (inside(showing) && word.match(literal.text).hasMatch()))
            found << literal.text;
    }
    return found;
}

// Literals of src/ that read as English and rightly stay as they are in every language.
const QHash<QString, const char*> KeptAsWritten{
    // The error dialog's procedure locations and its line label, read by support.
    {"in Quorvane2021/08/31.Form1.Form_Load ", "procedure location"},
    {"in Quorvane2021/08/31.Form1.PushButton1_Click ", "procedure location"},
    {"in Quorvane2021/08/31.Form1.PushButton2_Click ", "procedure location"},
    {"in Quorvane2021/08/31.Form1.PushButton7_Click ", "procedure location"},
    {"at line ", "the error dialog's line label"},
    {" at line ", "the error dialog's line label, on the command line"},
    // Names, not texts: the templates' file names, a settings key, a registry value.
    {"Big Business.potx", "file name"},
    {"Business District.pot", "file name"},
    {"Business Growth.pot", "file name"},
    {"Business Plan.potx", "file name"},
    {"Business Strategy.pot", "file name"},
    {"Businessman Silhouette.pot", "file name"},
    {"Businesswoman Silhouette.pot", "file name"},
    {"Chilly Market.pot", "file name"},
    {"City Stairs.pot", "file name"},
    {"Glass Architecture.potx", "file name"},
    {"Green Wave.potx", "file name"},
    {"Selling a Product or Service.potx", "file name"},
    {"Taking care of business.pot", "file name"},
    {"Weathered Book.pot", "file name"},
    {"Output Folder", "settings key"},
    {"Content Type", "registry value name"},
};

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

    SettingsSandbox settings_;

private slots:
    // Settings are sandboxed once for all tests; if the sandbox cannot start, the run fails here.
    void initTestCase() { QVERIFY(settings_.start()); }
    void cleanup() {
        removeTranslators();
        // Restoring the C locale as well keeps one row's language from leaking into the next.
        QLocale::setDefault(QLocale::c());
    }

    void fiveLanguagesShip() {
        // Compared in this exact order.
        QCOMPARE(translatedLanguages(), (QStringList{"de", "es", "fr", "it", "pt_BR"}));
    }

    // As GNU gettext picks a catalogue: the first language wanted that has one, by its country
    // or its base language; then, unlike gettext, another country's variant before English.
    void languageShownForTheLanguagesWanted_data() {
        // wanted is the user's languages in order of preference; shown is the code of the
        // catalogue chosen, "en" meaning the texts as written.
        QTest::addColumn<QStringList>("wanted");
        QTest::addColumn<QString>("shown");

        using L = QStringList;
        QTest::newRow("nothing wanted (C)") << L{} << "en";
        QTest::newRow("German") << L{"de-DE", "de"} << "de";
        QTest::newRow("Austrian German") << L{"de-AT"} << "de";
        QTest::newRow("Canadian French") << L{"fr_CA"} << "fr";
        QTest::newRow("Mexican Spanish") << L{"es-MX", "es"} << "es";
        QTest::newRow("Brazilian Portuguese") << L{"pt-BR"} << "pt_BR";
        // No catalogue exists for Portugal, so the other country's variant is chosen over English.
        QTest::newRow("Portuguese of Portugal") << L{"pt-PT", "pt"} << "pt_BR";
        QTest::newRow("Portuguese alone") << L{"pt"} << "pt_BR";
        // The character set after the dot is ignored when matching.
        QTest::newRow("with a character set") << L{"it_IT.UTF-8"} << "it";
        QTest::newRow("with a script") << L{"de-Latn-CH"} << "de";
        QTest::newRow("Arabic") << L{"ar-EG", "ar"} << "en";
        QTest::newRow("Hebrew") << L{"he-IL"} << "en";
        QTest::newRow("Japanese") << L{"ja-JP", "ja"} << "en";
        QTest::newRow("Arabic, then French") << L{"ar-EG", "fr"} << "fr";
        // English listed first wins even though a German catalogue exists.
        QTest::newRow("English before German") << L{"en-GB", "de"} << "en";
    }
    void languageShownForTheLanguagesWanted() {
        QFETCH(QStringList, wanted);
        QFETCH(QString, shown);
        QCOMPARE(shownLanguage(wanted), shown);
    }

    void windowAndPickerSpeakTheLocalesLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("create");
        QTest::addColumn<QString>("frame");
        // The Cancel caption comes from Qt's own translations, not the program's.
        QTest::addColumn<QString>("cancel");

        QTest::newRow("de_DE") << "de_DE"
                               << "Beispielpräsentation erstellen"
                               << "Präsentationen in diesem Ordner speichern"
                               << "Abbrechen";
        QTest::newRow("en_US") << "en_US"
                               << "Start Creating Sample Presentation"
                               << "Save Presentations To This Folder"
                               << "Cancel";
        QTest::newRow("C") << "C"
                           << "Start Creating Sample Presentation"
                           << "Save Presentations To This Folder"
                           << "Cancel";
        // By the rule above, Portugal gets the Brazilian texts, Qt's picker included.
        QTest::newRow("pt_PT") << "pt_PT"
                               << "Criar apresentação de exemplo"
                               << "Salvar apresentações nesta pasta"
                               << "Cancelar";
        // Neither Qt's Arabic, Hebrew or Japanese nor their direction: one language, English.
        for (const char* untranslated : {"ar_EG", "he_IL", "ja_JP"})
            QTest::newRow(untranslated) << untranslated << "Start Creating Sample Presentation"
                                        << "Save Presentations To This Folder"
                                        << "Cancel";
    }
    void windowAndPickerSpeakTheLocalesLanguage() {
        QFETCH(QString, locale);
        QFETCH(QString, create);
        QFETCH(QString, frame);
        QFETCH(QString, cancel);

        // The locale's UI languages go through the same choice as above. The window is built only
        // after the install, so its texts are read in that language.
        installTranslations(*qApp, shownLanguage(QLocale(locale).uiLanguages()));
        AppFixture f;
        TestWindow form(f.services());
        form.runStartUp();
        QCOMPARE(form.createButton()->text(), create);
        QCOMPARE(form.folderFrame()->title(), frame);
        // Checked for every row, the Arabic and Hebrew ones included.
        QCOMPARE(form.layoutDirection(), Qt::LeftToRight);
        QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
        QCOMPARE(pickerCancelCaption(), cancel);
    }

    // Under English the texts are the ones written in the code, to the byte.
    void englishTextsAsWritten() {
        // The helper's result must equal the literal to the byte, carriage returns included.
        installTranslations(*qApp, QStringLiteral("en"));
        QCOMPARE(helpText(),
                 QStringLiteral("Templates are made in PowerPoint 2007.\r\n\r\nFor best "
                                "compatibility result, you should have Powerpoint "
                                "2007 or later installed."));
        QCOMPARE(errorDialogCaption(), QStringLiteral("Application Error"));
    }

    // Each language has every text, with its placeholders and line breaks.
    void everyTextIsTranslated_data() {
        QTest::addColumn<QString>("language");
        // One row per shipped language, so a new language gets its own row.
        for (const QString& language : translatedLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void everyTextIsTranslated() {
        QFETCH(QString, language);
        const QList<Message> messages = sourceTexts();
        // Guards against an empty list from an unreadable .ts file, which would make the loop
        // check nothing.
        QVERIFY(messages.size() > 10);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/i18n/quorvane_%1.qm").arg(language)));
        for (const Message& m : messages) {
            const QString translated =
                translator.translate(m.context.toUtf8().constData(), m.source.toUtf8().constData());
            QVERIFY2(!translated.isEmpty(), qPrintable(m.source));
            for (const QString& kept : {QStringLiteral("%1"), QStringLiteral("\r\n")})
                QVERIFY2(translated.count(kept) == m.source.count(kept), qPrintable(translated));
        }
    }

    // The finder itself, on a fixture of the ways a text is written.
    void untranslatedTextsAreFound_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("found");

        using L = QStringList;
        QTest::newRow("through tr") << R"(label->setText(tr("Cannot read %1").arg(path));)" << L{};
        QTest::newRow("through translate, over two lines")
            << "QCoreApplication::translate(\"platform\", \"No application is \"\n"
               "                            \"registered\");"
            << L{};
        QTest::newRow("marked for translation")
            << R"(const char* const Help = QT_TRANSLATE_NOOP("CommandLine", "Exit status:");)"
            << L{};
        QTest::newRow("prose bypassing tr")
            << R"(failAt(QStringLiteral("Cannot read"), path, reason);)" << L{"Cannot read"};
        QTest::newRow("prose as an argument of tr's result")
            << R"(tr("%1: %2").arg(name, QStringLiteral("File not found"));)"
            << L{"File not found"};
        QTest::newRow("a word beside a placeholder")
            << R"(return QStringLiteral("Error %1").arg(error);)" << L{"Error %1"};
        QTest::newRow("joined literals")
            << "err << \"could not \"\n  \"be opened\";" << L{"could not be opened"};
        QTest::newRow("one word on a widget")
            << R"(button->setText(QStringLiteral("Browse"));)" << L{"Browse"};
        QTest::newRow("wide literal")
            << R"(MessageBoxW(nullptr, L"Access denied", L"x", 0);)" << L{"Access denied"};
        // Nothing here may be reported: the include name, both comments, a single word outside a
        // shown call, the character literal '"', and a path with no space.
        QTest::newRow("comments, names and includes")
            << "#include \"app/Main Window.h\"\n// \"Some words\" in a comment\n"
               "/* \"more words\" */ setObjectName(QStringLiteral(\"createButton\")); "
               "char c = '\"'; auto path = QStringLiteral(\":/icons/quorvane-%1.png\");"
            << L{};
    }
    void untranslatedTextsAreFound() {
        QFETCH(QString, source);
        QFETCH(QStringList, found);
        // Texts and their order must match exactly.
        QCOMPARE(untranslatedTexts(source), found);
    }

    // Every English text of the program reaches the translators, on every system: a text that
    // reads as English outside tr() fails here, unless it is one kept as written in every
    // language, above.
    void noTextBypassesTranslation() {
        // All offending texts are gathered before the check, so one failure lists every one.
        QStringList bypassing;
        int files = 0;
        // Walks the src tree recursively, taking .cpp and .h files only.
        QDirIterator it(QStringLiteral(QUORVANE_SOURCE_DIR "/src"), {"*.cpp", "*.h"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            ++files;
            for (const QString& text : untranslatedTexts(QString::fromUtf8(file.readAll()))) {
                // Compared with the keys exactly, spaces at either end included.
                if (!KeptAsWritten.contains(text))
                    bypassing << file.fileName() + QStringLiteral(": \"") + text + u'"';
            }
        }
        // Guards against a wrong source directory, which would let the scan pass over nothing.
        QVERIFY(files > 20);
        QVERIFY2(bypassing.isEmpty(),
                 qPrintable(QStringLiteral("texts users read that bypass tr():\n") +
                            bypassing.join(u'\n')));
    }
};

// QTEST_MAIN creates the QApplication that qApp and the widgets above rely on.
QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
