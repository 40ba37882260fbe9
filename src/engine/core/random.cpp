/*
 * Steps a 64-bit state and mixes it into a number, from which integers and reals are drawn, one
 * step to a draw.
 */
#include "engine/core/random.hpp"

namespace engine {

std::uint64_t RandomStream::next() {
    std::uint64_t z = state_ += 0x9E3779B97F4A7C15U;
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9U;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBU;
    return z ^ (z >> 31U);
}

int RandomStream::integer(int low, int high) {
    // Draws nothing, so picking from a list of one leaves the sequence where it was.
    if (high <= low) return low;
    // At most 2^32 values from 64 bits: the remainder's bias is below 2^-32.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    // For 2 to 5 the count is 4, the remainder 0 to 3, and the result 2 to 5.
    return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
}

float RandomStream::real(float low, float high) {
    // The top 24 bits fit a float exactly, so `unit` stays below 1.
    const float unit = static_cast<float>(next() >> 40U) * 0x1p-24F;
    return low + (high - low) * unit;
}

}  // namespace engine
