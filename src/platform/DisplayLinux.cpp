#include "platform/Display.h"

#include <QFile>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace platform {
namespace {

// Whether an X server answers and lets us in, as Qt's connection would find it.
bool xServerReachable(const QString& display) {
    if (display.isEmpty())
        return false;
    xcb_connection_t* connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return false;
    }
    // Kept open for the rest of the run: an X server whose last client leaves resets and refuses
    // connections meanwhile, and Qt's own connection comes right after this one. Only the latest
    // is kept, and it is let go of once the next one is open.
    static xcb_connection_t* kept = nullptr;
    if (kept)
        xcb_disconnect(kept);
    kept = connection;
    return true;
}

// Whether a Wayland compositor listens on the socket WAYLAND_DISPLAY names: a path, or a name in
// XDG_RUNTIME_DIR.
bool waylandReachable() {
    QString socketPath = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (socketPath.isEmpty())
        return false;
    if (!socketPath.startsWith(QLatin1Char('/'))) {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return false;
        socketPath = runtime + QLatin1Char('/') + socketPath;
    }
    const QByteArray encoded = QFile::encodeName(socketPath);
    sockaddr_un address{};
    if (encoded.size() >= qsizetype(sizeof address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, encoded.constData(), encoded.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool reached =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return reached;
}

} // namespace

bool windowSystemReachable(const QStringList& arguments) {
    // The platform Qt will take: -platform among the arguments, else QT_QPA_PLATFORM.
    QString platformName = qEnvironmentVariable("QT_QPA_PLATFORM");
    QString xDisplay = qEnvironmentVariable("DISPLAY");
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        const QString& option = arguments.at(i);
        if (option == QLatin1String("-platform") || option == QLatin1String("--platform"))
            platformName = arguments.at(i + 1);
        else if (option == QLatin1String("-display") || option == QLatin1String("--display"))
            xDisplay = arguments.at(i + 1);
    }
    if (platformName.isEmpty())
        return xServerReachable(xDisplay) || waylandReachable();
    // A list is tried in order; any entry that can start will do.
    for (const QString& entry : platformName.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = entry.section(QLatin1Char(':'), 0, 0);
        if (name == QLatin1String("xcb")                ? xServerReachable(xDisplay)
            : name.startsWith(QLatin1String("wayland")) ? waylandReachable()
                                                        : true)
            return true;
    }
    return false;
}

} // namespace platform
