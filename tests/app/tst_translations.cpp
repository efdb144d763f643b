// The window in the user's language: the program's own texts from its embedded translations, Qt's
// stock dialogs (the folder picker) from Qt's; under English every text stays as written.

#include "app/Translations.h"
#include "app/fixtures/AppFixture.h"
#include "common/Texts.h"
#include "platform/Dialogs.h"
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

void removeTranslators() {
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// The Cancel button's caption of the folder picker, read while it is open.
QString pickerCancelCaption() {
    QString caption;
    QTimer::singleShot(0, [&caption] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        QWidget* picker = QApplication::activeModalWidget();
        if (auto* buttons = picker->findChild<QDialogButtonBox*>())
            if (QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel))
                caption = cancel->text().remove(QLatin1Char('&'));
        picker->close();
    });
    platform::QtDialogs().browseForFolder(nullptr, browseForFolderTitle(), QDir::tempPath());
    return caption;
}

struct Message {
    QString context;
    QString source;
};

// The text of a .ts source element; lupdate writes a carriage return as <byte value="xd"/>.
QString tsText(QXmlStreamReader& xml) {
    QString text;
    while (xml.readNext() != QXmlStreamReader::EndElement ||
           xml.name() != QLatin1String("source")) {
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
    QFile file(QStringLiteral(QUORVANE_SOURCE_DIR "/resources/translations/quorvane_en.ts"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            messages.append({context, tsText(xml)});
    }
    return messages;
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

    SettingsSandbox settings_;

private slots:
    void initTestCase() { QVERIFY(settings_.start()); }
    void cleanup() { removeTranslators(); }

    void fiveLanguagesShip() {
        QCOMPARE(translatedLanguages(), (QStringList{"de", "es", "fr", "it", "pt_BR"}));
    }

    void windowAndPickerSpeakTheLocalesLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("create");
        QTest::addColumn<QString>("frame");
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
        QTest::newRow("pt_BR") << "pt_BR"
                               << "Criar apresentação de exemplo"
                               << "Salvar apresentações nesta pasta"
                               << "Cancelar";
    }
    void windowAndPickerSpeakTheLocalesLanguage() {
        QFETCH(QString, locale);
        QFETCH(QString, create);
        QFETCH(QString, frame);
        QFETCH(QString, cancel);

        installTranslations(*qApp, QLocale(locale));
        AppFixture f;
        TestWindow form(f.services());
        form.runStartUp();
        QCOMPARE(form.createButton()->text(), create);
        QCOMPARE(form.folderFrame()->title(), frame);
        QCOMPARE(pickerCancelCaption(), cancel);
    }

    // Under English the texts are the ones written in the code, to the byte.
    void englishTextsAsWritten() {
        installTranslations(*qApp, QLocale(QStringLiteral("en_GB")));
        QCOMPARE(helpText(),
                 QStringLiteral("Templates are made in PowerPoint 2007.\r\n\r\nFor best "
                                "compatibility result, you should have Powerpoint "
                                "2007 or later installed."));
        QCOMPARE(errorDialogCaption(), QStringLiteral("Application Error"));
    }

    // Each language has every text, with its placeholders and line breaks.
    void everyTextIsTranslated_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : translatedLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void everyTextIsTranslated() {
        QFETCH(QString, language);
        const QList<Message> messages = sourceTexts();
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
};

QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
