// A large TEMP copy streamed into a new file: peak memory growth, time, and the longest stretch
// without a call back to the window (which repaints there). For reference, the same file read
// whole and then written, as the create command did before.
//
//   bench_stream_copy [size in MB=512] [parent folder=system temp]

#include "platform/FileSystem.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

// A field of /proc/self/status, in kB.
qint64 status(const char* field) {
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong();
    return -1;
}

// Sets VmHWM back to the current resident size, so each measurement has its own peak.
void resetPeak() {
    QFile file(QStringLiteral("/proc/self/clear_refs"));
    if (file.open(QIODevice::WriteOnly))
        file.write("5");
}

struct Run {
    double seconds = 0;
    double longestGapMs = 0; // between two calls back, or from the last one to the end
    int callbacks = 0;
    qint64 peakGrowthKb = 0;
    qint64 anonGrowthKb = 0;
    bool identical = false;
};

bool sameFiles(const QString& a, const QString& b) {
    return QProcess::execute(QStringLiteral("cmp"), {QStringLiteral("-s"), a, b}) == 0;
}

template <typename Write> Run measure(const QString& source, const QString& target, Write write) {
    Run run;
    resetPeak();
    const qint64 rss = status("VmRSS:");
    const qint64 anon = status("RssAnon:");
    qint64 anonPeak = anon;
    QElapsedTimer total, gap;
    total.start();
    gap.start();
    write([&] {
        run.longestGapMs = std::max(run.longestGapMs, gap.nsecsElapsed() / 1e6);
        ++run.callbacks;
        anonPeak = std::max(anonPeak, status("RssAnon:"));
        gap.restart();
    });
    run.longestGapMs = std::max(run.longestGapMs, gap.nsecsElapsed() / 1e6);
    run.seconds = total.nsecsElapsed() / 1e9;
    run.peakGrowthKb = status("VmHWM:") - rss;
    run.anonGrowthKb = std::max(anonPeak, status("RssAnon:")) - anon;
    run.identical = sameFiles(source, target);
    QFile::remove(target);
    return run;
}

void print(const char* what, const Run& run) {
    std::printf("%-28s %8.2f s  longest gap %8.1f ms (%d calls back)  VmHWM +%lld kB  "
                "RssAnon +%lld kB  identical: %s\n",
                what, run.seconds, run.longestGapMs, run.callbacks,
                static_cast<long long>(run.peakGrowthKb), static_cast<long long>(run.anonGrowthKb),
                run.identical ? "yes" : "NO");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const qint64 megabytes = args.size() > 1 ? args[1].toLongLong() : 512;
    QTemporaryDir dir(args.size() > 2 ? args[2] + QStringLiteral("/bench_stream_copy-XXXXXX")
                                      : QString());
    if (!dir.isValid() || megabytes <= 0)
        return 2;
    // Stands for a TEMP copy: written in advance, real bytes (no holes).
    const QString source = dir.filePath(QStringLiteral("Business Plan.pot"));
    {
        QFile file(source);
        if (!file.open(QIODevice::WriteOnly))
            return 2;
        QByteArray block(1 << 20, Qt::Uninitialized);
        for (qint64 i = 0; i < megabytes; ++i) {
            QRandomGenerator(quint32(i))
                .fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
            file.write(block);
        }
    }
    const QString target = dir.filePath(QStringLiteral("new.pot"));
    std::printf("source: %lld MB in %s\n", static_cast<long long>(megabytes),
                qPrintable(dir.path()));

    // One small write first, so the code's own first use is not counted.
    platform::writeNewFileAtomically(dir.filePath(QStringLiteral("warm-up")), "x");

    const Run streamed = measure(source, target, [&](const platform::BetweenChunks& back) {
        platform::copyIntoNewFile(target, *platform::SourceFile::openOwnRegularFile(source), back);
    });
    print("copyIntoNewFile (streamed)", streamed);

    const Run whole = measure(source, target, [&](const platform::BetweenChunks& back) {
        QFile file(source);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        back();
        platform::writeNewFileAtomically(target, bytes, back);
    });
    print("read whole, then written", whole);

    const bool met = streamed.identical && streamed.peakGrowthKb < 64 * 1024;
    std::printf("target: memory growth under 64 MB: %s\n", met ? "PASS" : "MISS");
    return met ? 0 : 1;
}
