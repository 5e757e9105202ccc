#pragma once

#include <sys/types.h>

#include <string>

// Only one copy of the game runs per user: the running copy holds an
// exclusive lock on a file for its whole life. The kernel drops the lock when
// the process ends, however it ends, so a killed copy blocks no later start.

enum class LockResult {
    Acquired,       // this is the only copy; the lock stays held
    HeldElsewhere,  // another copy runs
    Unavailable,    // the lock file cannot be used; the game starts anyway
};

// $XDG_RUNTIME_DIR/velmora.lock, or /tmp/velmora-<uid>.lock where that
// variable is unset, empty or not an absolute path.
std::string SingleCopyLockPath();

// Takes the lock at path without waiting. On Acquired the descriptor is left
// open on purpose, for the rest of the process's life. A lock file that is
// not a regular file owned by owner (by default, this process's user) is
// Unavailable.
LockResult AcquireSingleCopyLock(const std::string& path, uid_t owner);
LockResult AcquireSingleCopyLock(const std::string& path);

// True only when another copy holds the lock.
bool AnotherCopyRuns();
