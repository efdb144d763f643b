#include "platform/StandardOutput.h"

#include <csignal>

namespace platform {
namespace {

// Caught rather than ignored: an ignored signal would stay ignored in the programs started from
// here (the presentation application), a caught one does not.
extern "C" void noteBrokenPipe(int) {}

} // namespace

void letWritesToClosedPipesFail() {
    struct sigaction action {};
    action.sa_handler = noteBrokenPipe;
    action.sa_flags = SA_RESTART;
    ::sigemptyset(&action.sa_mask);
    ::sigaction(SIGPIPE, &action, nullptr);
}

} // namespace platform
