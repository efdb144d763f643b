#pragma once

// The loop every long write of the file layer goes through, on every system: the bytes in chunks,
// with the caller's callback between two of them. Each system's file code gives only the step that
// moves one chunk.

#include "platform/FileSystem.h"
#include <QtGlobal>
#include <functional>

namespace platform {

// How many bytes a long write moves between two calls of the caller's callback.
inline constexpr qint64 ChunkBytes = qint64(8) << 20;

// Moves exactly the length bytes that start at offset into the new file, or throws.
using WriteChunk = std::function<void(qint64 offset, qint64 length)>;

// Moves total bytes through writeChunk in consecutive chunks of ChunkBytes, the last one shorter,
// and calls betweenChunks (when set) once between two chunks: never before the first or after the
// last, so a write of one chunk or less never calls it. An exception from either ends the loop
// there and leaves this function.
void writeInChunks(qint64 total, const WriteChunk& writeChunk, const BetweenChunks& betweenChunks);

} // namespace platform
