#include "platform/Display.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <xcb/xcb.h>

namespace platform {
namespace {

using namespace std::chrono_literals;

// How long a display server has to answer before it counts as one that cannot be reached. A server
// across a slow link answers well within it; one that took the connection and went quiet would
// otherwise hold the program, and Qt after it, for good.
constexpr std::chrono::milliseconds AnswerDeadline = 5s;

// What trying a display server found, in the terms of what Qt does next.
enum class Probe {
    Answered, // Qt's connection will succeed
    Absent,   // nothing to connect to, or refused: Qt passes on to the next platform in its list
    Stuck,    // took the connection but no answer in time, or (Wayland) hung up: Qt would hang or
              // end there without trying the next one
};

// The answer of ask(), unless it takes longer than the deadline. The blocking calls of a connection
// have no deadline of their own, so they run on a thread that is left behind when late; an answer
// that comes after all is handed to letGo.
template <typename Answer>
std::optional<Answer> answerWithin(std::chrono::milliseconds deadline, std::function<Answer()> ask,
                                   std::function<void(Answer)> letGo) {
    struct Shared {
        std::mutex mutex;
        std::condition_variable arrived;
        std::optional<Answer> answer;
        bool abandoned = false;
    };
    const auto shared = std::make_shared<Shared>();
    std::thread([shared, ask = std::move(ask), letGo = std::move(letGo)] {
        Answer answer = ask();
        std::unique_lock lock(shared->mutex);
        if (shared->abandoned) {
            lock.unlock();
            letGo(std::move(answer));
            return;
        }
        shared->answer = std::move(answer);
        shared->arrived.notify_one();
    }).detach();
    std::unique_lock lock(shared->mutex);
    if (!shared->arrived.wait_for(lock, deadline, [&] { return shared->answer.has_value(); })) {
        shared->abandoned = true;
        return std::nullopt;
    }
    return std::move(shared->answer);
}

// Whether Qt has a platform plugin of this name where it looks for one; Qt passes over a platform
// whose plugin is missing (a desktop without Qt's Wayland plugin starts on X11).
bool platformPluginInstalled(const QString& name, const QString& pluginPath) {
    QStringList folders;
    if (!pluginPath.isEmpty())
        folders << pluginPath;
    for (const QString& path : QCoreApplication::libraryPaths())
        folders << path + QStringLiteral("/platforms");
    for (const QString& folder : std::as_const(folders)) {
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
            // Only reads the plugin's description; nothing is loaded.
            const QJsonObject description = QPluginLoader(file.absoluteFilePath()).metaData();
            if (!description.value(QLatin1String("IID"))
                     .toString()
                     .startsWith(QLatin1String("org.qt-project.Qt.QPA.QPlatformIntegration")))
                continue;
            const QJsonArray keys = description.value(QLatin1String("MetaData"))
                                        .toObject()
                                        .value(QLatin1String("Keys"))
                                        .toArray();
            for (const QJsonValue& key : keys) {
                if (key.toString().compare(name, Qt::CaseInsensitive) == 0)
                    return true;
            }
        }
    }
    return false;
}

// Whether an X server answers and lets us in, as Qt's connection would find it: libxcb itself,
// so the display name, the socket and the authorization are the ones Qt's will use.
Probe probeXServer(const QString& display) {
    if (display.isEmpty())
        return Probe::Absent;
    const QByteArray name = display.toLocal8Bit();
    const std::optional<xcb_connection_t*> connection = answerWithin<xcb_connection_t*>(
        AnswerDeadline, [name] { return xcb_connect(name.constData(), nullptr); },
        [](xcb_connection_t* late) { xcb_disconnect(late); });
    if (!connection)
        return Probe::Stuck;
    if (xcb_connection_has_error(*connection) != 0) {
        xcb_disconnect(*connection);
        return Probe::Absent;
    }
    // Kept open for the rest of the run: an X server whose last client leaves resets and refuses
    // connections meanwhile, and Qt's own connection comes right after this one. Only the latest
    // is kept, and it is let go of once the next one is open.
    static xcb_connection_t* kept = nullptr;
    if (kept)
        xcb_disconnect(kept);
    kept = *connection;
    return Probe::Answered;
}

// Whether a Wayland compositor answers on the socket Qt's connection would take: WAYLAND_DISPLAY
// (by default wayland-0), a path, or a name in XDG_RUNTIME_DIR.
Probe probeWaylandCompositor() {
    // A socket handed down by the compositor that started us: asking on it would take messages
    // meant for Qt's connection.
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return Probe::Answered;
    QString socketPath = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    if (!socketPath.startsWith(QLatin1Char('/'))) {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return Probe::Absent;
        socketPath = runtime + QLatin1Char('/') + socketPath;
    }
    const QByteArray encoded = QFile::encodeName(socketPath);
    sockaddr_un address{};
    if (encoded.size() >= qsizetype(sizeof address.sun_path))
        return Probe::Absent;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, encoded.constData(), encoded.size());
    // Even connecting can wait, on a compositor whose queue of connections is full.
    return answerWithin<Probe>(
               AnswerDeadline,
               [address] {
                   const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
                   if (fd < 0)
                       return Probe::Absent;
                   if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) !=
                       0) {
                       ::close(fd);
                       return Probe::Absent;
                   }
                   // wl_display.sync (object 1, request 0) for a new callback, object 2: any
                   // compositor answers it at once with the callback's done event.
                   const std::uint32_t sync[] = {1, (12u << 16) | 0u, 2};
                   char answer = 0;
                   const bool answered =
                       ::send(fd, sync, sizeof sync, MSG_NOSIGNAL) == sizeof sync &&
                       ::recv(fd, &answer, 1, 0) == 1;
                   ::close(fd);
                   return answered ? Probe::Answered : Probe::Stuck;
               },
               [](Probe) {})
        .value_or(Probe::Stuck);
}

