#include "platform/ImageReading.h"

#include <QImageReader>

namespace platform {

void prepareImageReadingOnOtherThreads() {
    // Looking up the supported formats loads the plugins, here on the GUI thread.
    (void)QImageReader::supportedImageFormats();
}

} // namespace platform
