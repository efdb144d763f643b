/*
 * Answers the program's command line without a window. It parses the program's own options
 * alongside the window system's, which are accepted and left for the window, and runs --help,
 * --version, --list or --create, writing answers to out and errors to err. runCommandLine calls
 * answerCommandLine, then flushes out and turns a failed write into exit code 1. startsTheWindow
 * parses the same Options and returns true only when parsing succeeds and neither an own option
 * nor a positional argument is given, which is the case where answerCommandLine answers nothing. A
 * create runs the same CreateCommand as the window's button, and each failing step is reported
 * through StreamReporter.
 */
#include "app/CommandLine.h"

#include "catalogue/DisplayName.h"
#include "catalogue/TemplateCatalogue.h"
#include "catalogue/TemplateStore.h"
#include "common/Config.h"
#include "common/StepRunner.h"
#include "common/Texts.h"
#include "create/CreateCommand.h"
#include "platform/Desktop.h"
#include "platform/FileNames.h"
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTextStream>
#include <algorithm>
#include <array>

namespace {

// Gives the file's free functions a translation context named CommandLine, so CommandLine::tr
// works outside any QObject.
struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// Failures of the create command's steps, as lines on the error stream.
class StreamReporter final : public ErrorReporter {
public:
    explicit StreamReporter(QTextStream& err)
        : err_(err) {}
    // Each failure becomes one line: the program name, the description, then the trimmed location
    // and the step's label in parentheses.
    void report(const QString& description, const QString& location, int label) override {
        err_ << programName() << ": " << description << " (" << location.trimmed() << " at line "
             << label << ")\n";
        ++failures;
    }
    // Read by createTemplate after the run; it is never reset, so each reporter serves one run.
    int failures = 0;

private:
    // Held by reference, so the stream must outlive the reporter; createTemplate keeps both in one
    // stack frame.
    QTextStream& err_;
};

// Options Qt's window system reads: they are let through for the window to take.
const QStringList windowSystemOptions{QStringLiteral("platform"),
                                      QStringLiteral("platformtheme"),
                                      QStringLiteral("platformpluginpath"),
                                      QStringLiteral("plugin"),
                                      QStringLiteral("style"),
                                      QStringLiteral("stylesheet"),
                                      QStringLiteral("qwindowgeometry"),
                                      QStringLiteral("qwindowtitle"),
                                      QStringLiteral("qwindowicon"),
                                      QStringLiteral("display"),
                                      QStringLiteral("session")};

// The names of the options' values, as the usage lines and the errors show them.
QString templateValueName() {
    // The translators' note says the word appears inside angle brackets. The same text is used in
    // the --create description, as its value name and in the usage error, so all three agree.
    return CommandLine::tr("template", "the value of --create, shown as <template>");
}
QString folderValueName() {
    return CommandLine::tr("folder", "the value of --folder, shown as <folder>");
}

// The text in lines of at most 79 characters, broken between words, as Qt breaks the options'
// descriptions; its own line breaks are kept.
QString wrapped(const QString& text, qsizetype width = 79) {
    QStringList lines;
    // Splitting on '\n' first keeps the text's own breaks, and an empty paragraph still adds an
    // empty line, so blank lines survive. SkipEmptyParts collapses runs of spaces.
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // Greedy fill: a word joins the current line unless that line, plus the joining space,
            // would pass the width. With width 10, "aaaa bbbb cccc" gives "aaaa bbbb" (9), then
            // "cccc", because 9+1+4=14 > 10. A word longer than the width gets a line of its own
            // and is never split.
            if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
                lines << line;
                line.clear();
            }
            line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
        }
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

// Writes the complaint and the --help hint, both prefixed like every other error, and returns 2,
// so callers can return its result directly.
int usageError(QTextStream& err, const QString& text) {
    err << programName() << ": " << text << "\n"
        << CommandLine::tr("Try '%1 --help' for more information.").arg(programName()) << "\n";
    return ExitCode::Usage;
}

// Two passes. The first finds the longest display name; the second pads each display name to that
// width plus two spaces, so the file names form a column. Positions run from 1 to count(). With no
// templates, nothing is printed and the result is still 0.
int listTemplates(const TemplateStore& store, QTextStream& out) {
    qsizetype width = 0;
    for (int k = 1; k <= store.count(); ++k)
        width = std::max(width, displayName(store.fileName(k)).size());
    for (int k = 1; k <= store.count(); ++k) {
        const QString name = store.fileName(k);
        out << displayName(name).leftJustified(width + 2) << name << "\n";
    }
    return ExitCode::Success;
}

