// The command line: options, answers and exit codes, with no display; and the real program
// answering --version and --help where there is none.

#include "app/CommandLine.h"
#include "catalogue/DisplayName.h"
#include "catalogue/TemplateStore.h"
#include "common/Texts.h"
#include "create/CreateCommand.h"
#include "platform/FileSystem.h"
#include "support/Fakes.h"
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#ifndef Q_OS_WIN
#include <csignal>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// A desktop that takes the request but fails it: the test picks it only for the row "desktop
// cannot open it", which expects exit 1 with "cannot open" on the error stream while the file
// stays written.
class RefusingDesktop : public RecordingDesktop {
public:
    // Calls the base first, so openedFiles still holds the path and the row counts one open
    // request. The non-empty text returned is what that row expects reported as a failure.
    QString openFile(const QString& path, QWidget* owner) override {
        RecordingDesktop::openFile(path, owner);
        return QStringLiteral("No application is registered for this type");
    }
};

// Sentinel for rows where runCommandLine returns no exit code. The test maps an empty result to -1
// with value_or, and compares startsTheWindow against exitCode == StartsWindow.
constexpr int StartsWindow = -1;

// A display no X server has: its socket is not there.
const QString NoXServer = QStringLiteral(":4093");

// A device that takes nothing, like a full disk.
class FullDevice : public QIODevice {
protected:
    // Both return -1, so every write a QTextStream flushes into this device fails.
    // failedWriteToStandardOutput uses it to stand for a full disk inside the process.
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64) override { return -1; }
};

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // Each row is a command line after the program name, with the exit code, text the two streams
    // must contain, the one file left in OUT and how many open requests the desktop gets. Exit
    // codes used: 0 done, 1 the command failed, 2 a wrong command line, StartsWindow when the
    // window would start.
    void options_data() {
        QTest::addColumn<QStringList>("arguments"); // OUT stands for an empty, existing folder
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("outHas");
        QTest::addColumn<QString>("errHas");
        QTest::addColumn<QString>("written"); // file expected in OUT afterwards, or empty
        QTest::addColumn<int>("opened");      // files the desktop was asked to open

        using L = QStringList;
        // With no arguments there is no answer: the window is to start.
        QTest::newRow("no options") << L{} << StartsWindow << ""
                                    << ""
                                    << "" << 0;
        // A Qt window system option is not a command of the program, so the window still starts.
        QTest::newRow("window system option") << L{"-platform", "offscreen"} << StartsWindow << ""
                                              << ""
                                              << "" << 0;
        QTest::newRow("--help") << L{"--help"} << 0 << "--create <template>"
                                << ""
                                << "" << 0;
        QTest::newRow("-h") << L{"-h"} << 0 << "--no-open"
                            << ""
                            << "" << 0;
        // The answer embeds programVersion(), so the row follows whatever version the program
        // reports.
        QTest::newRow("--version") << L{"--version"} << 0 << "quorvane " + programVersion() << ""
                                   << "" << 0;
        QTest::newRow("--list") << L{"--list"} << 0 << "Risk (2003)"
                                << ""
                                << "" << 0;
        // The path of the written file goes to standard output, and the desktop is asked once to
        // open it.
        QTest::newRow("create by file name")
            << L{"--create", "Risk.pot", "--folder", "OUT"} << 0 << "Risk.pot"
            << ""
            << "Risk.pot" << 1;
        // The display name matches regardless of case. The written file keeps the store's own
        // spelling, and --no-open leaves the desktop unasked.
        QTest::newRow("create by display name, any case, not opened")
            << L{"--create", "GREEN WAVE (2007)", "--folder", "OUT", "--no-open"} << 0
            << "Green Wave.potx"
            << ""
            << "Green Wave.potx" << 0;
        QTest::newRow("create by file name, any case")
            << L{"--create", "selling a product or service.POTX", "--folder", "OUT"} << 0 << ""
            << ""
            << "Selling a Product or Service.potx" << 1;
        // The "=" forms of both options. A name without extension still finds the .pot template.
        QTest::newRow("create by name without extension")
            << L{"--create=taking care of business", "--folder=OUT", "--no-open"} << 0 << ""
            << ""
            << "Taking care of business.pot" << 0;
        // The test fills Risk.pot with its own bytes first for this row. The command still
        // succeeds and names the file, says on the error stream that it is kept, and leaves its
        // content alone.
        QTest::newRow("file already there is kept")
            << L{"--create", "Risk.pot", "--folder", "OUT"} << 0 << "Risk.pot"
            << "kept as it is"
            << "Risk.pot" << 1;
        // The tag starts with "no display", so the display check answers false. The file is
        // written and named, nothing is opened, and the command fails with exit 1. The expected
        // error uses native separators, as OUT is replaced in it with the native path.
        QTest::newRow("no display to open it on")
            << L{"--create", "Risk.pot", "--folder", "OUT"} << 1 << "Risk.pot"
            << "cannot open OUT" + QDir::toNativeSeparators("/Risk.pot") +
                   ": there is no display to show it on"
            << "Risk.pot" << 0;
        QTest::newRow("no display needed with --no-open")
            << L{"--create", "Risk.pot", "--folder", "OUT", "--no-open"} << 0 << "Risk.pot"
            << ""
            << "Risk.pot" << 0;
        // OUT/gone becomes a folder under the fresh temporary folder that was never made.
        QTest::newRow("missing folder")
            << L{"--create", "Risk.pot", "--folder", "OUT/gone"} << 1 << ""
            << "Folder does not exist"
            << "" << 0;
        QTest::newRow("folder that refuses files")
            << L{"--create", "Risk.pot", "--folder", "/proc"} << 1 << ""
            << "at line 116"
            << "" << 0;
        QTest::newRow("desktop cannot open it")
            << L{"--create", "Risk.pot", "--folder", "OUT"} << 1 << ""
            << "cannot open"
            << "Risk.pot" << 1;
        // Wrong command lines end with 2 and leave nothing written and nothing on standard output.
        QTest::newRow("unknown template") << L{"--create", "Nope", "--folder", "OUT"} << 2 << ""
                                          << "No template is named 'Nope'"
                                          << "" << 0;
        QTest::newRow("create without folder") << L{"--create", "Risk.pot"} << 2 << ""
                                               << "--create needs --folder"
                                               << "" << 0;
        QTest::newRow("create without template") << L{"--create"} << 2 << ""
                                                 << "Missing value after '--create'"
                                                 << "" << 0;
        QTest::newRow("folder without create") << L{"--folder", "OUT"} << 2 << ""
                                               << "go with --create"
                                               << "" << 0;
        QTest::newRow("list and create") << L{"--list", "--create", "Risk.pot"} << 2 << ""
                                         << "one at a time"
                                         << "" << 0;
        QTest::newRow("unknown option") << L{"--bogus"} << 2 << ""
                                        << "Unknown option 'bogus'"
                                        << "" << 0;
        QTest::newRow("stray argument") << L{"Risk.pot"} << 2 << ""
                                        << "Unexpected argument"
                                        << "" << 0;
        // The help text lists the exit statuses, checked here for its first two lines.
        QTest::newRow("--help names the exit statuses")
            << L{"--help"} << 0 << "Exit status:\n  0  done\n  1  the command failed"
            << ""
            << "" << 0;
        // An option given twice is a wrong command line, whichever of its names is used.
        QTest::newRow("--list twice") << L{"--list", "--list"} << 2 << ""
                                      << "The option '--list' is given more than once."
                                      << "" << 0;
        // -h and --help count as one option, and the message names it by its long name.
        QTest::newRow("-h and --help") << L{"-h", "--help"} << 2 << ""
                                       << "The option '--help' is given more than once."
                                       << "" << 0;
        QTest::newRow("two templates")
            << L{"--create", "Risk.pot", "--create=Finance.potx", "--folder", "OUT"} << 2 << ""
            << "The option '--create' is given more than once."
            << "" << 0;
        QTest::newRow("two folders")
            << L{"--create", "Risk.pot", "--folder", "OUT", "--folder", "OUT"} << 2 << ""
            << "The option '--folder' is given more than once."
            << "" << 0;
        QTest::newRow("--no-open twice")
            << L{"--create", "Risk.pot", "--folder", "OUT", "--no-open", "--no-open"} << 2 << ""
            << "The option '--no-open' is given more than once."
            << "" << 0;
    }
    // Runs each options_data row in process, against the real TemplateStore and a recording
    // desktop, with both streams captured in strings.
    void options() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, outHas);
        QFETCH(QString, errHas);
        QFETCH(QString, written);
        QFETCH(int, opened);

        QTemporaryDir out;
        // A fresh empty folder per row. Every "OUT" in the arguments becomes its path, so
        // "OUT/gone" names a missing folder inside it.
        for (QString& a : arguments)
            a.replace(QLatin1String("OUT"), out.path());
        // Messages show paths with native separators, so the expected error is rewritten to match.
        errHas.replace(QLatin1String("OUT"), QDir::toNativeSeparators(out.path()));
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        // Only this row needs a file in place before the run, to prove an existing file is not
        // overwritten.
        const bool keptFile = tag == QLatin1String("file already there is kept");
        if (keptFile) {
            QFile mine(out.filePath(QStringLiteral("Risk.pot")));
            QVERIFY(mine.open(QIODevice::WriteOnly));
            mine.write("my own edits");
        }
        RecordingDesktop recording;
        RefusingDesktop refusing;
        // Both desktops exist for every row, and the reference picks one. The checks at the end
        // read openedFiles through it either way.
        RecordingDesktop& desktop =
            tag == QLatin1String("desktop cannot open it") ? refusing : recording;
        const TemplateStore store;

        QString outText, errText;
        QTextStream outStream(&outText), errStream(&errText);
        // Covers the two rows "no display to open it on" and "no display needed with --no-open".
        // Every other row sees a reachable display.
        const bool displayReachable = !tag.startsWith(QLatin1String("no display"));
        // The second argument bundles the store, the desktop, a function returning no text, and
        // the display check. The program name is put in front, as argv would hold it.
        const std::optional<int> result =
            runCommandLine(QStringList{QStringLiteral("quorvane")} + arguments,
                           {store, desktop, [] { return std::optional<QString>(); },
                            [&] { return displayReachable; }},
                           outStream, errStream);
        // The strings only hold what the streams have flushed, so both are flushed before any
        // check.
        outStream.flush();
        errStream.flush();

        // A result of nullopt means the window starts, compared as StartsWindow (-1).
        QCOMPARE(result.value_or(StartsWindow), exitCode);
        // main.cpp decides on the kind of application object by this, before there is one.
        QCOMPARE(startsTheWindow(QStringList{QStringLiteral("quorvane")} + arguments),
                 exitCode == StartsWindow);
        QVERIFY2(outText.contains(outHas), qPrintable(outText));
        // An empty expectation is strict: nothing at all may be written to the error stream.
        QVERIFY2(errHas.isEmpty() ? errText.isEmpty() : errText.contains(errHas),
                 qPrintable(errText));
        // Errors go to the error stream; the answer names only a file that was written.
        if (exitCode > 0 && written.isEmpty())
            QVERIFY(outText.isEmpty());
        // A create answers with the path alone, whatever else is said on the error stream.
        if (!written.isEmpty())
            QCOMPARE(outText, QDir::toNativeSeparators(out.filePath(written)) + QLatin1Char('\n'));

        // Hidden files count too, so a temporary file left behind by the write fails the
        // comparison. The folder must hold exactly the expected file, or nothing.
        const QStringList entries = QDir(out.path()).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(entries, written.isEmpty() ? QStringList{} : QStringList{written});
        // A kept file must still hold the test's own bytes rather than the template's.
        if (keptFile) {
            QFile mine(out.filePath(QStringLiteral("Risk.pot")));
            QVERIFY(mine.open(QIODevice::ReadOnly));
            QCOMPARE(mine.readAll(), QByteArray("my own edits"));
        } else if (!written.isEmpty()) {
            QFile file(out.filePath(written));
            // findTemplate must find the template by the written file name for the dereference to
            // hold. Comparing sizes shows the whole template was written.
            QCOMPARE(file.size(), store.templateBytes(*findTemplate(store, written)).size());
        }
        // When the desktop is asked, it gets exactly one path: the written file in native form.
        QCOMPARE(desktop.openedFiles.size(), opened);
        if (opened)
            QCOMPARE(desktop.openedFiles,
                     QStringList{QDir::toNativeSeparators(out.filePath(written))});
    }

    // The file handed to the application is the one written: one swapped in under its name
    // before it is opened is not handed over, and the command fails, naming it.
    void fileSwappedBeforeOpeningIsNotOpened() {
        QTemporaryDir out;
        const QString target = out.filePath(QStringLiteral("Risk.pot"));
        const QString planted = out.filePath(QStringLiteral("planted"));
        {
            QFile file(planted);
            // "planted" is seven bytes, so the check confirms the whole content was written.
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("planted") == 7);
        }
        platform::testing::setWriteHook([&](platform::testing::WriteStep step) {
            if (step == platform::testing::WriteStep::FolderSynced) {
                QFile::remove(target);
                QFile::rename(planted, target);
            }
        });
        RecordingDesktop desktop;
        const TemplateStore store;
        QString outText, errText;
        QTextStream outStream(&outText), errStream(&errText);

        const std::optional<int> result = runCommandLine(
            {QStringLiteral("quorvane"), QStringLiteral("--create"), QStringLiteral("Risk.pot"),
             QStringLiteral("--folder"), out.path()},
            {store, desktop, [] { return std::optional<QString>(); }, [] { return true; }},
            outStream, errStream);
        // The hook is cleared right after the run, so later tests write without it.
        platform::testing::setWriteHook({});
        errStream.flush();

        // Exit 1 means the command failed. The message comes from replacedBeforeOpeningText with
        // the native target path, and the desktop must not be asked to open anything.
        QCOMPARE(result, std::optional<int>(1));
        QVERIFY2(errText.contains(replacedBeforeOpeningText(QDir::toNativeSeparators(target))),
                 qPrintable(errText));
        QVERIFY(desktop.openedFiles.isEmpty());
    }

    // --list prints one line per template.
    void listShowsEveryTemplate() {
        const TemplateStore store;
        RecordingDesktop desktop;
        QString outText, errText;
        QTextStream outStream(&outText), errStream(&errText);
        QCOMPARE(runCommandLine(
                     {QStringLiteral("quorvane"), QStringLiteral("--list")},
                     {store, desktop, [] { return std::optional<QString>(); }, [] { return true; }},
                     outStream, errStream),
                 std::optional<int>(0));
        outStream.flush();
        const QStringList lines = outText.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The store holds templates numbered 1 to 16 for fileName, and the list shows them in that
        // order.
        QCOMPARE(lines.size(), 16);
        for (int k = 1; k <= 16; ++k) {
            // Each line starts with the display name and ends with the file name, each joined to
            // the middle by two spaces.
            QVERIFY(lines[k - 1].startsWith(displayName(store.fileName(k)) + QStringLiteral("  ")));
            QVERIFY(lines[k - 1].endsWith(QStringLiteral("  ") + store.fileName(k)));
        }
    }

    // The real program, where no display can be reached.
    void answersWithoutADisplay_data() {
        QTest::addColumn<QStringList>("arguments"); // OUT stands for an empty, existing folder
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("outHas");
        QTest::addColumn<QString>("errHas");
        using L = QStringList;
        QTest::newRow("--version")
            << L{"--version"} << L{} << 0 << "quorvane " + programVersion() + "\n"
            << "";
        // --help, --version and --list answer without needing a display.
        QTest::newRow("--help") << L{"--help"} << L{} << 0 << "--list"
                                << "";
        QTest::newRow("--list") << L{"--list"} << L{} << 0 << "Weathered Book (2003)"
                                << "";
        // The window cannot start: said so, with exit code 1 instead of Qt's abort.
        QTest::newRow("no options") << L{} << L{} << 1 << ""
                                    << "no display";
        QTest::newRow("no options, X11 server that is not there")
            << L{} << L{"DISPLAY=" + NoXServer} << 1 << ""
            << "no display";
        QTest::newRow("no options, Wayland socket that is not there")
            << L{} << L{"WAYLAND_DISPLAY=/nonexistent/wayland-0"} << 1 << ""
            << "no display";
        // Written, but nothing can show it: no success claimed.
        QTest::newRow("--create") << L{"--create", "Risk.pot", "--folder", "OUT"}
                                  << L{"DISPLAY=" + NoXServer} << 1
                                  << "OUT" + QDir::toNativeSeparators("/Risk.pot") + "\n"
                                  << "there is no display to show it on";
        QTest::newRow("--create --no-open")
            << L{"--create", "Risk.pot", "--folder", "OUT", "--no-open"} << L{} << 0
            << "OUT" + QDir::toNativeSeparators("/Risk.pot") + "\n"
            << "";
    }
    void answersWithoutADisplay() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(int, exitCode);
        QFETCH(QString, outHas);
        QFETCH(QString, errHas);
