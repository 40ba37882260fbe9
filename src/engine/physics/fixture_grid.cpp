#include "engine/physics/fixture_grid.hpp"

namespace engine {
namespace {

/// The two level axes of a Vec3, as the grid's x and y.
Vec2 level(Vec3 v) {
    return {v.x, v.z};
}

}  // namespace

void FixtureGrid::build(const std::vector<Fixture>& fixtures) {
    words_ = static_cast<int>((fixtures.size() + kBitsPerWord - 1) / kBitsPerWord);
    masks_.assign(static_cast<std::size_t>(kCellsAcross) * kCellsAcross * words_, 0);
    gathered_.resize(words_);
    if (fixtures.empty()) return;

    Vec2 low = level(fixtures.front().bounds.min);
    Vec2 high = level(fixtures.front().bounds.max);
    for (const Fixture& fixture : fixtures) {
        low = glm::min(low, level(fixture.bounds.min));
        high = glm::max(high, level(fixture.bounds.max));
    }
    origin_ = low;
    for (int axis = 0; axis < 2; ++axis) {
        const float extent = high[axis] - low[axis];
        // A grid of no width, or of none that a float can hold, is one square.
        cellsPerUnit_[axis] = extent > 0 && std::isfinite(extent) ? kCellsAcross / extent : 0;
    }

    for (std::size_t index = 0; index < fixtures.size(); ++index) {
        const Bounds& bounds = fixtures[index].bounds;
        const Span across = cells(bounds.min.x, bounds.max.x, 0);
        const Span along = cells(bounds.min.z, bounds.max.z, 1);
        const std::uint64_t bit = std::uint64_t{1} << (index % kBitsPerWord);
        for (int z = along.first; z <= along.last; ++z) {
            for (int x = across.first; x <= across.last; ++x)
                cell(x, z)[index / kBitsPerWord] |= bit;
        }
    }
}

// The same rounding for fixtures and queries keeps the order of values, so two ranges that share
// a point share the square of that point.
FixtureGrid::Span FixtureGrid::cells(float from, float to, int axis) const {
    const auto square = [&](float value) {
        const float at = (value - origin_[axis]) * cellsPerUnit_[axis];
        if (!(at >= 0)) return 0;  // Below the grid, or not a number.
        return at < kCellsAcross ? static_cast<int>(at) : kCellsAcross - 1;
    };
    return {square(from), square(to)};
}

const std::uint64_t* FixtureGrid::gather(const Bounds& area) const {
    if (words_ == 0) return nullptr;
    const Span across = cells(area.min.x, area.max.x, 0);
    const Span along = cells(area.min.z, area.max.z, 1);
    if (across.first == across.last && along.first == along.last) {
        return cell(across.first, along.first);
    }
    std::ranges::fill(gathered_, 0);
    for (int z = along.first; z <= along.last; ++z) {
        for (int x = across.first; x <= across.last; ++x) {
            const std::uint64_t* words = cell(x, z);
            for (int word = 0; word < words_; ++word) gathered_[word] |= words[word];
        }
    }
    return gathered_.data();
}

}  // namespace engine
