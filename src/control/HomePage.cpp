/*
 * Uses a random draw to decide whether this start opens the build's home page, and if so opens it
 * through the desktop.
 */
#include "control/HomePage.h"

#include "common/Config.h"
#include "common/Failure.h"
#include "platform/Desktop.h"
#include <QTime>
#include <cmath>
#include <random>

RandomDraw timeOfDayRandom() {
    return seededRandom(static_cast<std::uint64_t>(QTime::currentTime().msecsSinceStartOfDay()));
}

RandomDraw seededRandom(std::uint64_t seed) {
    auto engine = std::make_shared<std::mt19937_64>(seed);
    // The closure owns the shared engine, so each call continues one sequence, and copies of the
    // closure draw from it too.
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

QUrl homePageAddress() {
    return QUrl(QStringLiteral(QUORVANE_HOME_PAGE));
}

namespace {
// Of the numbers from 1 to 100, the one whose draw opens the home page.
constexpr int HomePageNumber = 7;
} // namespace

int drawToNumber(double r) {
    // Maps [0, 1) onto 1 to 100: 0.06 gives floor(6) + 1 = 7, and 0.999 gives 100.
    return static_cast<int>(std::floor(r * 100.0)) + 1;
}

bool homePageAtStartBuiltIn() {
    return QUORVANE_HOME_PAGE_AT_START;
}

void openHomePageAtRandom(platform::Desktop& desktop, const RandomDraw& draw, bool allowed) {
    // When not allowed, the short-circuit means draw is never called.
    if (!allowed || drawToNumber(draw()) != HomePageNumber)
        return;
    const QString error = desktop.openUrl(homePageAddress());
    // openUrl returns an empty string on success; anything else becomes the Failure's description.
    if (!error.isEmpty())
        throw Failure(error);
}