#ifdef Q_OS_WIN
        // Only rows that expect a failure are skipped on Windows. The rows that answer with 0
        // still run there.
        if (exitCode == 1)
            QSKIP("Windows always has a window system: the window would start, or the file open");
#endif
        QTemporaryDir out;
        const QString outPath = QDir::toNativeSeparators(out.path());
        for (QString& a : arguments)
            a.replace(QLatin1String("OUT"), out.path());
        outHas.replace(QLatin1String("OUT"), outPath);
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The child starts from the test's own environment minus these three variables, so a
        // display the test itself has cannot leak into it.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        // Each setting splits at its first "=": "DISPLAY=:4093" gives the name DISPLAY and the
        // value ":4093". section(…, 1) keeps any later "=" in the value.
        for (const QString& setting : environment)
            env.insert(setting.section(QLatin1Char('='), 0, 0),
                       setting.section(QLatin1Char('='), 1));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(QUORVANE_PROGRAM), arguments);
        // Thirty seconds; a program hanging on a display it cannot reach fails here.
        QVERIFY(program.waitForFinished(30000));
        const QString errText = QString::fromLocal8Bit(program.readAllStandardError());
        // Windows writes text lines with CR LF.
        const QString outText = QString::fromLocal8Bit(program.readAllStandardOutput())
                                    .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // A crash or signal shows as an abnormal exit, which fails before the exit code is read.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == exitCode, qPrintable(errText));
        QVERIFY2(outText.contains(outHas), qPrintable(outText));
        QVERIFY2(errHas.isEmpty() ? errText.isEmpty() : errText.contains(errHas),
                 qPrintable(errText));
        // Both --create rows must leave the file in place, including the one that exits with 1.
        if (arguments.contains(QStringLiteral("--create")))
            QVERIFY(QFileInfo(out.filePath(QStringLiteral("Risk.pot"))).isFile());
    }

    // An answer that cannot be written (a full disk, here /dev/full, or a closed pipe) is a
    // failure, not a success.
    void failedWriteToStandardOutput_data() {
        // One row for each command that writes an answer on standard output. --create uses
        // --no-open so only the written path is printed.
        QTest::addColumn<QStringList>("arguments");
        using L = QStringList;
        QTest::newRow("--list") << L{"--list"};
        QTest::newRow("--version") << L{"--version"};
        QTest::newRow("--help") << L{"--help"};
        QTest::newRow("--create") << L{"--create", "Risk.pot", "--folder", "OUT", "--no-open"};
    }
    // Checks the same failure twice: in process with FullDevice, then on Unix with the real
    // program writing to /dev/full and to a pipe with no reader.
    void failedWriteToStandardOutput() {
        QFETCH(QStringList, arguments);
        QTemporaryDir out;
        for (QString& a : arguments)
            a.replace(QLatin1String("OUT"), out.path());
        // In the process: a device that takes nothing.
        {
            const TemplateStore store;
            RecordingDesktop desktop;
            FullDevice full;
            QVERIFY(full.open(QIODevice::WriteOnly));
            QString errText;
            // Only standard output goes to the failing device. The error stream stays a string, so
            // the message can be read back.
            QTextStream outStream(&full), errStream(&errText);
            QCOMPARE(runCommandLine(QStringList{QStringLiteral("quorvane")} + arguments,
                                    {store, desktop, [] { return std::optional<QString>(); },
                                     [] { return true; }},
                                    outStream, errStream),
                     std::optional<int>(1));
            errStream.flush();
            QVERIFY2(errText.contains(QStringLiteral("cannot write to standard output")),
                     qPrintable(errText));
        }
#ifndef Q_OS_WIN
        // The real program with its standard output on a full disk, and on a pipe whose reader is
        // gone (as in "quorvane --list | true"), where the signal would end it with 141.
        for (const bool closedPipe : {false, true}) {
            // Each pass starts without Risk.pot. Otherwise the second --create would find the file
            // there and keep it.
            QFile::remove(out.filePath(QStringLiteral("Risk.pot")));
            int pipeEnds[2] = {-1, -1};
            QProcess program;
            if (closedPipe) {
                // The read end is closed before the child starts, so the pipe has no reader from
                // the start.
                QVERIFY(::pipe(pipeEnds) == 0);
                ::close(pipeEnds[0]);
                // In the child, after fork, the write end becomes standard output. SIGPIPE is set
                // back to its default, so the program must deal with the signal itself to exit
                // normally with 1.
                program.setChildProcessModifier([writeEnd = pipeEnds[1]] {
                    ::dup2(writeEnd, STDOUT_FILENO);
                    ::signal(SIGPIPE, SIG_DFL); // as a shell starts a pipeline
                });
            } else {
                // Writes to /dev/full fail as a full disk does.
                program.setStandardOutputFile(QStringLiteral("/dev/full"));
            }
            program.start(QStringLiteral(QUORVANE_PROGRAM), arguments);
            QVERIFY(program.waitForFinished(30000));
            // The parent's copy of the write end is closed only after the child has ended.
            if (closedPipe)
                ::close(pipeEnds[1]);
            const QString errText = QString::fromLocal8Bit(program.readAllStandardError());
            QCOMPARE(program.exitStatus(), QProcess::NormalExit);
            // Exit 1 in both cases, never 0. For the pipe, never the signal's 141 either.
            QVERIFY2(program.exitCode() == 1, qPrintable(errText));
            QVERIFY2(errText.contains(QStringLiteral("cannot write to standard output")),
                     qPrintable(errText));
        }
#endif
    }

    // A folder given by bytes that are not valid UTF-8 is refused by its real name, whether that
    // folder or a look-alike with U+FFFD is there: exit 1, nothing written anywhere.
    void undecodableFolder_data() {
        // Four layouts: the raw-named folder, its UTF-8 look-alike with U+FFFD, both, or neither.
        QTest::addColumn<QByteArrayList>("made"); // raw names in a fresh folder
        using B = QByteArrayList;
        QTest::newRow("the folder is there") << B{"bad\xffname"};
        QTest::newRow("only a look-alike is there") << B{"bad\xef\xbf\xbdname"};
        QTest::newRow("both are there") << B{"bad\xffname", "bad\xef\xbf\xbdname"};
        QTest::newRow("neither is there") << B{};
    }
    // The error must show the decoded name with U+FFFD in each layout. Nothing may be written in
    // the real folder or the look-alike, so the name the program reports is not the path it acts
    // on.
    void undecodableFolder() {
        QFETCH(QByteArrayList, made);
#ifdef Q_OS_WIN
        QSKIP("arguments and file names are UTF-16 on Windows");
#else
        QTemporaryDir out;
        // QDir cannot remove what it cannot name.
        const auto removeAll = qScopeGuard([&] {
            QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), out.path()});
        });
        for (const QByteArray& name : made)
            QVERIFY(::mkdir((QFile::encodeName(out.path()) + '/' + name).constData(), 0700) == 0);
        const QString shown = QDir(out.path()).filePath(QStringLiteral("bad\uFFFDname"));
        // Compared whole: the prefix "quorvane: ", the message with the U+FFFD path, and one
        // newline.
        const QString expectedError =
            QStringLiteral("quorvane: ") + folderNameNotTextText().arg(shown) + QLatin1Char('\n');
        // Looks through every subfolder as well, so a file written inside either folder counts.
        const auto nothingWritten = [&] {
            QDirIterator files(out.path(), QDir::Files | QDir::Hidden,
                               QDirIterator::Subdirectories);
            return !files.hasNext();
        };
        // In the process, with the argument's bytes kept as marks, as main hands them over.
        {
            const TemplateStore store;
            RecordingDesktop desktop;
            QString outText, errText;
            QTextStream outStream(&outText), errStream(&errText);
            // U+DCFF takes the place of the byte \xff in the argument, the way the comment above
            // says main hands such bytes over.
            const QString marked =
                QDir(out.path())
                    .filePath(QStringLiteral("bad") + QChar(0xDCFF) + QStringLiteral("name"));
            QCOMPARE(
                runCommandLine(
                    {QStringLiteral("quorvane"), QStringLiteral("--create"),
                     QStringLiteral("Risk.pot"), QStringLiteral("--folder"), marked},
                    {store, desktop, [] { return std::optional<QString>(); }, [] { return true; }},
                    outStream, errStream),
                std::optional<int>(1));
            errStream.flush();
            QCOMPARE(errText, expectedError);
            QVERIFY(outText.isEmpty());
            QVERIFY(desktop.openedFiles.isEmpty());
            QVERIFY(nothingWritten());
        }
        // The real program, given the bytes by a shell.
        QProcess program;
        program.setWorkingDirectory(out.path());
        // The shell passes QUORVANE_PROGRAM as $0, and printf '\377' yields the byte 0xFF. $PWD is
        // the temporary folder, set as the working directory. exec makes the exit code the
        // program's own.
        program.start(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"),
                       QStringLiteral("exec \"$0\" --create Risk.pot --folder \"$PWD/$(printf "
                                      "'bad\\377name')\" --no-open"),
                       QStringLiteral(QUORVANE_PROGRAM)});
        QVERIFY(program.waitForFinished(30000));
        // The error is read as UTF-8 and compared exactly. It must be the same text as in the
        // process above.
        const QString errText = QString::fromUtf8(program.readAllStandardError());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == 1, qPrintable(errText));
        QCOMPARE(errText, expectedError);
        QVERIFY(program.readAllStandardOutput().isEmpty());
        QVERIFY(nothingWritten());
