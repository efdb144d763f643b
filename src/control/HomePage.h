#pragma once

#include <QUrl>
#include <cstdint>
#include <functional>

namespace platform {
class Desktop;
}

// A draw, uniform in [0, 1).
using RandomDraw = std::function<double()>;

// A generator seeded from the time of day, as each start should get its own draw.
RandomDraw timeOfDayRandom();
// The same generator with a given seed (milliseconds since midnight), so draws can be replayed.
RandomDraw seededRandom(std::uint64_t seed);

QUrl homePageAddress();

// The number from 1 to 100 that a draw stands for.
int drawToNumber(double r);

// Whether this build opens the home page at all (QUORVANE_HOME_PAGE_AT_START, common/Config.h).
bool homePageAtStartBuiltIn();

// Opens the maker's home page on one start in a hundred (a draw of the number 7) where the build
// allows it; otherwise draws nothing and opens nothing. Throws Failure when the page cannot be
// opened.
void openHomePageAtRandom(platform::Desktop& desktop, const RandomDraw& draw,
                          bool allowed = homePageAtStartBuiltIn());
