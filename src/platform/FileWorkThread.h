#pragma once

namespace platform {

// Whether the create command's file work may run on a thread of its own, so the window keeps
// painting meanwhile. Not on Windows for now: there a process whose file work had run on another
// thread hung at its end (seen under Wine, in most test runs that wrote a file that way: the last
// thread waits for ever inside libstdc++'s DLL detach; a small program doing the same work on a
// thread does not), so the work runs on the thread that starts it, which lets the window repaint
// between chunks.
bool fileWorkOnItsOwnThread();

} // namespace platform
