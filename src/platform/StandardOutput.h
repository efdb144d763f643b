#pragma once

namespace platform {

// Makes a write to a pipe whose reader is gone fail, as a write to a full disk does, instead of
// ending the program by a signal: the command line then says so and ends with its own status.
// Programs started later begin with the system's usual behaviour. Where there is no such signal,
// it does nothing.
void letWritesToClosedPipesFail();

} // namespace platform
