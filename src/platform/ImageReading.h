#pragma once

namespace platform {

// Called on the GUI thread before any other thread reads a picture. On Windows, a process whose
// image-format plugins were first looked for on another thread hung at its end (seen under Wine),
// so there the lookup is done here; elsewhere nothing needs doing.
void prepareImageReadingOnOtherThreads();

} // namespace platform
