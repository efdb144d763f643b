#pragma once

namespace platform {

// Makes the signals that ask the program to end (a logout, Ctrl+C, a plain kill) remove the
// partial file of a write under way first (PartialFileGuard.h); the program then ends as the
// signal says; a write beyond the file-size limit fails as a write to a full disk does. Call once,
// at the start. Where there are no such signals it does nothing.
void removePartialFilesOnTermination();

} // namespace platform
