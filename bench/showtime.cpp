// Starts a program and measures, from outside, how long it takes to show its window, so the
// program and its reference are timed the same way without a hook in either.
//
//   showtime [--settle MS] [--title PREFIX] program [args...]
//
// Prints one line: "map_ms=<exec to MapNotify> paint_ms=<exec to first drawing in the mapped
// window> cpu_ms=<CPU time the program used until then> hwm_kb=<VmHWM of the program MS ms after
// that drawing>", then ends the program.
// The window is the first top-level window mapped whose _NET_WM_PID is the started process (and,
// with --title, whose title starts with PREFIX, so a message box is not taken for the window).
// Drawing is seen through the X DAMAGE extension: the first damage after the map is the program's
// first paint (Qt windows have no background pixmap, so mapping alone draws nothing).

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fstream>
#include <poll.h>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

static double nowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

static long windowPid(Display* dpy, Window w) {
    static const Atom netWmPid = XInternAtom(dpy, "_NET_WM_PID", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(dpy, w, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) == Success &&
        data && count == 1 && format == 32)
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    if (data)
        XFree(data);
    return pid;
}

static std::string windowTitle(Display* dpy, Window w) {
    static const Atom netWmName = XInternAtom(dpy, "_NET_WM_NAME", False);
    static const Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(dpy, w, netWmName, 0, 1024, False, utf8, &type, &format, &count, &after,
                           &data) == Success &&
        data && format == 8)
        title.assign(reinterpret_cast<char*>(data), count);
    if (data)
        XFree(data);
    if (title.empty()) {
        char* name = nullptr;
        if (XFetchName(dpy, w, &name) && name) {
            title = name;
            XFree(name);
        }
    }
    return title;
}

static long statusKb(pid_t pid, const char* field) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(in, line))
        if (line.compare(0, key.size(), key) == 0)
            return std::strtol(line.c_str() + key.size(), nullptr, 10);
    return -1;
}

// CPU time of all the process's threads so far, from the scheduler's nanosecond accounting: unlike
// the wall-clock times it hardly depends on what else the machine is doing.
static double cpuMs(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    double total = 0;
    if (DIR* dir = opendir(tasks.c_str())) {
        while (dirent* entry = readdir(dir)) {
            if (entry->d_name[0] == '.')
                continue;
            std::ifstream in(tasks + "/" + entry->d_name + "/schedstat");
            double ns = 0;
            if (in >> ns)
                total += ns / 1e6;
        }
        closedir(dir);
    }
    return total;
}

static int ignoreErrors(Display*, XErrorEvent*) {
    return 0; // a window may be gone before we ask about it
}

int main(int argc, char** argv) {
    int settleMs = 500;
    std::string titlePrefix;
    int arg = 1;
    for (; arg + 1 < argc; arg += 2) {
        if (std::strcmp(argv[arg], "--settle") == 0)
            settleMs = std::atoi(argv[arg + 1]);
        else if (std::strcmp(argv[arg], "--title") == 0)
            titlePrefix = argv[arg + 1];
        else
            break;
    }
    if (arg >= argc) {
        std::fprintf(stderr, "usage: showtime [--settle MS] [--title PREFIX] program [args...]\n");
        return 2;
    }
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "showtime: no X display\n");
        return 2;
    }
    int damageEvent, damageError;
    if (!XDamageQueryExtension(dpy, &damageEvent, &damageError)) {
        std::fprintf(stderr, "showtime: the X server has no DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);

    const double start = nowMs();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[arg], argv + arg);
        std::perror("showtime: exec");
        _exit(127);
    }

    std::set<Window> watched;
    Window shown = 0;
    double mapMs = -1, paintMs = -1, paintCpuMs = -1;
    const double deadline = start + 30000;
    while (paintMs < 0) {
        if (!XPending(dpy)) {
            int status;
            if (waitpid(child, &status, WNOHANG) == child) {
                std::fprintf(stderr, "showtime: the program ended before showing a window\n");
                return 1;
            }
            pollfd p{ConnectionNumber(dpy), POLLIN, 0};
            if (nowMs() > deadline) {
                std::fprintf(stderr, "showtime: no window within 30 s\n");
                kill(child, SIGKILL);
                return 1;
            }
            poll(&p, 1, 50);
            continue;
        }
        XEvent e;
        XNextEvent(dpy, &e);
        if (e.type == CreateNotify && e.xcreatewindow.parent == root &&
            !e.xcreatewindow.override_redirect) {
            // Watched from creation, so no drawing after the map can slip past us.
            XDamageCreate(dpy, e.xcreatewindow.window, XDamageReportNonEmpty);
            watched.insert(e.xcreatewindow.window);
        } else if (e.type == MapNotify && !shown && watched.count(e.xmap.window) &&
                   windowPid(dpy, e.xmap.window) == child) {
            const double at = nowMs() - start;
            const std::string title = windowTitle(dpy, e.xmap.window);
            if (title.compare(0, titlePrefix.size(), titlePrefix) == 0) {
                mapMs = at;
                shown = e.xmap.window;
            } else {
                std::fprintf(stderr, "showtime: skipped a window titled \"%s\"\n", title.c_str());
            }
        } else if (e.type == damageEvent + XDamageNotify) {
            const auto* d = reinterpret_cast<XDamageNotifyEvent*>(&e);
            XDamageSubtract(dpy, d->damage, None, None);
            if (shown && d->drawable == shown) {
                paintMs = nowMs() - start;
                paintCpuMs = cpuMs(child);
            }
        }
    }

    usleep(static_cast<useconds_t>(settleMs) * 1000);
    const long hwm = statusKb(child, "VmHWM");
    kill(child, SIGTERM);
    int status;
    waitpid(child, &status, 0);
    std::printf("map_ms=%.1f paint_ms=%.1f cpu_ms=%.1f hwm_kb=%ld\n", mapMs, paintMs, paintCpuMs,
                hwm);
    XCloseDisplay(dpy);
    return 0;
}