int createTemplate(const CommandLineServices& services, int index, const QString& folderText,
                   bool open, QTextStream& out, QTextStream& err) {
    // A relative folder is taken from where the command was given; its ".." are left to the file
    // system, which follows links on the way. Where that is cannot always be said: then nothing
    // is written, rather than written elsewhere.
    QString folder = folderText;
    if (QDir::isRelativePath(folderText)) {
        const std::optional<QString> working = platform::workingFolder();
        if (!working) {
            err << programName() << ": "
                << CommandLine::tr(
                       "cannot find the folder %1: the working folder it is relative to "
                       "was removed or its path is too long; give the folder's full "
                       "path")
                       .arg(platform::shownText(folderText))
                << "\n";
            return ExitCode::Failed;
        }
        // For example, "out" with working folder /work becomes /work/out. "../out" becomes
        // /work/../out, because absoluteFilePath does not clean "..", so the file system resolves
        // it.
        folder = QDir(*working).absoluteFilePath(folderText);
    }
    // Native separators are applied before the text check, and before the path reaches
    // CreateCommand and the messages.
    folder = QDir::toNativeSeparators(folder);
    // When the folder name is rejected here, nothing is written and the exit code is 1.
    if (!platform::folderNameIsText(folder)) {
        err << programName() << ": " << folderNameNotTextText().arg(platform::shownText(folder))
            << "\n";
        return ExitCode::Failed;
    }
    StreamReporter reporter(err);
    // Collects the command's messages instead of showing them. They are printed after the run,
    // with the folder put in front when the result says the folder is missing.
    QStringList told;
    TemplateCatalogue catalogue(services.store);
    catalogue.addAll();
    // The message callback appends to told by reference; told lives until the function ends, past
    // the command.
    CreateCommand command(CreateCommand::Services{catalogue, services.desktop, reporter,
                                                  [&](const QString& text) { told << text; },
                                                  services.tempFolder, nullptr, nullptr});
    // The same command as the window's create button; the file is opened here, so that a failure
    // to open it reaches the exit code.
    const CreateCommand::Result result = command.run(CreateRequest{index, folder, false});
    for (const QString& text : told)
        err << programName() << ": "
            << (result.folderMissing ? folder + QStringLiteral(": ") : QString()) << text << "\n";
    // Any message or any reported step failure ends the command with 1 before the path is printed,
    // so standard output stays empty on failure.
    if (!told.isEmpty() || reporter.failures > 0)
        return ExitCode::Failed;

    const QString path = result.path.value_or(QString());
    // The answer is the path alone, for scripts; the note is for the one at the terminal.
    out << path << "\n";
    // A file that was already there is not an error: the path is still printed and the exit code
    // can still be 0. Only a note goes to err.
    if (!result.written)
        err << programName() << ": "
            << CommandLine::tr("%1 was already there and is kept as it is").arg(path) << "\n";
    // Checked before anything is opened. Without --no-open, a machine with no display fails with 1
    // even though the file was written.
    if (open && !services.displayReachable()) {
        err << programName() << ": "
            << CommandLine::tr("cannot open %1: there is no display to show it on").arg(path)
            << "\n";
        return ExitCode::Failed;
    }
    // When the result says the path no longer leads to a file, nothing is opened and the exit code
    // is 1.
    if (open && !result.pathLeadsToFile()) {
        err << programName() << ": " << replacedBeforeOpeningText(path) << "\n";
        return ExitCode::Failed;
    }
    if (open) {
        // An empty string means the file opened; otherwise the text is the reason, appended to the
        // message. No owner window is passed.
        const QString failure = services.desktop.openFile(path, nullptr);
        if (!failure.isEmpty()) {
            err << programName() << ": " << CommandLine::tr("cannot open %1: %2").arg(path, failure)
                << "\n";
            return ExitCode::Failed;
        }
    }
    return ExitCode::Success;
}

} // namespace

// The prefix of every error line.
QString programName() {
    return QStringLiteral("quorvane");
}

// QStringLiteral needs QUORVANE_VERSION to be a string literal at compile time; it comes from the
// build.
QString programVersion() {
    return QStringLiteral(QUORVANE_VERSION);
}

// Positions are tried in order and the first match wins.
std::optional<int> findTemplate(const TemplateStore& store, const QString& name) {
    const QString wanted = name.trimmed();
    for (int k = 1; k <= store.count(); ++k) {
        const QString fileName = store.fileName(k);
        // The base name is cut at the last dot, so "a.b.potx" matches "a.b". For a name with no
        // dot, lastIndexOf gives -1 and left(-1) returns the whole name. Input is trimmed and
        // compared in any case, so " FINANCE " matches "Finance.potx".
        const QString baseName = fileName.left(fileName.lastIndexOf(QLatin1Char('.')));
        if (wanted.compare(fileName, Qt::CaseInsensitive) == 0 ||
            wanted.compare(displayName(fileName), Qt::CaseInsensitive) == 0 ||
            wanted.compare(baseName, Qt::CaseInsensitive) == 0)
            return k;
    }
    return std::nullopt;
}

