/*
 * Answers no here, so the file work stays on the starting thread.
 */
#include "platform/FileWorkThread.h"

namespace platform {

bool fileWorkOnItsOwnThread() {
    return false;
}

} // namespace platform
