#include "app/ErrorReporting.h"

#include "common/Failure.h"
#include "platform/Dialogs.h"

QString supportEmailAddress() {
    return QStringLiteral(QUORVANE_SUPPORT_EMAIL);
}

QString composeErrorText(const QString& description, const QString& procedureLocation, int label) {
    return description + QStringLiteral("\r\n") + procedureLocation + QStringLiteral("at line ") +
           QString::number(label) + QStringLiteral("\r\r") +
           QStringLiteral("Please email screenshot of this message to ") + supportEmailAddress();
}

Handler::Handler(QString procedureLocation, platform::Dialogs& dialogs, QWidget* owner)
    : location_(std::move(procedureLocation))
    , dialogs_(dialogs)
    , owner_(owner) {}

bool Handler::run(int label, const std::function<void()>& statement) {
    try {
        statement();
        return true;
    } catch (const Failure& failure) {
        report(failure.description(), label);
    } catch (const std::exception& e) {
        report(QString::fromLocal8Bit(e.what()), label);
    }
    return false;
}

bool Handler::test(int label, const std::function<bool()>& condition) {
    bool result = true;
    run(label, [&] { result = condition(); });
    return result;
}

void Handler::report(const QString& description, int label) {
    ++failures_;
    dialogs_.message(owner_, composeErrorText(description, location_, label),
                     QStringLiteral("Application Error"), platform::MessageIcon::Warning);
}