namespace {

// QT_TRANSLATE_NOOP marks this text for extraction under the CommandLine context; it is translated
// where it is used, through CommandLine::tr. Its codes must match ExitCode.
const char* const ExitStatusHelp =
    QT_TRANSLATE_NOOP("CommandLine", "\nExit status:\n"
                                     "  0  done\n"
                                     "  1  the command failed: a missing folder, a file that could "
                                     "not be written\n"
                                     "     or opened, no display to open it on, or an answer that "
                                     "could not be\n"
                                     "     written to standard output\n"
                                     "  2  a wrong command line: an unknown or repeated option, an "
                                     "unknown\n"
                                     "     template, --create without --folder\n");

// The program's options, and the window system's, which are let through for the window.
struct Options {
    // Each Options object owns its own parser. parseErrorText builds a fresh Options only to look
    // names up, and startsTheWindow builds another.
    QCommandLineParser parser;
    const QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                                  CommandLine::tr("Shows this help and ends.")};
    const QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                                     CommandLine::tr("Shows the version and ends.")};
    const QCommandLineOption list{QStringLiteral("list"),
                                  CommandLine::tr("Lists the templates: display name, file name.")};
    // Passing a value name makes --create take a value. parseErrorText tells value options from
    // flags by whether valueName is empty.
    const QCommandLineOption create{
        QStringLiteral("create"),
        CommandLine::tr("Writes <%1> (file name or display name, any case) into the folder "
                        "given with --folder and opens it. A file already there is kept as it is "
                        "and opened.")
            .arg(templateValueName()),
        templateValueName()};
    const QCommandLineOption folder{
        QStringLiteral("folder"),
        CommandLine::tr("The folder --create writes into; it must exist."), folderValueName()};
    const QCommandLineOption noOpen{
        QStringLiteral("no-open"),
        CommandLine::tr("With --create: writes the file, opens nothing.")};

    Options() {
        // Qt's own options are single-dash words (-platform, -style).
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(
            ProductName + QStringLiteral("\n\n") +
            wrapped(CommandLine::tr("Writes a sample presentation template into a folder and opens "
                                    "it with the desktop's presentation application.\nWithout "
                                    "options the window starts.")));
        // Only these six appear in the help. The window system's options are added hidden, so the
        // parser accepts them instead of reporting them as unknown.
        parser.addOptions({help, version, list, create, folder, noOpen});
        for (const QString& name : windowSystemOptions) {
            // These take a value, given either as the next argument or after '='.
            QCommandLineOption passed(name, QString(), QStringLiteral("value"));
            passed.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(passed);
            passedOn << passed;
        }
        // These four are flags and take no value.
        for (const char* name : {"reverse", "nograb", "dograb", "sync"}) {
            QCommandLineOption passed(QString::fromLatin1(name));
            passed.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(passed);
            passedOn << passed;
        }
    }
    // Fixed order and count, used for the duplicate check and by startsTheWindow. A new own option
    // must be added here, in all() and in addOptions.
    std::array<const QCommandLineOption*, 6> own() const {
        return {&help, &version, &list, &create, &folder, &noOpen};
    }
    QList<QCommandLineOption> all() const {
        return passedOn + QList{help, version, list, create, folder, noOpen};
    }
    // Filled in the constructor; all() puts these before the own options.
    QList<QCommandLineOption> passedOn; // the window system's
};

// The parser's complaint in the program's words, so that its quotes are the translation's, as in
// every other answer; Qt's own text where the program has none.
QString parseErrorText(const QCommandLineParser& parser, const QStringList& arguments) {
    // An unknown option is reported by the first name the parser recorded.
    if (!parser.unknownOptionNames().isEmpty())
        return CommandLine::tr("Unknown option '%1'.")
            .arg(parser.unknownOptionNames().constFirst());
    const Options known;
    // Walks the raw arguments after the program path to find the first misuse. "--create" as the
    // last argument gives "Missing value after '--create'.", and "--list=x" gives "Unexpected
    // value after '--list'.". In "--folder out", "out" is skipped as the value.
    for (qsizetype k = 1; k < arguments.size(); ++k) {
        const QString& argument = arguments.at(k);
        // Everything after "--" is positional.
        if (argument == QLatin1String("--"))
            break;
        // A lone "-" and words that are not options are skipped.
        if (!argument.startsWith(QLatin1Char('-')) || argument.size() < 2)
            continue;
        // Strips one or two leading dashes from the part before '=', so "-style=x" and "--style=x"
        // both give "style".
        const QString name = argument.section(QLatin1Char('='), 0, 0)
                                 .remove(QRegularExpression(QStringLiteral("^--?")));
        const bool valueGiven = argument.contains(QLatin1Char('='));
        const QList<QCommandLineOption> options = known.all();
        const auto option =
            std::find_if(options.cbegin(), options.cend(),
                         [&](const QCommandLineOption& o) { return o.names().contains(name); });
        if (option == options.cend())
            continue;
        const bool takesValue = !option->valueName().isEmpty();
        if (takesValue && !valueGiven) {
            if (k + 1 == arguments.size())
                return CommandLine::tr("Missing value after '%1'.").arg(argument);
            ++k;
        } else if (!takesValue && valueGiven) {
            return CommandLine::tr("Unexpected value after '%1'.")
                .arg(argument.section(QLatin1Char('='), 0, 0));
        }
    }
    // Any other problem falls back to Qt's own text.
    return parser.errorText();
}

