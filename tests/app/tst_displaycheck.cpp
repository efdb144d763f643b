// The display check at start-up: a server that answers, asked in the order Qt tries its
// platforms; one that takes the connection and stays silent, or hangs up, ends the real program
// with its own message instead of holding it for good.

#include "platform/Display.h"
#include <QDir>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// A display server's socket that takes connections and then answers the first request, keeps
// silent, or hangs up.
class FakeServer {
public:
    enum Manner { Answers, Silent, HangsUp };

    // address: a path, or an abstract name after a leading '\0'.
    FakeServer(const QByteArray& address, Manner manner) {
        sockaddr_un name{};
        if (address.size() >= qsizetype(sizeof name.sun_path))
            return;
        name.sun_family = AF_UNIX;
        std::memcpy(name.sun_path, address.constData(), address.size());
        const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + address.size());
        listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (listening < 0 || ::bind(listening, reinterpret_cast<sockaddr*>(&name), length) != 0 ||
            ::listen(listening, 64) != 0) {
            stop();
            return;
        }
        // A silent server does not even take the connection off the queue: the kernel accepts it.
        if (manner != Silent)
            serving = std::thread([this, manner] { serve(manner); });
    }
    ~FakeServer() { stop(); }
    bool isListening() const { return listening >= 0; }

private:
    void serve(Manner manner) {
        for (int client; (client = ::accept(listening, nullptr, nullptr)) >= 0;) {
            if (manner == HangsUp) {
                ::close(client);
                continue;
            }
            char request[64];
            if (::recv(client, request, sizeof request, 0) > 0) {
                // A Wayland wl_callback.done for the client's first new object.
                const std::uint32_t done[] = {2, (12u << 16) | 0u, 1};
                ::send(client, done, sizeof done, MSG_NOSIGNAL);
            }
            clients.push_back(client);
        }
    }
    void stop() {
        if (listening >= 0)
            ::shutdown(listening, SHUT_RDWR); // wakes accept()
        if (serving.joinable())
            serving.join();
        for (int client : clients)
            ::close(client);
        // Connections still queued are reset: checks left waiting on them end.
        if (listening >= 0)
            ::close(listening);
        listening = -1;
    }

    int listening = -1;
    std::thread serving;
    std::vector<int> clients;
};

// A silent X server on a display number of its own: an abstract socket, the one libxcb tries
// first, so nothing is left in /tmp/.X11-unix for an X server to trip over.
std::unique_ptr<FakeServer> silentXServer(QString& display) {
    for (int number = 4100; number < 4200; ++number) {
        auto server = std::make_unique<FakeServer>(QByteArray(1, '\0') + "/tmp/.X11-unix/X" +
                                                       QByteArray::number(number),
                                                   FakeServer::Silent);
        if (server->isListening()) {
            display = QLatin1Char(':') + QString::number(number);
            return server;
        }
    }
    return nullptr;
}

bool waylandPluginInstalled() {
    return QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                             QStringLiteral("/platforms/libqwayland-generic.so"));
}

bool xServerAnswers() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") &&
           platform::windowSystemReachable(
               {QStringLiteral("quorvane"), QStringLiteral("-platform"), QStringLiteral("xcb")});
}

const QList<QByteArray> DisplayVariables{"DISPLAY",         "WAYLAND_DISPLAY",  "WAYLAND_SOCKET",
                                         "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "XDG_RUNTIME_DIR"};

} // namespace

class DisplayCheckTest : public QObject {
    Q_OBJECT

    QTemporaryDir runtime; // a runtime folder with the fake compositors' sockets
    std::unique_ptr<FakeServer> answeringCompositor, silentCompositor, hangingUpCompositor, silentX;
    QString silentXDisplay;
    QByteArray sessionDisplay;

