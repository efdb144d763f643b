#pragma once

// The partial file of the write under way, for the termination handler (TerminationCleanup.h) to
// remove. Linux: its file code holds a guard for the whole of every write.

#include <QByteArray>

namespace platform {

// A write's claim on the one partial file the termination handler removes: the file it holds
// under a name until that file is whole and has its final name. The handler has room for one
// file, so writes run one at a time (on whichever thread): a guard made while another exists is
// a fault of the caller and throws Failure, before the second write touches anything.
//
// hold() and release() are for the thread that made the guard; the handler may run on any thread
// at any moment and finds either the file held before a call or the one held after it.
class PartialFileGuard {
public:
    PartialFileGuard();
    ~PartialFileGuard();
    PartialFileGuard(const PartialFileGuard&) = delete;
    PartialFileGuard& operator=(const PartialFileGuard&) = delete;

    // From now on the handler removes name in the folder open as folderFd, as long as that name
    // still leads to the file open as fileFd; this replaces whatever was held before. A name too
    // long for the system leaves nothing held.
    void hold(int folderFd, int fileFd, const QByteArray& name);

    // Nothing left to remove: the file is whole under its final name, or gone.
    void release();
};

} // namespace platform
