#include "control/OptionalFile.h"

#include "common/Failure.h"
#include "platform/FileSystem.h"

bool optionalFilePresent(const QString& path) {
    try {
        return platform::pathKind(path) == platform::PathKind::RegularFile;
    } catch (const Failure&) {
        return false;
    }
}
