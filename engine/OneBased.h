#pragma once

#include <cassert>
#include <cstddef>

// A fixed array indexed 1..N, so the code reads like the rules of play, which
// count columns, rows and deck positions from 1. Aggregate and zero-filled by
// value-initialisation; never allocates.
template <typename T, int N>
struct OneBased {
    T Items[N];

    static constexpr int Size = N;

    constexpr T& operator[](int i) {
        assert(i >= 1 && i <= N);
        return Items[i - 1];
    }
    constexpr const T& operator[](int i) const {
        assert(i >= 1 && i <= N);
        return Items[i - 1];
    }

    constexpr T* begin() { return Items; }
    constexpr T* end() { return Items + N; }
    constexpr const T* begin() const { return Items; }
    constexpr const T* end() const { return Items + N; }

    friend constexpr bool operator==(const OneBased&, const OneBased&) = default;
};
