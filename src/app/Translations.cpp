#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
const QString EmbeddedFolder = QStringLiteral(":/i18n");
}

QStringList translatedLanguages() {
    QStringList languages;
    QDirIterator it(EmbeddedFolder, {QStringLiteral("quorvane_*.qm")}, QDir::Files);
    while (it.hasNext()) {
        const QString name = it.nextFileInfo().completeBaseName();
        const QString language = name.mid(name.indexOf(QLatin1Char('_')) + 1);
        // English is the texts' own language; its file only stops a lookup from passing it by.
        if (language != QLatin1String("en"))
            languages << language;
    }
    languages.sort();
    return languages;
}

QStringList installTranslations(QCoreApplication& application, const QLocale& locale) {
    QStringList loaded;
    const auto install = [&](const QString& name, const QStringList& folders) {
        for (const QString& folder : folders) {
            auto* translator = new QTranslator(&application);
            if (translator->load(locale, name, QStringLiteral("_"), folder)) {
                QCoreApplication::installTranslator(translator);
                loaded << translator->filePath();
                return;
            }
            delete translator;
        }
    };
    install(QStringLiteral("quorvane"), {EmbeddedFolder});
    install(QStringLiteral("qtbase"),
            {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
             QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    return loaded;
}
