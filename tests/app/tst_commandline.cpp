// The command line: options, answers and exit codes, with no display; and the real program
// answering --version and --help where there is none.

#include "app/CommandLine.h"
#include "catalogue/DisplayName.h"
#include "platform/Desktop.h"
#include "support/Fakes.h"
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTest>
#include <QTextStream>

namespace {

class RefusingDesktop : public RecordingDesktop {
public:
    QString openFile(const QString& path, QWidget* owner) override {
        RecordingDesktop::openFile(path, owner);
        return QStringLiteral("No application is registered for this type");
    }
};

constexpr int StartsWindow = -1;

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void options_data() {
        QTest::addColumn<QStringList>("arguments"); // OUT stands for an empty, existing folder
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("outHas");
        QTest::addColumn<QString>("errHas");
        QTest::addColumn<QString>("written"); // file expected in OUT afterwards, or empty
        QTest::addColumn<int>("opened");      // files the desktop was asked to open

        using L = QStringList;
        QTest::newRow("no options") << L{} << StartsWindow << ""
                                    << ""
                                    << "" << 0;
        QTest::newRow("window system option") << L{"-platform", "offscreen"} << StartsWindow << ""
                                              << ""
                                              << "" << 0;
        QTest::newRow("--help") << L{"--help"} << 0 << "--create <template>"
                                << ""
                                << "" << 0;
        QTest::newRow("-h") << L{"-h"} << 0 << "--no-open"
                            << ""
                            << "" << 0;
        QTest::newRow("--version") << L{"--version"} << 0 << "quorvane " + programVersion() << ""
                                   << "" << 0;
        QTest::newRow("--list") << L{"--list"} << 0 << "Risk (2003)"
                                << ""
                                << "" << 0;
        QTest::newRow("create by file name")
            << L{"--create", "Risk.pot", "--folder", "OUT"} << 0 << "Risk.pot"
            << ""
            << "Risk.pot" << 1;
        QTest::newRow("create by display name, any case, not opened")
            << L{"--create", "GREEN WAVE (2007)", "--folder", "OUT", "--no-open"} << 0
            << "Green Wave.potx"
            << ""
            << "Green Wave.potx" << 0;
        QTest::newRow("create by file name, any case")
            << L{"--create", "selling a product or service.POTX", "--folder", "OUT"} << 0 << ""
            << ""
            << "Selling a Product or Service.potx" << 1;
        QTest::newRow("create by name without extension")
            << L{"--create=taking care of business", "--folder=OUT", "--no-open"} << 0 << ""
            << ""
            << "Taking care of business.pot" << 0;
        QTest::newRow("file already there is kept")
            << L{"--create", "Risk.pot", "--folder", "OUT"} << 0 << "kept as it is"
            << ""
            << "Risk.pot" << 1;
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
    }
    void options() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, outHas);
        QFETCH(QString, errHas);
        QFETCH(QString, written);
        QFETCH(int, opened);

        QTemporaryDir out;
        for (QString& a : arguments)
            a.replace(QLatin1String("OUT"), out.path());
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        const bool keptFile = tag == QLatin1String("file already there is kept");
        if (keptFile) {
            QFile mine(out.filePath(QStringLiteral("Risk.pot")));
            QVERIFY(mine.open(QIODevice::WriteOnly));
            mine.write("my own edits");
        }
        RecordingDesktop recording;
        RefusingDesktop refusing;
        RecordingDesktop& desktop =
            tag == QLatin1String("desktop cannot open it") ? refusing : recording;
        const TemplateStore store;

        QString outText, errText;
        QTextStream outStream(&outText), errStream(&errText);
        const std::optional<int> result = runCommandLine(
            QStringList{QStringLiteral("quorvane")} + arguments,
            {store, desktop, [] { return std::optional<QString>(); }}, outStream, errStream);
        outStream.flush();
        errStream.flush();

        QCOMPARE(result.value_or(StartsWindow), exitCode);
        QVERIFY2(outText.contains(outHas), qPrintable(outText));
        QVERIFY2(errHas.isEmpty() ? errText.isEmpty() : errText.contains(errHas),
                 qPrintable(errText));
        // Errors go to the error stream; the answer names only a file that was written.
        if (exitCode > 0 && written.isEmpty())
            QVERIFY(outText.isEmpty());

        const QStringList entries = QDir(out.path()).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(entries, written.isEmpty() ? QStringList{} : QStringList{written});
        if (keptFile) {
            QFile mine(out.filePath(QStringLiteral("Risk.pot")));
            QVERIFY(mine.open(QIODevice::ReadOnly));
            QCOMPARE(mine.readAll(), QByteArray("my own edits"));
        } else if (!written.isEmpty()) {
            QFile file(out.filePath(written));
            QCOMPARE(file.size(), store.templateBytes(*findTemplate(store, written)).size());
        }
        QCOMPARE(desktop.openedFiles.size(), opened);
        if (opened)
            QCOMPARE(desktop.openedFiles,
                     QStringList{QDir::toNativeSeparators(out.filePath(written))});
    }

    void listShowsEveryTemplate() {
        const TemplateStore store;
        RecordingDesktop desktop;
        QString outText, errText;
        QTextStream outStream(&outText), errStream(&errText);
        QCOMPARE(runCommandLine({QStringLiteral("quorvane"), QStringLiteral("--list")},
                                {store, desktop, [] { return std::optional<QString>(); }},
                                outStream, errStream),
                 std::optional<int>(0));
        outStream.flush();
        const QStringList lines = outText.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 16);
        for (int k = 1; k <= 16; ++k) {
            QVERIFY(lines[k - 1].startsWith(displayName(store.fileName(k)) + QStringLiteral("  ")));
            QVERIFY(lines[k - 1].endsWith(QStringLiteral("  ") + store.fileName(k)));
        }
    }

    void windowNeedsADisplay_data() {
        QTest::addColumn<QString>("variable"); // set for the row, the others unset
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("canStart");
        QTest::newRow("nothing") << "" << QStringList{} << false;
        QTest::newRow("X11") << "DISPLAY" << QStringList{} << true;
        QTest::newRow("Wayland") << "WAYLAND_DISPLAY" << QStringList{} << true;
        QTest::newRow("platform chosen") << "QT_QPA_PLATFORM" << QStringList{} << true;
        QTest::newRow("-platform") << "" << QStringList{"-platform", "offscreen"} << true;
    }
    void windowNeedsADisplay() {
        QFETCH(QString, variable);
        QFETCH(QStringList, arguments);
        QFETCH(bool, canStart);
#ifdef Q_OS_WIN
        QSKIP("Windows always has a window system");
#endif
        const QList<QByteArray> names{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
        QMap<QByteArray, QByteArray> saved;
        for (const QByteArray& name : names) {
            if (qEnvironmentVariableIsSet(name))
                saved[name] = qgetenv(name);
            qunsetenv(name);
        }
        if (!variable.isEmpty())
            qputenv(variable.toLatin1(), "somewhere");
        const bool result =
            platform::windowSystemReachable(QStringList{QStringLiteral("quorvane")} + arguments);
        for (const QByteArray& name : names)
            qunsetenv(name);
        for (auto it = saved.cbegin(); it != saved.cend(); ++it)
            qputenv(it.key(), it.value());
        QCOMPARE(result, canStart);
    }

    // The real program, where no display can be reached.
    void answersWithoutADisplay_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("outHas");
        QTest::newRow("--version") << "--version"
                                   << "quorvane " + programVersion() + "\n";
        QTest::newRow("--help") << "--help"
                                << "--list";
        QTest::newRow("--list") << "--list"
                                << "Weathered Book (2003)";
        // The window cannot start: said so, with exit code 1 instead of Qt's abort.
        QTest::newRow("no options") << ""
                                    << "";
    }
    void answersWithoutADisplay() {
        QFETCH(QString, option);
        QFETCH(QString, outHas);
#ifdef Q_OS_WIN
        if (option.isEmpty())
            QSKIP("Windows always has a window system: the window would start");
#endif
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(QUORVANE_PROGRAM),
                      option.isEmpty() ? QStringList{} : QStringList{option});
        QVERIFY(program.waitForFinished(30000));
        const QString errText = QString::fromLocal8Bit(program.readAllStandardError());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        if (option.isEmpty()) {
            QCOMPARE(program.exitCode(), 1);
            QVERIFY2(errText.contains(QStringLiteral("no display")), qPrintable(errText));
            return;
        }
        QVERIFY2(program.exitCode() == 0, qPrintable(errText));
        // Windows writes text lines with CR LF.
        const QString outText = QString::fromLocal8Bit(program.readAllStandardOutput())
                                    .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QVERIFY2(outText.contains(outHas), qPrintable(outText));
        QVERIFY2(errText.isEmpty(), qPrintable(errText));
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
