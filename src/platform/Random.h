#pragma once

#include <cstdint>
#include <vector>

// The game's one source of randomness. Integer draws take inclusive ranges,
// as the game's rules state them: Range(1, 6) is a die.
class Random {
public:
    static void InitState(std::uint64_t seed);
    // A whole number from minInclusive to maxInclusive; when max < min the two swap.
    static int Range(int minInclusive, int maxInclusive);
    // A float in [0, 1).
    static float Value();
    // A float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);

    template <typename T> static void Shuffle(std::vector<T>& items) {
        for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
            int j = Range(0, i);
            if (i != j) {
                std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(j)]);
            }
        }
    }

private:
    static std::uint64_t Next();
};
