// Squares across the ground, each knowing the fixtures that reach into it, so that a sphere on its
// way looks only at the few fixtures near it.
#pragma once

#include "engine/physics/mover.hpp"

#include <bit>
#include <cstdint>
#include <vector>

namespace engine {

class FixtureGrid {
public:
    /// Sorts the fixtures into the squares by their bounds. Each call starts afresh.
    void build(const std::vector<Fixture>& fixtures);

    /// Calls `visit` with the index of every fixture that shares a square with `area`, in
    /// ascending order: all whose bounds overlap it, and perhaps a few more.
    template <class Visit>
    void forEachNear(const Bounds& area, Visit&& visit) const {
        const std::uint64_t* words = gather(area);
        for (int word = 0; word < words_; ++word) {
            for (std::uint64_t bits = words[word]; bits != 0; bits &= bits - 1) {
                visit(word * kBitsPerWord + std::countr_zero(bits));
            }
        }
    }

private:
    static constexpr int kBitsPerWord = 64;
    /// Along each of x and z, over the bounds of all the fixtures.
    static constexpr int kCellsAcross = 32;

    struct Span {
        int first;
        int last;
    };

    [[nodiscard]] Span cells(float from, float to, int axis) const;
    [[nodiscard]] std::uint64_t* cell(int x, int z) {
        return &masks_[(static_cast<std::size_t>(z) * kCellsAcross + x) * words_];
    }
    [[nodiscard]] const std::uint64_t* cell(int x, int z) const {
        return &masks_[(static_cast<std::size_t>(z) * kCellsAcross + x) * words_];
    }
    /// The fixtures of the squares under `area`, one bit each.
    [[nodiscard]] const std::uint64_t* gather(const Bounds& area) const;

    Vec2 origin_{0, 0};
    Vec2 cellsPerUnit_{0, 0};
    int words_ = 0;
    std::vector<std::uint64_t> masks_;
    mutable std::vector<std::uint64_t> gathered_;
};

}  // namespace engine