// The platforms Qt 6.4 tries, in its order, when none is chosen: Wayland first in a Wayland
// session or where WAYLAND_DISPLAY is set, then X11.
QString defaultPlatforms() {
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
        qgetenv("XDG_SESSION_TYPE") == QByteArrayLiteral("wayland"))
        return QStringLiteral("wayland;xcb");
    return QStringLiteral("xcb");
}

} // namespace

bool windowSystemReachable(const QStringList& arguments) {
    // The platform Qt will take: -platform among the arguments, else QT_QPA_PLATFORM, else its
    // own order.
    QString platformName = qEnvironmentVariable("QT_QPA_PLATFORM");
    QString pluginPath = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    QString xDisplay = qEnvironmentVariable("DISPLAY");
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        const QString& option = arguments.at(i);
        if (option == QLatin1String("-platform") || option == QLatin1String("--platform"))
            platformName = arguments.at(i + 1);
        else if (option == QLatin1String("-display") || option == QLatin1String("--display"))
            xDisplay = arguments.at(i + 1);
        else if (option == QLatin1String("-platformpluginpath") ||
                 option == QLatin1String("--platformpluginpath"))
            pluginPath = arguments.at(i + 1);
    }
    if (platformName.isEmpty())
        platformName = defaultPlatforms();
    // Tried in order as Qt does: a platform with nothing to connect to passes on to the next one,
    // a server that does not answer ends the list, as it would end Qt's.
    for (const QString& entry : platformName.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = entry.section(QLatin1Char(':'), 0, 0);
        if (!platformPluginInstalled(name, pluginPath))
            continue;
        const Probe probe = name == QLatin1String("xcb")                ? probeXServer(xDisplay)
                            : name.startsWith(QLatin1String("wayland")) ? probeWaylandCompositor()
                                                                        : Probe::Answered;
        if (probe != Probe::Absent)
            return probe == Probe::Answered;
    }
    return false;
}

} // namespace platform
