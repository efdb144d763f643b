#pragma once

#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

class QWidget;

namespace platform {

// What the program asks of the desktop it runs on. One implementation per operating system;
// tests substitute recorders.
class Desktop {
public:
    virtual ~Desktop() = default;

    // Opens a file with the application registered for its type, as large as the desktop allows.
    // Returns an empty text on success, else a description of why it could not be opened.
    virtual QString openFile(const QString& path, QWidget* owner) = 0;

    // Opens a web address in the user's browser without waiting for it.
    virtual QString openUrl(const QUrl& url) = 0;

    // Whether an application that opens presentation templates can be started.
    virtual bool presentationApplicationAvailable() = 0;

    // The current user's desktop folder, without a final separator; nothing when it cannot be
    // located.
    virtual std::optional<QString> desktopFolder() = 0;
};

std::unique_ptr<Desktop> makeSystemDesktop();

} // namespace platform
