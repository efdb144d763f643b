#pragma once

#include <QStringList>
#include <functional>
#include <optional>

class QTextStream;
class TemplateStore;
namespace platform {
class Desktop;
}

// What a command given on the command line needs; nothing of it needs a display.
struct CommandLineServices {
    const TemplateStore& store;
    platform::Desktop& desktop;
    std::function<std::optional<QString>()> tempFolder; // the TEMP variable, if set
    std::function<bool()> displayReachable; // whether an opened file could be shown anywhere
};

namespace ExitCode {
constexpr int Success = 0;
constexpr int Failed = 1; // the command ran and failed: nothing or not all of it was done, or
                          // the answer could not be written
constexpr int Usage = 2;  // the command line itself was wrong
} // namespace ExitCode

// The program's name on the command line and its version, from the build.
QString programName();
QString programVersion();

// The template a name stands for, as a position from 1: its file name, its display name, or its
// file name without the extension (no two share one), in any case.
std::optional<int> findTemplate(const TemplateStore& store, const QString& name);

// Whether the arguments (the program's path first) ask for the window: none, or only the window
// system's own (-platform, -display, ...). runCommandLine then answers nothing. Needs no
// application object.
bool startsTheWindow(const QStringList& arguments);

// Reads the arguments (the program's path first) and runs what they ask for: --help, --version,
// --list, --create. Returns the exit code then, or nothing when the window is to start. Answers go
// to out, errors to err; an answer that cannot be written is a failure. Needs a QCoreApplication
// but no display.
std::optional<int> runCommandLine(const QStringList& arguments, const CommandLineServices& services,
                                  QTextStream& out, QTextStream& err);
