#include "app/AppInfo.h"
#include "app/Appearance.h"
#include "app/CommandLine.h"
#include "app/ErrorReporting.h"
#include "app/MainWindow.h"
#include "app/Translations.h"
#include "catalogue/TemplateStore.h"
#include "common/Texts.h"
#include "control/SampleCreator.h"
#include "folder/Settings.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/Display.h"
#include "platform/FileNames.h"
#include "platform/StandardOutput.h"
#include "platform/TerminationCleanup.h"
#include <QApplication>
#include <QTextStream>
#include <optional>

namespace {

std::optional<QString> tempVariable() {
    if (!qEnvironmentVariableIsSet("TEMP"))
        return std::nullopt;
    return qEnvironmentVariable("TEMP");
}

// The arguments as given, for deciding which application object to make before there is one. Only
// option names are looked at, which are ASCII on every system.
QStringList givenArguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char* argv[]) {
    // A logout or Ctrl+C during a long copy must not leave half a file in the user's folder.
    platform::removePartialFilesOnTermination();
    const std::unique_ptr<platform::Desktop> desktop = platform::makeSystemDesktop();
    const TemplateStore store;

    // One application object per run, of the kind the run needs. Options are answered with a
    // QCoreApplication, before anything needs a display; only the window needs a QApplication.
    const QStringList given = givenArguments(argc, argv);
    if (!startsTheWindow(given)) {
        QCoreApplication core(argc, argv);
        QCoreApplication::setApplicationName(programName());
        QCoreApplication::setApplicationVersion(programVersion());
        installTranslations(core);
        // An answer nobody reads any more is a failure to write it, told by the exit status.
        platform::letWritesToClosedPipesFail();
        QTextStream out(stdout);
        QTextStream err(stderr);
        const QStringList arguments = QCoreApplication::arguments();
        const auto displayReachable = [&arguments] {
            return platform::windowSystemReachable(arguments);
        };
        // A folder given by bytes that are not text is refused by those, not by a look-alike.
        return runCommandLine(platform::commandLineArguments(argc, argv),
                              {store, *desktop, tempVariable, displayReachable}, out, err)
            .value_or(ExitCode::Success);
    }
    // Qt would abort without a display, and wait for good on one that takes the connection and
    // never answers; a terminal user gets a word instead.
    if (!platform::windowSystemReachable(given)) {
        // Only so that the message speaks the user's language.
        QCoreApplication core(argc, argv);
        installTranslations(core);
        QTextStream(stderr) << programName() << ": "
                            << QCoreApplication::translate(
                                   "CommandLine", "no display to show the window on; '%1 --help' "
                                                  "lists what works without one.")
                                   .arg(programName())
                            << "\n";
        return ExitCode::Failed;
    }

    const QString language = shownLanguage(wantedLanguages());
    // GTK, should Qt's theme start it, takes its direction from the language then.
    std::optional<platform::GettextLanguage> gtkLanguage(std::in_place, language);
    QApplication app(argc, argv);
    gtkLanguage.reset();
    installTranslations(app, language);
    QApplication::setApplicationName(ProductName);
    QApplication::setApplicationVersion(programVersion());
    QApplication::setDesktopFileName(QStringLiteral(QUORVANE_APP_ID));

    platform::QtDialogs dialogs;
    ErrorDialog errorDialog(dialogs);
    Settings settings;
    StyleSheetSkin skin;
    // Where a long write runs on the GUI thread, the window repaints between its chunks; a second
    // create meanwhile is refused by the command itself.
    SampleCreator creator({*desktop, dialogs, store, settings, errorDialog, timeOfDayRandom(),
                           applicationFolder(), tempVariable,
                           [] { QCoreApplication::processEvents(); }});
    MainWindow window(creator, skin);
    errorDialog.setOwner(&window);
    if (!window.start())
        return 0;
    return QApplication::exec();
}