    // The row's settings with the fixtures' names filled in.
    QStringList settingsFor(QStringList environment) const {
        for (QString& setting : environment)
            setting.replace(QLatin1String("<runtime>"), runtime.path())
                .replace(QLatin1String("SILENT_X"), silentXDisplay)
                .replace(QLatin1String("THIS_X"), QString::fromLocal8Bit(sessionDisplay));
        return environment;
    }
    void skipUnlessPossible(const QStringList& environment) {
        const QString all = environment.join(QLatin1Char(' '));
        if (all.contains(QLatin1String("DISPLAY=THIS_X")) && !xServerAnswers())
            QSKIP("no X server in this session (scripts/test provides one)");
        if (all.contains(QLatin1String("WAYLAND")) && !waylandPluginInstalled())
            QSKIP("Qt's Wayland plugin is not installed (scripts/install-deps installs it)");
    }

private slots:
    void initTestCase() {
        QVERIFY(runtime.isValid());
        sessionDisplay = qgetenv("DISPLAY");
        const auto at = [this](const char* name) {
            return QFile::encodeName(runtime.filePath(QLatin1String(name)));
        };
        answeringCompositor = std::make_unique<FakeServer>(at("wayland-0"), FakeServer::Answers);
        silentCompositor = std::make_unique<FakeServer>(at("silent"), FakeServer::Silent);
        hangingUpCompositor = std::make_unique<FakeServer>(at("hanging-up"), FakeServer::HangsUp);
        silentX = silentXServer(silentXDisplay);
        QVERIFY(answeringCompositor->isListening() && silentCompositor->isListening() &&
                hangingUpCompositor->isListening() && silentX);
    }

    // Reachable means a server that answers in time, asked where Qt will connect first.
    void reachable_data() {
        QTest::addColumn<QStringList>("environment"); // NAME=VALUE set for the row, the rest unset
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("canStart");
        using L = QStringList;
        QTest::newRow("nothing") << L{} << L{} << false;
        QTest::newRow("X11 server that is not there") << L{"DISPLAY=:4093"} << L{} << false;
        QTest::newRow("X11 server of this session") << L{"DISPLAY=THIS_X"} << L{} << true;
        QTest::newRow("silent X11 server") << L{"DISPLAY=SILENT_X"} << L{} << false;
        QTest::newRow("Wayland socket that is not there")
            << L{"WAYLAND_DISPLAY=/nonexistent/wayland-0"} << L{} << false;
        QTest::newRow("Wayland compositor answering")
            << L{"WAYLAND_DISPLAY=<runtime>/wayland-0"} << L{} << true;
        QTest::newRow("Wayland name in the runtime folder")
            << L{"XDG_RUNTIME_DIR=<runtime>", "WAYLAND_DISPLAY=wayland-0"} << L{} << true;
        QTest::newRow("Wayland session's default socket")
            << L{"XDG_RUNTIME_DIR=<runtime>", "XDG_SESSION_TYPE=wayland"} << L{} << true;
        QTest::newRow("silent Wayland socket")
            << L{"WAYLAND_DISPLAY=<runtime>/silent"} << L{} << false;
        QTest::newRow("Wayland socket that hangs up")
            << L{"WAYLAND_DISPLAY=<runtime>/hanging-up"} << L{} << false;
        // Qt tries Wayland first: a silent one holds it even where X11 would answer ...
        QTest::newRow("silent Wayland socket beside an X11 server")
            << L{"DISPLAY=THIS_X", "WAYLAND_DISPLAY=<runtime>/silent"} << L{} << false;
        // ... one that is not there passes on to X11 ...
        QTest::newRow("Wayland socket that is not there beside an X11 server")
            << L{"DISPLAY=THIS_X", "WAYLAND_DISPLAY=/nonexistent/wayland-0"} << L{} << true;
        // ... and one that answers is taken before a silent X11 server is ever asked.
        QTest::newRow("Wayland compositor beside a silent X11 server")
            << L{"DISPLAY=SILENT_X", "WAYLAND_DISPLAY=<runtime>/wayland-0"} << L{} << true;
        QTest::newRow("platform needing no server")
            << L{"QT_QPA_PLATFORM=offscreen"} << L{} << true;
        QTest::newRow("xcb chosen, no server")
            << L{"QT_QPA_PLATFORM=xcb", "DISPLAY=:4093"} << L{} << false;
        QTest::newRow("xcb chosen before Wayland")
            << L{"QT_QPA_PLATFORM=xcb", "DISPLAY=THIS_X", "WAYLAND_DISPLAY=<runtime>/silent"} << L{}
            << true;
        QTest::newRow("-platform") << L{} << L{"-platform", "offscreen"} << true;
        QTest::newRow("-platform xcb -display that is not there")
            << L{} << L{"-platform", "xcb", "-display", ":4093"} << false;
        QTest::newRow("-platform xcb -display silent")
            << L{} << L{"-platform", "xcb", "-display", "SILENT_X"} << false;
        QTest::newRow("platform without a plugin")
            << L{"QT_QPA_PLATFORM=nonexistent"} << L{} << false;
        QTest::newRow("list of platforms, one that can start")
            << L{"QT_QPA_PLATFORM=wayland;offscreen"} << L{} << true;
        // Qt would wait on the silent server and never reach the next one.
        QTest::newRow("list of platforms, a silent server first")
            << L{"QT_QPA_PLATFORM=xcb;offscreen", "DISPLAY=SILENT_X"} << L{} << false;
    }
    void reachable() {
        QFETCH(QStringList, environment);
        QFETCH(QStringList, arguments);
        QFETCH(bool, canStart);
        skipUnlessPossible(environment);
        QMap<QByteArray, QByteArray> saved;
        for (const QByteArray& name : DisplayVariables) {
            if (qEnvironmentVariableIsSet(name))
                saved[name] = qgetenv(name);
            qunsetenv(name);
        }
        for (const QString& setting : settingsFor(environment))
            qputenv(setting.section(QLatin1Char('='), 0, 0).toLatin1(),
                    setting.section(QLatin1Char('='), 1).toLocal8Bit());
        const bool result = platform::windowSystemReachable(
            QStringList{QStringLiteral("quorvane")} + settingsFor(arguments));
        for (const QByteArray& name : DisplayVariables)
            qunsetenv(name);
        for (auto it = saved.cbegin(); it != saved.cend(); ++it)
            qputenv(it.key(), it.value());
        QCOMPARE(result, canStart);
    }

