/*
 * Produces a repeatable number sequence: setSeed spreads one seed over four state words, nextU64
 * steps them, and the bounded and fractional draws are cut from its upper bits.
 */
#include "engine/Random.h"

namespace engine {

namespace {
uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
// k must lie between 1 and 63, since a shift by 64 is undefined.
uint64_t rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
}  // namespace

void Random::setSeed(uint64_t seed) {
    uint64_t x = seed;
    for (auto& s : s_) s = splitmix(x);
}

uint64_t Random::nextU64() {  // xoshiro256**
    const uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

int Random::Next(int n) {
    if (n <= 0) return 0;
    // Unbiased bounded draw (rejection on the low part of a 64x32 product).
    const uint32_t bound = static_cast<uint32_t>(n);
    // This is 2^32 mod n, 4 for n = 6. The draw 0x80000001 then gives the product 0x300000006,
    // whose low part 6 passes and whose high part 3 is returned.
    const uint32_t threshold = static_cast<uint32_t>(-bound) % bound;
    for (;;) {
        const uint64_t m = static_cast<uint64_t>(static_cast<uint32_t>(nextU64() >> 32)) * bound;
        if (static_cast<uint32_t>(m) >= threshold) return static_cast<int>(m >> 32);
    }
}

int Random::Next(int a, int b) {
    if (b <= a) return a;
    // Held in 64 bits because b - a can exceed an int.
    const int64_t span = static_cast<int64_t>(b) - a;
    if (span <= 0x7fffffff) return a + Next(static_cast<int>(span));
    return static_cast<int>(a + static_cast<int64_t>(NextDouble() * static_cast<double>(span)));
}

double Random::NextDouble() {
    // 53 bits over 2^53, so the largest result stays below 1.
    return static_cast<double>(nextU64() >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace engine
