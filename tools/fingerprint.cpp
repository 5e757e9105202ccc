// Prints the behaviour fingerprint: one number that changes whenever what the
// game does changes.
#include <cinttypes>
#include <cstdio>

#include "Fingerprint.h"

int main() {
    std::printf("%" PRIu64 "\n", BehaviourFingerprint());
    return 0;
}