    // The real program under a watchdog: a server that does not answer is one that cannot be
    // reached, said so, exit code 1, on a plain start as after --create.
    void unansweredDisplayEndsTheProgram_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<bool>("create");
        using L = QStringList;
        const std::pair<const char*, L> servers[] = {
            {"silent X11 server", L{"DISPLAY=SILENT_X"}},
            {"silent Wayland socket", L{"WAYLAND_DISPLAY=<runtime>/silent"}},
            {"Wayland socket that hangs up", L{"WAYLAND_DISPLAY=<runtime>/hanging-up"}},
            {"silent Wayland socket beside an X11 server",
             L{"DISPLAY=THIS_X", "WAYLAND_DISPLAY=<runtime>/silent"}}};
        for (const auto& [name, environment] : servers) {
            QTest::addRow("%s, plain start", name) << environment << false;
            QTest::addRow("%s, --create", name) << environment << true;
        }
    }
    void unansweredDisplayEndsTheProgram() {
        QFETCH(QStringList, environment);
        QFETCH(bool, create);
        skipUnlessPossible(environment);
        QTemporaryDir out;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QByteArray& name : DisplayVariables)
            env.remove(QString::fromLatin1(name));
        for (const QString& setting : settingsFor(environment))
            env.insert(setting.section(QLatin1Char('='), 0, 0),
                       setting.section(QLatin1Char('='), 1));
        QProcess program;
        program.setProcessEnvironment(env);
        const QStringList arguments =
            create ? QStringList{"--create", "Risk.pot", "--folder", out.path()} : QStringList{};
        program.start(QStringLiteral(QUORVANE_PROGRAM), arguments);
        if (!program.waitForFinished(30000)) {
            program.kill();
            program.waitForFinished();
            QFAIL("the program hung on a display that does not answer");
        }
        const QString errText = QString::fromLocal8Bit(program.readAllStandardError());
        const QString outText = QString::fromLocal8Bit(program.readAllStandardOutput());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == 1, qPrintable(errText));
        if (create) {
            const QString written = out.filePath(QStringLiteral("Risk.pot"));
            QCOMPARE(outText, written + QLatin1Char('\n'));
            QVERIFY(QFileInfo(written).isFile());
            QVERIFY2(errText.contains(QStringLiteral("there is no display to show it on")),
                     qPrintable(errText));
        } else {
            QVERIFY2(errText.contains(QStringLiteral("no display to show the window on")),
                     qPrintable(errText));
        }
    }
};

QTEST_GUILESS_MAIN(DisplayCheckTest)
#include "tst_displaycheck.moc"
