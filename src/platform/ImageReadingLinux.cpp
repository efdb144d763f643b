#include "platform/ImageReading.h"

namespace platform {

// Qt finds its image-format plugins from any thread here.
void prepareImageReadingOnOtherThreads() {}

} // namespace platform
