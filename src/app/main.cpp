#include "app/AppInfo.h"
#include "app/Appearance.h"
#include "app/MainWindow.h"
#include "catalogue/TemplateStore.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(ProductName);
    QApplication::setDesktopFileName(QStringLiteral("example.quorvane.quorvane"));

    const std::unique_ptr<platform::Desktop> desktop = platform::makeSystemDesktop();
    platform::QtDialogs dialogs;
    const TemplateStore store;
    StyleSheetSkin skin;
    MainWindow window({*desktop, dialogs, store, skin, timeOfDayRandom(), applicationFolder(),
                       []() -> std::optional<QString> {
                           if (!qEnvironmentVariableIsSet("TEMP"))
                               return std::nullopt;
                           return qEnvironmentVariable("TEMP");
                       }});
    if (!window.start())
        return 0;
    return QApplication::exec();
}
