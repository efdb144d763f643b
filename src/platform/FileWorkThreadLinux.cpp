/*
 * Answers yes here, so the file work may leave the starting thread.
 */
#include "platform/FileWorkThread.h"

namespace platform {

bool fileWorkOnItsOwnThread() {
    return true;
}

} // namespace platform
