// Prints the behaviour fingerprint: one number that changes whenever what the
// game does changes, and what the games reached along the way.
#include <cinttypes>
#include <cstdio>

#include "Fingerprint.h"

int main() {
    const Fingerprint f = BehaviourFingerprint();
    std::printf("%" PRIu64 "\n", f.Hash);
    std::printf("runs completed: %d\n", f.Counts.RunsCompleted);
    std::printf("runs brought back by undo: %d\n", f.Counts.RunsUndone);
    return 0;
}
