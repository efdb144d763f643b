#pragma once

#include <QStringList>

class QCoreApplication;

// The languages the program's own texts are translated into, besides English.
QStringList translatedLanguages();

// The languages the user asks for, the most wanted first ("de-AT", "pt_PT", ...), as the system
// tells Qt. Under the C or POSIX locale (LC_ALL, else LC_MESSAGES, else LANG, as GNU programs read
// them) that is none, whatever LANGUAGE lists: such a session is English throughout. As for GNU
// gettext, "C.UTF-8" is not C: there LANGUAGE counts.
QStringList wantedLanguages();

// The language the program shows for the languages wanted, the most wanted first: the first one
// with a translation of its own or of its base language ("de" for "de_AT"), else one of another
// country ("pt_BR" for "pt_PT"); "en", the texts' own language, where none has one, or where
// English comes first. One of translatable and "en".
QString shownLanguage(const QStringList& wanted,
                      const QStringList& translatable = translatedLanguages());

// Installs the translators of one language on the application: the program's own texts
// (embedded) and Qt's, for its stock dialogs and command-line parser, of that same language only,
// so that a screen never mixes two. Qt's come from a "translations" folder beside the executable,
// where an installer puts them, else from Qt's own translations folder. Under English none is
// installed, and a locale of another language gives way to English for dates and numbers, and
// left-to-right. Returns the files loaded, for the curious and the tests.
QStringList installTranslations(QCoreApplication& application,
                                const QString& language = shownLanguage(wantedLanguages()));
