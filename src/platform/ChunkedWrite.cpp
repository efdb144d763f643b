/*
 * Steps the offset by ChunkBytes: 20 MiB gives chunks of 8, 8 and 4 MiB, with betweenChunks called
 * twice.
 */
#include "platform/ChunkedWrite.h"

#include <algorithm>

namespace platform {

void writeInChunks(qint64 total, const WriteChunk& writeChunk, const BetweenChunks& betweenChunks) {
    for (qint64 at = 0; at < total; at += ChunkBytes) {
        if (at > 0 && betweenChunks)
            betweenChunks();
        writeChunk(at, std::min(ChunkBytes, total - at));
    }
}

} // namespace platform