#endif
    }

    // A relative folder where the working folder cannot be said (removed; deeper than PATH_MAX)
    // is refused: exit 1, nothing written, not at the root nor anywhere else.
    void relativeFolderWithoutAWorkingFolder_data() {
        // Each command ends with the shell inside a working folder whose path the program cannot
        // learn.
        QTest::addColumn<QString>("reach"); // shell commands that end in the working folder
        // The shell enters gone and removes it from inside, so the working folder no longer
        // exists.
        QTest::newRow("removed") << "mkdir gone && cd gone && rmdir ../gone";
        // Twenty-five folders, each named by 200 zeros, give 25 × (200 + 1) = 5025 characters
        // below the temporary folder, more than Linux's PATH_MAX of 4096. "exit 9" ends the shell
        // at once if a step fails, which then fails the exit-code check.
        QTest::newRow("deeper than PATH_MAX") << "n=$(printf '%0200d' 0); i=0; while [ $i -lt 25 "
                                                 "]; do mkdir $n && cd -P $n || exit 9; "
                                                 "i=$((i+1)); done";
    }
    void relativeFolderWithoutAWorkingFolder() {
        QFETCH(QString, reach);
#ifdef Q_OS_WIN
        QSKIP("a POSIX case: a working folder that cannot be said");
#else
        QTemporaryDir out;
        // QDir cannot remove a tree deeper than PATH_MAX.
        const auto removeAll = qScopeGuard([&] {
            QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), out.path()});
        });
        // /Risk.pot is only checked afterwards if it was absent before, so a file already at the
        // root cannot fail the test.
        const bool rootHadOne = QFileInfo::exists(QStringLiteral("/Risk.pot"));
        QProcess program;
        program.setWorkingDirectory(out.path());
        // The program's status, then whatever its working folder holds afterwards.
        program.start(QStringLiteral("bash"),
                      {QStringLiteral("-c"),
                       reach + QStringLiteral("; \"$0\" --create Risk.pot --folder . --no-open; "
                                              "s=$?; ls -A; exit $s"),
                       QStringLiteral(QUORVANE_PROGRAM)});
        QVERIFY(program.waitForFinished(30000));
        const QString errText = QString::fromUtf8(program.readAllStandardError());
        const QByteArray outText = program.readAllStandardOutput();
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == 1, qPrintable(errText));
        QVERIFY2(errText.contains(QStringLiteral("cannot find the folder .: the working folder")),
                 qPrintable(errText));
        // Empty output means the program printed no path and ls found nothing in the working
        // folder.
        QCOMPARE(outText, QByteArray());
        if (!rootHadOne)
            QVERIFY(!QFileInfo::exists(QStringLiteral("/Risk.pot")));
