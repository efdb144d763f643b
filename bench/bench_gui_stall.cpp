// How long the GUI thread goes without serving its event loop while the create command writes a
// large TEMP copy: a 1 ms timer runs from the press to the command's end, and the longest gap
// between two of its ticks is the longest the window could not repaint or take input. Also the
// command's total time. Medians over the runs.
//
//   bench_gui_stall [size in MB=512] [runs=5] [parent folder=system temp]

#include "catalogue/TemplateCatalogue.h"
#include "catalogue/TemplateStore.h"
#include "common/StepRunner.h"
#include "create/CreateCommand.h"
#include "platform/Desktop.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

class Reporter final : public ErrorReporter {
public:
    void report(const QString& description, const QString&, int label) override {
        std::fprintf(stderr, "failure at %d: %s\n", label, qPrintable(description));
    }
};

// Opens nothing: the benchmark is about the write.
class NoDesktop final : public platform::Desktop {
public:
    QString openFile(const QString&, QWidget*) override { return {}; }
    QString openUrl(const QUrl&) override { return {}; }
    bool presentationApplicationAvailable() override { return true; }
    std::optional<QString> desktopFolder() override { return {}; }
    std::optional<QString> documentsFolder() override { return {}; }
    std::optional<QString> homeFolder() override { return {}; }
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const qint64 megabytes = args.value(1, QStringLiteral("512")).toLongLong();
    const int runs = args.value(2, QStringLiteral("5")).toInt();
    const QString parent = args.value(3, QDir::tempPath());

    QTemporaryDir temp(parent + QStringLiteral("/stall-temp.XXXXXX"));
    QTemporaryDir out(parent + QStringLiteral("/stall-out.XXXXXX"));
    const QString fileName = QStringLiteral("Business Plan.potx"); // one of the TEMP templates
    {
        QFile copy(temp.filePath(fileName));
        if (!copy.open(QIODevice::WriteOnly))
            return 1;
        QByteArray block(1 << 20, Qt::Uninitialized);
        for (qint64 i = 0; i < megabytes; ++i) {
            QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(block.data()),
                                                  block.size() / 4);
            copy.write(block);
        }
    }

    const TemplateStore store;
    TemplateCatalogue catalogue(store);
    catalogue.addAll();
    int index = 0;
    for (int k = 1; k <= store.count(); ++k)
        if (store.fileName(k) == fileName)
            index = k;
    NoDesktop desktop;
    Reporter reporter;
    CreateCommand command(CreateCommand::Services{
        catalogue, desktop, reporter,
        [](const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); },
        [&] { return std::optional<QString>(temp.path()); }, nullptr, nullptr});

    std::vector<double> stalls;
    std::vector<double> totals;
    for (int run = 0; run < runs; ++run) {
        QFile::remove(out.filePath(fileName));
        double longest = 0;
        QElapsedTimer total, sinceTick;
        QTimer ticker;
        ticker.setTimerType(Qt::PreciseTimer);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            longest = std::max(longest, sinceTick.nsecsElapsed() / 1e6);
            sinceTick.restart();
        });
        QEventLoop loop;
        QObject::connect(&command, &CreateCommand::finished, &loop, &QEventLoop::quit);
        ticker.start(1);
        total.start();
        sinceTick.start();
        command.start(CreateRequest{index, out.path(), false});
        if (command.isRunning())
            loop.exec();
        longest = std::max(longest, sinceTick.nsecsElapsed() / 1e6);
        ticker.stop();
        totals.push_back(total.nsecsElapsed() / 1e9);
        stalls.push_back(longest);
        std::printf("run %d: %.2f s, longest stall of the GUI thread %.1f ms\n", run + 1,
                    totals.back(), stalls.back());
    }
    std::printf("%lld MB TEMP copy, %d runs: median %.2f s, median longest stall %.1f ms\n",
                megabytes, runs, median(totals), median(stalls));
    return 0;
}
