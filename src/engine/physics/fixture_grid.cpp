/*
 * Gives each kept fixture one bit, sets it in the mask of every square that its bounds reach, and
 * answers an area by joining the masks under it. A bit is a place in kept_, so sort() must run
 * after that list changes and before gather(). Both find squares through cells(), so their
 * rounding agrees.
 */
#include "engine/physics/fixture_grid.hpp"

namespace engine {
namespace {

/// The two level axes of a Vec3, as the grid's x and y.
Vec2 level(Vec3 v) {
    return {v.x, v.z};
}

}  // namespace

void FixtureGrid::sort(const std::vector<Fixture>& fixtures) {
    // Rounded up: 65 fixtures need (65 + 63) / 64 = 2 words.
    words_ = static_cast<int>((kept_.size() + kBitsPerWord - 1) / kBitsPerWord);
    isOneSquare_ = kept_.size() < kFewFixtures;
    const std::size_t squares =
        isOneSquare_ ? 1 : static_cast<std::size_t>(kCellsAcross) * kCellsAcross;
    masks_.assign(squares * words_, 0);
    gathered_.resize(words_);
    // A scale of 0 sends every value to square 0, as the single square needs.
    cellsPerUnit_ = {0, 0};
    if (kept_.empty()) return;

    const auto boundsOf = [&](std::size_t bit) -> const Bounds& {
        return fixtures[kept_[bit]].bounds;
    };
    Vec2 low = level(boundsOf(0).min);
    Vec2 high = level(boundsOf(0).max);
    for (std::size_t bit = 0; bit < kept_.size(); ++bit) {
        low = glm::min(low, level(boundsOf(bit).min));
        high = glm::max(high, level(boundsOf(bit).max));
    }
    origin_ = low;
    for (int axis = 0; axis < 2 && !isOneSquare_; ++axis) {
        const float extent = high[axis] - low[axis];
        // A grid of no width, or of none that a float can hold, is one square along that axis.
        cellsPerUnit_[axis] = extent > 0 && std::isfinite(extent) ? kCellsAcross / extent : 0;
    }

    for (std::size_t bit = 0; bit < kept_.size(); ++bit) {
        const Bounds& bounds = boundsOf(bit);
        const Span across = cells(bounds.min.x, bounds.max.x, 0);
        const Span along = cells(bounds.min.z, bounds.max.z, 1);
        // Bit 70 lands in word 1 as bit 6.
        const std::uint64_t mask = std::uint64_t{1} << (bit % kBitsPerWord);
        for (int z = along.first; z <= along.last; ++z) {
            for (int x = across.first; x <= across.last; ++x)
                cell(x, z)[bit / kBitsPerWord] |= mask;
        }
    }
}

const std::uint64_t* FixtureGrid::gather(const Bounds& area) const {
    const Span across = cells(area.min.x, area.max.x, 0);
    const Span along = cells(area.min.z, area.max.z, 1);
    if (across.first == across.last && along.first == along.last) {
        return cell(across.first, along.first);
    }
    // Queries share this buffer, so the last answer has to go first. A fixture found in several
    // squares still sets one bit, and comes up once.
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
