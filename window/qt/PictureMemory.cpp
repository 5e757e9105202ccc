#include "PictureMemory.h"

#include <sys/mman.h>
#include <unistd.h>

PictureMemory::~PictureMemory() {
    if (data_) munmap(data_, size_);
}

unsigned char* PictureMemory::Reserve(const char* name, size_t bytes) {
    if (data_) return data_;
    void* p = MAP_FAILED;
    const int fd = memfd_create(name, MFD_CLOEXEC);
    if (fd >= 0) {
        // The mapping keeps the memory; the descriptor is not needed after it.
        if (ftruncate(fd, static_cast<off_t>(bytes)) == 0)
            p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        close(fd);
    }
    // Without memfd (an old or locked-down kernel) the pictures still need a
    // home; only the name is lost.
    if (p == MAP_FAILED) p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return nullptr;
    data_ = static_cast<unsigned char*>(p);
    size_ = bytes;
    return data_;
}
