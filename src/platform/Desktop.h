#pragma once

#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

class QWidget;

namespace platform {

// What the program asks of the desktop it runs on. One implementation per operating system;
// tests substitute recorders.
//
// Threads: presentationApplicationAvailable() may be called on any thread (start-up runs it on
// one of its own while the window is built, at most once at a time) and so touches no widget,
// event loop or state shared with the other calls. Every other call is made on the GUI thread.
class Desktop {
public:
    virtual ~Desktop() = default;

    // Opens a file with the application registered for its type, as large as the desktop allows.
    // The type comes from the name alone; the file is never opened or read here, and only a
    // regular file (links followed) is handed over. Returns an empty text on success, else a
    // description, naming the file, of why it was not opened (not a regular file, no application
    // for the type, or one that cannot be started).
    virtual QString openFile(const QString& path, QWidget* owner) = 0;

    // Opens a web address in the user's browser without waiting for it.
    virtual QString openUrl(const QUrl& url) = 0;

    // Whether an application that opens presentation templates can be started.
    virtual bool presentationApplicationAvailable() = 0;

    // The current user's desktop folder, without a final separator; nothing when it cannot be
    // located.
    virtual std::optional<QString> desktopFolder() = 0;

    // The user's documents and home folders, in the same form; whether they exist is for the
    // caller to check.
    virtual std::optional<QString> documentsFolder() = 0;
    virtual std::optional<QString> homeFolder() = 0;
};

// The two template types, of ".pot" and ".potx": a presentation application has to open both.
inline constexpr const char* TemplateContentTypes[] = {
    "application/vnd.ms-powerpoint",
    "application/vnd.openxmlformats-officedocument.presentationml.template",
};

// The template type of a file of this name, by its extension; nothing for other names.
std::optional<QString> templateContentType(const QString& fileName);

// The content type the desktop gives a file of this name, from the name alone (the two template
// extensions get their template types). Never opens or reads the file.
QString contentTypeForName(const QString& fileName);

std::unique_ptr<Desktop> makeSystemDesktop();

} // namespace platform
