#include "platform/StandardOutput.h"

namespace platform {

// A write to a closed pipe fails here already.
void letWritesToClosedPipesFail() {}

} // namespace platform