#endif
    }

    // One language in every answer, with that language's quotes and value names: the program's
    // translation and Qt's of the same language, or English throughout. As with GNU programs,
    // LANGUAGE counts only where the locale is not C.
    void speaksOneLanguage_data() {
        // Each row gives locale variables, a command line, and parts that must all appear in the
        // answer.
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("answerHas"); // standard output and error together
        using L = QStringList;
        const L unknownInEnglish{"quorvane: Unknown option 'bogus'.\n"
                                 "Try 'quorvane --help' for more information.\n"};
        // Under C and POSIX, LANGUAGE is ignored: the whole answer, hint included, is the English
        // one.
        QTest::newRow("C, LANGUAGE=de")
            << L{"LANG=C", "LANGUAGE=de"} << L{"--bogus"} << unknownInEnglish;
        QTest::newRow("POSIX, LANGUAGE=fr")
            << L{"LC_MESSAGES=POSIX", "LANGUAGE=fr"} << L{"--bogus"} << unknownInEnglish;
        // As for GNU gettext, which reads LANGUAGE under C.UTF-8 (GTK's texts follow it).
        QTest::newRow("C.UTF-8, LANGUAGE=fr")
            << L{"LC_ALL=C.UTF-8", "LANGUAGE=fr"} << L{"--bogus"}
            << L{"quorvane: Option inconnue «\u00a0bogus\u00a0»."};
        // For ar_EG the help must read in English throughout. The same goes for he_IL below and
        // for ja_JP, even with LANGUAGE=ja.
        QTest::newRow("ar_EG") << L{"LANG=ar_EG.UTF-8"} << L{"--help"}
                               << L{"Usage: ", "Options:\n", "--folder <folder>", "Exit status:"};
        QTest::newRow("he_IL") << L{"LANG=he_IL.UTF-8"} << L{"--bogus"} << unknownInEnglish;
        QTest::newRow("ja_JP, LANGUAGE=ja")
            << L{"LANG=ja_JP.UTF-8", "LANGUAGE=ja"} << L{"-h"} << L{"Usage: ", "Options:\n"};
        QTest::newRow("de_DE") << L{"LANG=de_DE.UTF-8"} << L{"--bogus"}
                               << L{"quorvane: Unbekannte Option „bogus“.\n"
                                    "„quorvane --help“ liefert weitere Informationen.\n"};
        // A regional German locale gets the German text, with the German value name in "--folder
        // <Ordner>".
        QTest::newRow("de_AT, value names") << L{"LANG=de_AT.UTF-8"} << L{"--create", "Risk.pot"}
                                            << L{"--create erfordert --folder <Ordner>."};
        QTest::newRow("de_DE, --help") << L{"LANG=de_DE.UTF-8"} << L{"--help"}
                                       << L{"Optionen:\n", "--folder <Ordner>", "Rückgabewert:"};
        // The first language in the LANGUAGE list wins, so the answer is French, with French
        // quotes, under a German locale.
        QTest::newRow("de_DE, LANGUAGE=fr:de")
            << L{"LANG=de_DE.UTF-8", "LANGUAGE=fr:de"} << L{"--list=3"}
            << L{"quorvane: Valeur inattendue après «\u00a0--list\u00a0»."};
        QTest::newRow("pt_PT") << L{"LANG=pt_PT.UTF-8"} << L{"--create"}
                               << L{"quorvane: Falta um valor depois de “--create”."};
    }
    // The four locale variables are removed before the row's own are set. The row then fully
    // decides the language, whatever the test runs under.
    void speaksOneLanguage() {
#ifdef Q_OS_WIN
        QSKIP("Windows takes the language from the user's settings, not from the environment");
#endif
        QFETCH(QStringList, environment);
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, answerHas);
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"})
            env.remove(QString::fromLatin1(name));
        for (const QString& setting : environment)
            env.insert(setting.section(QLatin1Char('='), 0, 0),
                       setting.section(QLatin1Char('='), 1));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(QUORVANE_PROGRAM), arguments);
        QVERIFY(program.waitForFinished(30000));
        // Standard output and then standard error in one string, so a part may come from either
        // stream.
        const QString answer =
            QString::fromUtf8(program.readAllStandardOutput() + program.readAllStandardError());
        for (const QString& part : answerHas)
            QVERIFY2(answer.contains(part), qPrintable(answer));
    }

    // --help fits a terminal of 80 columns in every language; the usage line names the program
    // by the path it was started with, which is the caller's.
    void helpFitsEightyColumns_data() {
        // One row per locale, each set through LC_ALL with LANGUAGE removed.
        QTest::addColumn<QString>("locale");
        for (const char* locale :
             {"C.UTF-8", "de_DE.UTF-8", "es_ES.UTF-8", "fr_FR.UTF-8", "it_IT.UTF-8", "pt_BR.UTF-8"})
            QTest::newRow(locale) << locale;
    }
    void helpFitsEightyColumns() {
#ifdef Q_OS_WIN
        QSKIP("Windows takes the language from the user's settings, not from the environment");
#endif
        QFETCH(QString, locale);
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("LANGUAGE"));
        env.insert(QStringLiteral("LC_ALL"), locale);
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(QUORVANE_PROGRAM), {QStringLiteral("--help")});
        QVERIFY(program.waitForFinished(30000));
        const QStringList lines = QString::fromUtf8(program.readAllStandardOutput()).split(u'\n');
        // More than 15 lines shows the help was printed at all. split also keeps the empty piece
        // after the last newline.
        QVERIFY(lines.size() > 15);
        // The first line is the usage line, which holds the program's full start path and so can
        // be any length. Every other line must stay under 80 characters, at most 79.
        for (const QString& line : lines.mid(1))
            QVERIFY2(line.size() < 80, qPrintable(line));
    }
};

// QTEST_GUILESS_MAIN uses a QCoreApplication, so the test itself needs no display.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
