#include "app/AppInfo.h"
#include "app/Appearance.h"
#include "app/CommandLine.h"
#include "app/MainWindow.h"
#include "app/Translations.h"
#include "catalogue/TemplateStore.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include <QApplication>
#include <QTextStream>

namespace {

std::optional<QString> tempVariable() {
    if (!qEnvironmentVariableIsSet("TEMP"))
        return std::nullopt;
    return qEnvironmentVariable("TEMP");
}

} // namespace

int main(int argc, char* argv[]) {
    const std::unique_ptr<platform::Desktop> desktop = platform::makeSystemDesktop();
    const TemplateStore store;

    // Options are answered before anything needs a display; only the window does. A plain start
    // goes straight to the window.
    QStringList arguments;
    if (argc > 1) {
        QCoreApplication core(argc, argv);
        QCoreApplication::setApplicationName(programName());
        QCoreApplication::setApplicationVersion(programVersion());
        installTranslations(core);
        QTextStream out(stdout);
        QTextStream err(stderr);
        arguments = QCoreApplication::arguments();
        if (const std::optional<int> exitCode =
                runCommandLine(arguments, {store, *desktop, tempVariable}, out, err))
            return *exitCode;
    }
    // Qt would abort without a display; a terminal user gets a word instead.
    if (!platform::windowSystemReachable(arguments)) {
        QTextStream(stderr) << programName() << ": no display to show the window on; '"
                            << programName() << " --help' lists what works without one.\n";
        return ExitCode::Failed;
    }

    QApplication app(argc, argv);
    installTranslations(app);
    QApplication::setApplicationName(ProductName);
    QApplication::setApplicationVersion(programVersion());
    QApplication::setDesktopFileName(QStringLiteral("example.quorvane.quorvane"));

    platform::QtDialogs dialogs;
    StyleSheetSkin skin;
    MainWindow window(
        {*desktop, dialogs, store, skin, timeOfDayRandom(), applicationFolder(), tempVariable});
    if (!window.start())
        return 0;
    return QApplication::exec();
}
