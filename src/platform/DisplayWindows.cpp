#include "platform/Display.h"

namespace platform {

// A Windows session always has a desktop to show windows on.
bool windowSystemReachable(const QStringList&) {
    return true;
}

} // namespace platform
