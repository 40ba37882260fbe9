// The game's one source of chance. With one seed it gives the same numbers everywhere.
#pragma once

#include "engine/core/service.hpp"

#include <cstdint>
#include <iterator>

namespace engine {

/// A small generator (SplitMix64). Art that must look the same in every run makes its own.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : state_(seed) {}

    /// From `low` to `high`, both included and every value equally likely.
    int integer(int low, int high);
    /// From `low` up to `high`.
    float real(float low = 0, float high = 1);

    /// One element of a list that is not empty.
    template <class List>
    decltype(auto) pick(List& list) {
        return *std::next(std::begin(list), integer(0, static_cast<int>(std::size(list)) - 1));
    }

private:
    std::uint64_t next();

    std::uint64_t state_;
};

class Random : public RandomStream, public Service<Random> {
public:
    using RandomStream::RandomStream;
};

inline Random& rng() {
    return Random::current();
}

}  // namespace engine
