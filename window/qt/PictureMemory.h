#pragma once

#include <cstddef>

// The memory that one scale's unpacked pictures live in: one mapping, reserved
// whole when the scale is first used and filled only as pictures are unpacked
// into it. Its pages are aligned, so pixels at any offset that is a multiple of
// 4 are 32-bit aligned. It is shared memory under a name of its own, so that a
// check of the running program's memory can tell the pictures from its heap.
class PictureMemory {
public:
    PictureMemory() = default;
    PictureMemory(const PictureMemory&) = delete;
    PictureMemory& operator=(const PictureMemory&) = delete;
    ~PictureMemory();

    // Reserves bytes, once, shown under name in /proc/PID/maps. Returns null
    // where the system gives no memory at all.
    unsigned char* Reserve(const char* name, size_t bytes);

private:
    unsigned char* data_ = nullptr;
    size_t size_ = 0;
};
