#include "platform/TerminationCleanup.h"

namespace platform {

// Windows ends a program without a handler of ours running. A write holds its temporary file
// without sharing and gives it the final name only when it is whole, so an ended write leaves at
// most that temporary file, which the next write in that folder removes.
void removePartialFilesOnTermination() {}

} // namespace platform
