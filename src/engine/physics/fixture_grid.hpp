// Squares across the ground, each knowing the fixtures that reach into it, so that a sphere on its
// way looks only at the few fixtures near it.
#pragma once

#include "engine/physics/mover.hpp"

#include <bit>
#include <cstdint>
#include <iterator>
#include <vector>

namespace engine {

class FixtureGrid {
public:
    /// Sorts the fixtures that `keeps` into the squares by their bounds. Each call starts afresh.
    template <class Keeps>
    void build(const std::vector<Fixture>& fixtures, Keeps&& keeps) {
        kept_.clear();
        for (std::size_t index = 0; index < fixtures.size(); ++index) {
            if (keeps(fixtures[index])) kept_.push_back(static_cast<int>(index));
        }
        sort(fixtures);
    }

    /// Set bits, read as indices in ascending order.
    class Indices {
    public:
        struct Iterator {
            const int* kept;
            const std::uint64_t* words;
            int count;
            int word;
            std::uint64_t bits;

            [[nodiscard]] int operator*() const {
                return kept[word * kBitsPerWord + std::countr_zero(bits)];
            }
            Iterator& operator++() {
                bits &= bits - 1;
                skipEmpty();
                return *this;
            }
            bool operator==(std::default_sentinel_t /*end*/) const { return word == count; }
            void skipEmpty() {
                while (bits == 0 && ++word < count) bits = words[word];
            }
        };

        Indices(const int* kept, const std::uint64_t* words, int count)
            : kept_(kept), words_(words), count_(count) {}
        [[nodiscard]] Iterator begin() const {
            Iterator first{kept_, words_, count_, 0, count_ > 0 ? words_[0] : 0};
            if (count_ > 0) first.skipEmpty();
            return first;
        }
        [[nodiscard]] std::default_sentinel_t end() const { return {}; }

    private:
        const int* kept_;
        const std::uint64_t* words_;
        int count_;
    };

    [[nodiscard]] bool isEmpty() const { return kept_.empty(); }

    /// The index of every fixture that shares a square with `area`, in ascending order: all whose
    /// bounds overlap it, and perhaps a few more. They hold until the next query.
    [[nodiscard]] Indices near(const Bounds& area) const {
        return {kept_.data(), isOneSquare_ ? masks_.data() : gather(area), words_};
    }

private:
    static constexpr int kBitsPerWord = 64;
    /// Along each of x and z, over the bounds of all the fixtures.
    static constexpr int kCellsAcross = 32;
    /// Fewer fixtures than this share one square: looking at each costs less than finding them.
    static constexpr std::size_t kFewFixtures = 16;

    struct Span {
        int first;
        int last;
    };

    // The same rounding for fixtures and queries keeps the order of values, so two ranges that
    // share a point share the square of that point.
    [[nodiscard]] Span cells(float from, float to, int axis) const {
        return {square(from, axis), square(to, axis)};
    }
    [[nodiscard]] int square(float value, int axis) const {
        const float at = (value - origin_[axis]) * cellsPerUnit_[axis];
        if (!(at >= 0)) return 0;  // Below the grid, or not a number.
        return at < kCellsAcross ? static_cast<int>(at) : kCellsAcross - 1;
    }
    [[nodiscard]] std::uint64_t* cell(int x, int z) {
        return &masks_[(static_cast<std::size_t>(z) * kCellsAcross + x) * words_];
    }
    [[nodiscard]] const std::uint64_t* cell(int x, int z) const {
        return &masks_[(static_cast<std::size_t>(z) * kCellsAcross + x) * words_];
    }
    void sort(const std::vector<Fixture>& fixtures);
    /// The fixtures of the squares under `area`, one bit each.
    [[nodiscard]] const std::uint64_t* gather(const Bounds& area) const;

    Vec2 origin_{0, 0};
    Vec2 cellsPerUnit_{0, 0};
    int words_ = 0;
    bool isOneSquare_ = true;
    std::vector<int> kept_;  ///< The index in the list of the fixture of each bit.
    std::vector<std::uint64_t> masks_;
    mutable std::vector<std::uint64_t> gathered_;
};

}  // namespace engine
