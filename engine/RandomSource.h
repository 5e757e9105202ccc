#pragma once

#include <cstdint>

// Uniform values in [0, 1); never 1.
class RandomSource {
public:
    virtual double Next() = 0;

protected:
    ~RandomSource() = default;
};

// The program's own source: splitmix64 feeding 53-bit doubles, which can
// never round up to 1 (unlike generate_canonical in some libraries).
class SplitMixSource final : public RandomSource {
public:
    explicit SplitMixSource(uint64_t seed = 0) : state_(seed) {}
    void Seed(uint64_t seed) { state_ = seed; }
    double Next() override;

private:
    uint64_t state_;
};
