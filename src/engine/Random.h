#pragma once
// The one pseudo-random generator of the program: the same sequence from the same seed on every
// standard library (no std distributions are used).

#include <cstdint>

namespace engine {

class Random {
  public:
    explicit Random(uint64_t seed = 0) { setSeed(seed); }
    void setSeed(uint64_t seed);

    // A number in [0, n); 0 when n <= 0.
    int Next(int n);
    // A number in [a, b); a when b <= a.
    int Next(int a, int b);
    // A number in [0, 1).
    double NextDouble();
    uint64_t nextU64();

  private:
    uint64_t s_[4];
};

}  // namespace engine
