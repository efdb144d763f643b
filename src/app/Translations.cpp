#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QString EmbeddedFolder = QStringLiteral(":/i18n");
const QString English = QStringLiteral("en");

// As GNU gettext sees it: "C.UTF-8" is a locale of its own, under which LANGUAGE counts.
bool isPlainLocale(const QString& name) {
    return name == QLatin1String("C") || name == QLatin1String("POSIX");
}

QString baseLanguage(const QString& language) {
    return language.section(QLatin1Char('_'), 0, 0);
}

} // namespace

QStringList translatedLanguages() {
    QStringList languages;
    QDirIterator it(EmbeddedFolder, {QStringLiteral("quorvane_*.qm")}, QDir::Files);
    while (it.hasNext()) {
        const QString name = it.nextFileInfo().completeBaseName();
        const QString language = name.mid(name.indexOf(QLatin1Char('_')) + 1);
        if (language != English)
            languages << language;
    }
    languages.sort();
    return languages;
}

QStringList wantedLanguages() {
    QString messages;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = qEnvironmentVariable(variable);
        if (!messages.isEmpty())
            break;
    }
    // With none of them set a POSIX system runs in C, where Qt's system locale is C as well; the
    // systems that do not use these variables have a system locale of a language.
    if (isPlainLocale(messages) ||
        (messages.isEmpty() && QLocale::system().language() == QLocale::C))
        return {};
    return QLocale::system().uiLanguages();
}

QString shownLanguage(const QStringList& wanted, const QStringList& translatable) {
    for (QString language : wanted) {
        // "de-Latn-AT" and "de_AT.UTF-8@euro" alike: language, then country.
        language = language.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        const QLocale locale(language);
        if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
            continue;
        const QString base = QLocale::languageToCode(locale.language(), QLocale::ISO639Part1);
        if (base == English)
            return English;
        const QString withCountry =
            base + QLatin1Char('_') + QLocale::territoryToCode(locale.territory());
        if (language.contains(QLatin1Char('_')) && translatable.contains(withCountry))
            return withCountry;
        if (translatable.contains(base))
            return base;
        for (const QString& other : translatable) {
            if (baseLanguage(other) == base)
                return other;
        }
    }
    return English;
}

QStringList installTranslations(QCoreApplication& application, const QString& language) {
    // Dates, numbers and the direction of the text in the language shown, unless the locale is of
    // that language already (its country's formats are kept then).
    const QLocale shown(language);
    if (QLocale().language() != shown.language())
        QLocale::setDefault(shown);
    if (language == English)
        return {};
    QStringList loaded;
    const auto install = [&](const QString& file, const QStringList& folders) {
        for (const QString& folder : folders) {
            auto* translator = new QTranslator(&application);
            if (translator->load(file, folder)) {
                QCoreApplication::installTranslator(translator);
                loaded << translator->filePath();
                return;
            }
            delete translator;
        }
    };
    install(QStringLiteral("quorvane_") + language, {EmbeddedFolder});
    // Qt's own, of the same language: from its country's file where Qt has one, else from the
    // base language's ("qtbase_pt_BR", "qtbase_de"), which QTranslator falls back to.
    install(QStringLiteral("qtbase_") + language,
            {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
             QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    return loaded;
}
