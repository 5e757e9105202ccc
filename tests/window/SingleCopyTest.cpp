#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

#include "SingleCopy.h"

// Names the result in failure messages.
void PrintTo(LockResult r, std::ostream* os) {
    static constexpr const char* names[] = {"Acquired", "HeldElsewhere", "Unavailable"};
    *os << names[static_cast<int>(r)];
}

namespace {

// A private directory per test, removed afterwards.
struct TempDir {
    std::string Path;
    TempDir() {
        char name[] = "/tmp/velmora-lock-test-XXXXXX";
        Path = mkdtemp(name);
    }
    ~TempDir() { std::filesystem::remove_all(Path); }
};

// A child that takes the lock and tells the parent, then waits to be killed.
pid_t HoldLockInChild(const std::string& path) {
    int ready[2];
    if (pipe(ready) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        close(ready[0]);
        const char result = AcquireSingleCopyLock(path) == LockResult::Acquired ? 'y' : 'n';
        if (write(ready[1], &result, 1) != 1) _exit(2);
        for (;;) pause();
    }
    close(ready[1]);
    char result = 0;
    const bool ok = read(ready[0], &result, 1) == 1 && result == 'y';
    close(ready[0]);
    if (!ok) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return -1;
    }
    return pid;
}

// Each attempt runs in a child of its own, so that a lock taken by the test
// process does not outlive the attempt.
LockResult TryInChild(const std::string& path, uid_t owner = geteuid()) {
    const pid_t pid = fork();
    if (pid == 0) _exit(static_cast<int>(AcquireSingleCopyLock(path, owner)));
    int status = 0;
    waitpid(pid, &status, 0);
    return static_cast<LockResult>(WEXITSTATUS(status));
}

}  // namespace

TEST(SingleCopy, SecondCopyFailsWhileTheFirstRunsAndStartsAfterItDies) {
    TempDir dir;
    const std::string path = dir.Path + "/velmora.lock";
    const pid_t holder = HoldLockInChild(path);
    ASSERT_GT(holder, 0);
    EXPECT_EQ(TryInChild(path), LockResult::HeldElsewhere);
    EXPECT_EQ(TryInChild(path), LockResult::HeldElsewhere);

    // Killed without any chance to clean up: the kernel drops the lock.
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_EQ(TryInChild(path), LockResult::Acquired);

    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(SingleCopy, UnusableLockFileStartsAnyway) {
    TempDir dir;
    EXPECT_EQ(TryInChild(dir.Path + "/missing/velmora.lock"), LockResult::Unavailable);
    // A symbolic link is never followed.
    const std::string link = dir.Path + "/link.lock";
    ASSERT_EQ(symlink((dir.Path + "/target").c_str(), link.c_str()), 0);
    EXPECT_EQ(TryInChild(link), LockResult::Unavailable);
    EXPECT_FALSE(std::filesystem::exists(dir.Path + "/target"));
    // A directory in the lock file's place.
    const std::string directory = dir.Path + "/dir.lock";
    ASSERT_EQ(mkdir(directory.c_str(), 0700), 0);
    EXPECT_EQ(TryInChild(directory), LockResult::Unavailable);
}

// Where the runtime directory is missing, the lock lies in /tmp, and anyone
// can make a file of that name there first. Our own file stands in for
// another user's by asking for an owner who is not us, so that no root is
// needed to give it away.
TEST(SingleCopy, LockFileOfAnotherUserIsNotOurs) {
    TempDir dir;
    const std::string path = dir.Path + "/velmora.lock";
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    close(fd);
    const uid_t other = geteuid() == 65534 ? 65533 : 65534;
    EXPECT_EQ(TryInChild(path, other), LockResult::Unavailable)
        << "the lock file of uid " << geteuid() << " was taken as uid " << other << "'s";
    // The same file is ours by default.
    EXPECT_EQ(TryInChild(path), LockResult::Acquired);
}

TEST(SingleCopy, LockPathFollowsTheRuntimeDirectory) {
    const char* saved = std::getenv("XDG_RUNTIME_DIR");
    const std::string keep = saved ? saved : "";
    const std::string fallback = "/tmp/velmora-" + std::to_string(geteuid()) + ".lock";

    setenv("XDG_RUNTIME_DIR", "/run/user/4242", 1);
    EXPECT_EQ(SingleCopyLockPath(), "/run/user/4242/velmora.lock");
    setenv("XDG_RUNTIME_DIR", "", 1);
    EXPECT_EQ(SingleCopyLockPath(), fallback);
    setenv("XDG_RUNTIME_DIR", "relative/dir", 1);
    EXPECT_EQ(SingleCopyLockPath(), fallback);
    unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(SingleCopyLockPath(), fallback);

    if (saved) setenv("XDG_RUNTIME_DIR", keep.c_str(), 1);
}

TEST(SingleCopy, AnotherCopyRunsOnlyWhenTheLockIsHeld) {
    TempDir dir;
    const char* saved = std::getenv("XDG_RUNTIME_DIR");
    const std::string keep = saved ? saved : "";
    setenv("XDG_RUNTIME_DIR", dir.Path.c_str(), 1);
    const pid_t holder = HoldLockInChild(dir.Path + "/velmora.lock");
    ASSERT_GT(holder, 0);
    const pid_t probe = fork();
    if (probe == 0) _exit(AnotherCopyRuns() ? 1 : 0);
    int status = 0;
    waitpid(probe, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);

    // An unusable place for the lock: the game starts anyway.
    setenv("XDG_RUNTIME_DIR", (dir.Path + "/missing").c_str(), 1);
    const pid_t probe2 = fork();
    if (probe2 == 0) _exit(AnotherCopyRuns() ? 1 : 0);
    waitpid(probe2, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);

    if (saved)
        setenv("XDG_RUNTIME_DIR", keep.c_str(), 1);
    else
        unsetenv("XDG_RUNTIME_DIR");
}
