#pragma once

#include <functional>

// What an export interrupted by SIGINT, SIGTERM or SIGHUP must undo before it ends: the programs
// it started and the outputs it has not completed. The signals are taken on a thread of their
// own, where undoing may do anything a thread may; the process then ends by the same signal.
namespace Interruption {

// Blocks the three signals in the calling thread and every thread it starts from now on, and
// starts the thread that takes them. Call it first in main, before any other thread exists.
void watch();

// Registers `undo`, run at an interruption; undos run in the reverse order of registration.
// Returns a key for forget().
int onInterruption(std::function<void()> undo);
// Unregisters; waits while an interruption is being undone (the process then ends).
void forget(int key);

// Lets a child process hear the signals again: for a child process modifier, after fork and
// before exec (async-signal-safe).
void unblockInChild();

} // namespace Interruption