std::optional<int> answerCommandLine(const QStringList& arguments,
                                     const CommandLineServices& services, QTextStream& out,
                                     QTextStream& err) {
    Options options;
    QCommandLineParser& parser = options.parser;
    const QCommandLineOption& help = options.help;
    const QCommandLineOption& version = options.version;
    const QCommandLineOption& list = options.list;
    const QCommandLineOption& create = options.create;
    const QCommandLineOption& folder = options.folder;
    const QCommandLineOption& noOpen = options.noOpen;

    if (!parser.parse(arguments))
        return usageError(err, parseErrorText(parser, arguments));
    // Given twice, an option would leave the reader guessing which one counts.
    const QStringList given = parser.optionNames();
    for (const QCommandLineOption* option : options.own()) {
        const QStringList names = option->names();
        // Every occurrence counts, under any of the option's names: "-h --help" counts as two for
        // help.
        const auto times = std::count_if(given.cbegin(), given.cend(),
                                         [&](const QString& name) { return names.contains(name); });
        if (times > 1)
            return usageError(
                err,
                CommandLine::tr("The option '--%1' is given more than once.").arg(names.last()));
    }
    // After the duplicate check, help and version win over everything, including a wrong mix such
    // as --list --create.
    if (parser.isSet(help)) {
        out << parser.helpText() << CommandLine::tr(ExitStatusHelp);
        return ExitCode::Success;
    }
    if (parser.isSet(version)) {
        out << programName() << " " << programVersion() << "\n";
        return ExitCode::Success;
    }
    if (!parser.positionalArguments().isEmpty())
        return usageError(err, CommandLine::tr("Unexpected argument '%1'.")
                                   .arg(parser.positionalArguments().constFirst()));
    if (parser.isSet(list) && parser.isSet(create))
        return usageError(err, CommandLine::tr("--list and --create go one at a time."));
    if (!parser.isSet(create) && (parser.isSet(folder) || parser.isSet(noOpen)))
        return usageError(err, CommandLine::tr("--folder and --no-open go with --create."));
    if (parser.isSet(list))
        return listTemplates(services.store, out);
    if (parser.isSet(create)) {
        const QString name = parser.value(create);
        const std::optional<int> index = findTemplate(services.store, name);
        // An unknown template is a usage error (2), not a failure (1). It is checked before the
        // folder, so a wrong name is reported first.
        if (!index)
            return usageError(
                err, CommandLine::tr("No template is named '%1'; --list shows them.").arg(name));
        // An empty value, as in "--folder=", counts as no folder.
        if (!parser.isSet(folder) || parser.value(folder).isEmpty())
            return usageError(
                err, CommandLine::tr("--create needs --folder <%1>.").arg(folderValueName()));
        // --no-open only stops the opening; the file is still written.
        return createTemplate(services, *index, parser.value(folder), !parser.isSet(noOpen), out,
                              err);
    }
    return std::nullopt;
}

} // namespace

bool startsTheWindow(const QStringList& arguments) {
    // Exactly when answerCommandLine answers nothing: a wrong command line is answered too.
    Options options;
    // A parse failure or a stray word is answered with an error, so the window must not start.
    if (!options.parser.parse(arguments) || !options.parser.positionalArguments().isEmpty())
        return false;
    for (const QCommandLineOption* option : options.own()) {
        if (options.parser.isSet(*option))
            return false;
    }
    return true;
}

std::optional<int> runCommandLine(const QStringList& arguments, const CommandLineServices& services,
                                  QTextStream& out, QTextStream& err) {
    const std::optional<int> exitCode = answerCommandLine(arguments, services, out, err);
    // A full disk or a closed pipe behind standard output: a script must not take the answer
    // for given.
    out.flush();
    // Only checked when a command was answered; when the window is to start, nothing went to out.
    // For example, --list into a closed pipe returns 1 instead of 0.
    if (exitCode && out.status() != QTextStream::Ok) {
        err << programName() << ": " << CommandLine::tr("cannot write to standard output") << "\n";
        return ExitCode::Failed;
    }
    return exitCode;
}
