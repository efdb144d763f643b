// Writing the largest embedded template into a folder, against cp of the same file on the same
// disk, and how much the process's memory grows meanwhile. The bytes are served from the mapped
// executable, so no heap copy of the template may appear.
//
//   bench_create [runs=20] [parent folder=system temp]

#include "catalogue/TemplateStore.h"
#include "create/Destination.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Returns the number after "field:" in /proc/self/status (for "VmHWM:   5120 kB" that is 5120,
// since strtol skips the spaces and stops at " kB"), or -1 if the file cannot be opened or has no
// such line; the colon stops a field from matching a longer name that begins with it.
long statusKb(const char* field) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return std::strtol(line.constData() + key.size(), nullptr, 10);
    return -1;
}

// Takes the strings by value because argv points into their buffers, which have to live until
// posix_spawnp returns; the program is looked up on PATH, and -1 stands for a failed spawn or a
// child ended by a signal.
int run(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A path that cannot be opened is skipped without a word; with O_DIRECTORY the same call flushes
// the folder's entry for a new name.
void fsyncPath(const QString& path, int flags) {
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Works on its own sorted copy: {3,1,2,4} gives (2+3)/2 = 2.5. Each vector passed here holds
// exactly runs values, and runs is at least 1.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // A non-numeric count gives atoi's 0, which is raised to 1.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    // QTemporaryDir fills in the XXXXXX and deletes the folder with everything in it when main
    // returns.
    QTemporaryDir parent(argc > 2
                             ? QString::fromLocal8Bit(argv[2]) + QStringLiteral("/bench-XXXXXX")
                             : QDir::tempPath() + QStringLiteral("/bench-XXXXXX"));
    if (!parent.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }

    const TemplateStore store;
    // Template indices start at 1; on equal sizes the lower index stays.
    int largest = 1;
    for (int i = 1; i <= store.count(); ++i)
        if (store.templateBytes(i).size() > store.templateBytes(largest).size())
            largest = i;
    const QString name = store.fileName(largest);
    const qint64 size = store.templateBytes(largest).size();
    // The same template as a file in the source tree, for cp to copy and cmp to compare against.
    const QString source = QStringLiteral(QUORVANE_SOURCE_DIR "/resources/templates/") + name;
    if (!QFile::exists(source)) {
        std::fprintf(stderr, "missing %s\n", qPrintable(source));
        return 1;
    }

    // One pass over every code path with the smallest template first, so the memory growth
    // measured below is the largest template's and not the first touch of our own code.
    int smallest = 1;
    for (int i = 1; i <= store.count(); ++i)
        if (store.templateBytes(i).size() < store.templateBytes(smallest).size())
            smallest = i;
    {
        const QString warm = parent.path() + QStringLiteral("/warm");
        QDir().mkpath(warm);
        const QString target = joinFolderAndFile(warm, store.fileName(smallest));
        writeFileIfAbsent(target, std::nullopt, store.templateBytes(smallest));
        // Starts cmp once here so its first launch is not counted in the measured loop.
        run({"cmp", "-s", target.toStdString(), target.toStdString()});
        QFile::remove(target);
        run({"cp", source.toStdString(), target.toStdString()});
        fsyncPath(target, O_RDONLY);
        QFile::remove(target);
        QDir().rmdir(warm);
    }

    // A heap copy of the template would show up in both the peak resident size and the anonymous
    // resident memory.
    const long hwmBefore = statusKb("VmHWM");
    const long anonBefore = statusKb("RssAnon");
    std::vector<double> ours, cp, cpSynced;
    long anonPeak = anonBefore;
    bool identical = true;
    QElapsedTimer t;
    for (int r = 0; r < runs; ++r) {
        // A fresh folder for every write; the order alternates so neither side gets a warmer disk.
        for (int side = 0; side < 3; ++side) {
            // Rotates the order: run 0 writes sides 0,1,2, run 1 writes 1,2,0, run 2 writes 2,0,1,
            // so over every three runs each side takes each place once.
            const int which = (side + r) % 3;
            const QString folder = parent.path() + QStringLiteral("/run%1-%2").arg(r).arg(which);
            QDir().mkpath(folder);
            const QString target = joinFolderAndFile(folder, name);
            // Side 0 is our writer, side 1 plain cp, side 2 cp followed by fsync of the file and
            // its folder.
            if (which == 0) {
                t.start();
                writeFileIfAbsent(target, std::nullopt, store.templateBytes(largest));
                ours.push_back(t.nsecsElapsed() / 1e6);
                // Sampled right after each write, so anonPeak is the highest value seen at those
                // moments.
                anonPeak = std::max(anonPeak, statusKb("RssAnon"));
                // Only the first run is compared byte for byte.
                if (r == 0)
                    identical = run({"cmp", "-s", source.toStdString(), target.toStdString()}) == 0;
            } else {
                t.start();
                // The time includes spawning and waiting for the cp process.
                const int rc = run({"cp", source.toStdString(), target.toStdString()});
                if (which == 2) {
                    // What our writer promises as well: the data and the new name are on disk.
                    fsyncPath(target, O_RDONLY);
                    fsyncPath(folder, O_RDONLY | O_DIRECTORY);
                }
                (which == 1 ? cp : cpSynced).push_back(t.nsecsElapsed() / 1e6);
                if (rc != 0) {
                    std::fprintf(stderr, "cp failed\n");
                    return 1;
                }
            }
            // Both are removed so the next write starts from an empty, new folder.
            QFile::remove(target);
            QDir().rmdir(folder);
        }
    }
    const long hwmAfter = statusKb("VmHWM");

    std::printf("template: %s (%lld bytes), %d runs each\n", qPrintable(name),
                static_cast<long long>(size), runs);
    std::printf("written file identical to the resource file: %s\n", identical ? "yes" : "NO");
    std::printf("writeFileIfAbsent median: %.2f ms\n", median(ours));
    std::printf("cp median:                 %.2f ms\n", median(cp));
    std::printf("cp + fsync median:         %.2f ms\n", median(cpSynced));
    // A ratio above 1 means our writer was slower than cp.
    std::printf("ratio to cp:               %.2f\n", median(ours) / median(cp));
    std::printf("ratio to cp + fsync:       %.2f\n", median(ours) / median(cpSynced));
    std::printf("VmHWM growth: %ld kB; RssAnon growth at its highest: %ld kB; template: %lld kB\n",
                hwmAfter - hwmBefore, anonPeak - anonBefore, static_cast<long long>(size / 1024));
    return identical ? 0 : 1;
}
