/*
 * Tells a second start from a first by trying for an exclusive file lock at a path chosen per
 * user. AnotherCopyRuns is also what takes the lock, which then stays held.
 */
#include "SingleCopy.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

std::string SingleCopyLockPath() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/') return std::string(runtime) + "/velmora.lock";
    return "/tmp/velmora-" + std::to_string(geteuid()) + ".lock";
}

LockResult AcquireSingleCopyLock(const std::string& path, uid_t owner) {
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return LockResult::Unavailable;
    // In a shared directory someone else may have made the file; a lock they
    // own must not keep us from starting.
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != owner) {
        close(fd);
        return LockResult::Unavailable;
    }
    int rc;
    do rc = flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc == 0) return LockResult::Acquired;
    // close may overwrite errno, so it is saved first.
    const int err = errno;
    close(fd);
    return err == EWOULDBLOCK ? LockResult::HeldElsewhere : LockResult::Unavailable;
}

LockResult AcquireSingleCopyLock(const std::string& path) {
    return AcquireSingleCopyLock(path, geteuid());
}

bool AnotherCopyRuns() {
    // Call this once per process: after a success, a second call opens a new descriptor, which the
    // first one's lock refuses, and returns true.
    return AcquireSingleCopyLock(SingleCopyLockPath()) == LockResult::HeldElsewhere;
}
