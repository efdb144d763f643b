// How long one store of the output folder field takes. The field's change handler stores the text
// on every keystroke, so one write has to stay well below what a typist notices.

#include "common/Texts.h"
#include "folder/OutputFolder.h"
#include "folder/Settings.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    // The other key is there too, as in a store that has been used.
    Settings().setLastFolder(QStringLiteral("/home/user/Work"));

    // Typing a path character by character, over and over: 500 writes of growing texts.
    const QString path =
        QStringLiteral("/home/user/Documents/Presentations/2026/Quarterly review/");
    constexpr int Writes = 500;
    std::vector<double> micros;
    micros.reserve(Writes);
    QElapsedTimer timer;
    for (int i = 0; i < Writes; ++i) {
        const QString text = path.left(i % path.size() + 1);
        timer.start();
        Settings().setOutputFolder(text);
        micros.push_back(timer.nsecsElapsed() / 1000.0);
    }
    const QString last = path.left((Writes - 1) % path.size() + 1);
    if (Settings().outputFolder({}) != last) {
        std::fprintf(stderr, "the last text did not read back\n");
        return 1;
    }

    std::sort(micros.begin(), micros.end());
    const auto at = [&](double q) { return micros[static_cast<size_t>(q * (micros.size() - 1))]; };
    const double median = at(0.5);
    std::printf("Settings::setOutputFolder, %d calls of growing texts (microseconds per call)\n",
                Writes);
    // The time is mostly the disk's flush of the new file: say where it went.
    std::printf("store: %s\n", qUtf8Printable(Settings().filePath()));
    std::printf("median %.0f  p90 %.0f  max %.0f\n", median, at(0.9), micros.back());
    std::printf("target: median < 2 ms\n");
    std::printf("%s\n", median < 2000.0 ? "PASS" : "MISS");
    return 0;
}
