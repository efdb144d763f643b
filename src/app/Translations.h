#pragma once

#include <QLocale>
#include <QStringList>

class QCoreApplication;

// The languages the program's own texts are translated into, besides English.
QStringList translatedLanguages();

// Installs the translators for the locale's languages on the application: the program's own texts
// (embedded) and Qt's, for its stock dialogs. Qt's come from a "translations" folder beside the
// executable, where an installer puts them, else from Qt's own translations folder. Returns the
// files loaded, for the curious and the tests.
QStringList installTranslations(QCoreApplication& application, const QLocale& locale = QLocale());
