#include "common/Failure.h"
#include "platform/PartialFileGuard.h"
#include "platform/TerminationCleanup.h"

#include <QCoreApplication>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

struct HeldFile {
    int folder = -1;
    int file = -1;
    char name[NAME_MAX + 1] = {};
};

// Two places, so that the writer fills one while the handler may be reading the other; published
// says which one holds the partial file. Only the writer changes the places and publishes, and
// only into the place the handler is not reading; once the handler has taken over (Ending), the
// writer publishes nothing more.
HeldFile held[2];
constexpr int Nothing = -1;
constexpr int Ending = -2;
std::atomic<int> published{Nothing};
// Whether a guard exists: the one write under way.
std::atomic<bool> claimed{false};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

// Async-signal-safe only: removes the partial file, if its name still leads to it, then lets the
// signal end the program as it would have without this handler.
extern "C" void removePartialFileAndEnd(int signal) {
    const int at = published.exchange(Ending);
    if (at == Ending) {
        // Another of the signals, on another thread, is removing the file and ending the program.
        for (;;)
            ::pause();
    }
    if (at >= 0) {
        const HeldFile& partial = held[at];
        struct stat named {};
        struct stat open {};
        if (::fstat(partial.file, &open) == 0 &&
            ::fstatat(partial.folder, partial.name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            named.st_ino == open.st_ino && named.st_dev == open.st_dev)
            ::unlinkat(partial.folder, partial.name, 0);
    }
    ::signal(signal, SIG_DFL);
    sigset_t only;
    ::sigemptyset(&only);
    ::sigaddset(&only, signal);
    ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signal);
    ::_exit(128 + signal);
}

} // namespace

PartialFileGuard::PartialFileGuard() {
    if (claimed.exchange(true))
        throw Failure(QCoreApplication::translate(
            "platform",
            "a file was to be written while another write is under way: writes run one at a time"));
}

PartialFileGuard::~PartialFileGuard() {
    release();
    claimed.store(false);
}

void PartialFileGuard::hold(int folderFd, int fileFd, const QByteArray& name) {
    int current = published.load();
    if (current == Ending)
        return;
    if (name.size() > NAME_MAX) {
        release();
        return;
    }
    HeldFile& next = held[current == 0 ? 1 : 0];
    next.folder = folderFd;
    next.file = fileFd;
    std::memcpy(next.name, name.constData(), static_cast<size_t>(name.size()));
    next.name[name.size()] = '\0';
    // Fails only when the handler has taken over meanwhile.
    published.compare_exchange_strong(current, current == 0 ? 1 : 0);
}

void PartialFileGuard::release() {
    int current = published.load();
    while (current >= 0 && !published.compare_exchange_weak(current, Nothing)) {
    }
}

void removePartialFilesOnTermination() {
    const int endSignals[] = {SIGTERM, SIGINT, SIGHUP};
    struct sigaction action {};
    action.sa_handler = removePartialFileAndEnd;
    // One of the others arriving meanwhile must not end the program before the file is removed.
    ::sigemptyset(&action.sa_mask);
    for (const int signal : endSignals)
        ::sigaddset(&action.sa_mask, signal);
    for (const int signal : endSignals) {
        struct sigaction previous {};
        // A signal ignored by whoever started us (nohup) stays ignored.
        if (::sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN)
            continue;
        ::sigaction(signal, &action, nullptr);
    }
    // A file-size limit (ulimit -f) then makes the write fail with EFBIG, reported like a full
    // disk, instead of ending the program without a word.
    ::signal(SIGXFSZ, SIG_IGN);
}

} // namespace platform
