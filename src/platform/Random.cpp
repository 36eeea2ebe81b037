/*
 * Keeps one generator state for the whole process, which every draw advances. The same seed
 * therefore repeats the same results only if the draws also come in the same order. Next yields 64
 * raw bits, and the Range and Value methods shape them into integers or floats.
 */
#include "platform/Random.h"

#include <utility>

namespace {
// splitmix64 seeds xoshiro256**: small, fast, and the same sequence on every
// platform, which std::uniform_int_distribution does not promise.
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// k must lie from 1 to 63, since a shift by 64 is undefined.
std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

struct State {
    std::uint64_t s[4];
    // A fixed seed makes draws repeat from run to run until InitState is called.
    State() { Seed(0x5EEDULL); }
    void Seed(std::uint64_t seed) {
        for (auto& word : s) {
            word = SplitMix(seed);
        }
    }
};

State& Generator() {
    static State state;
    return state;
}
} // namespace

void Random::InitState(std::uint64_t seed) {
    Generator().Seed(seed);
}

std::uint64_t Random::Next() {
    std::uint64_t* s = Generator().s;
    const std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

int Random::Range(int minInclusive, int maxInclusive) {
    if (maxInclusive < minInclusive) {
        std::swap(minInclusive, maxInclusive);
    }
    // Widening before the subtraction avoids int overflow: the full int range gives a span of
    // 2^32, and Range(1, 6) gives 6.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxInclusive) - minInclusive) + 1;
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    // The limit is a multiple of span. For a span of 6 the four highest 64-bit values are drawn
    // again, as they would favour the low remainders.
    std::uint64_t draw = Next();
    while (draw >= limit) {
        draw = Next();
    }
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(draw % span));
}

float Random::Value() {
    // A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and never rounds up to 1.
    return static_cast<float>(Next() >> 40) / static_cast<float>(1ULL << 24);
}

float Random::Range(float minInclusive, float maxInclusive) {
    // Dividing by 2^24 - 1 lets unit reach exactly 1, which brings the upper bound into range.
    const float unit = static_cast<float>(Next() >> 40) / static_cast<float>((1ULL << 24) - 1);
    return minInclusive + (maxInclusive - minInclusive) * unit;
}
