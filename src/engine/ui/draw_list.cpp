/*
 * Sorts triangles into batches by state without upsetting what covers what, and finds the area in
 * which two such lists differ. For the comparison both lists are flattened into triangles in
 * drawing order, so a different split into batches alone makes no difference.
 */
#include "engine/ui/draw_list.hpp"

#include <algorithm>
#include <span>

namespace engine {
namespace {

/// One triangle of a list, with what it is drawn with.
struct Triangle {
    // Both point into the list, which must stay unchanged while the triangle is in use.
    const DrawList::State* state;
    const UiVertex* first;

    /// Alike to the bit, as the painter compares whole lists.
    bool operator==(const Triangle& other) const {
        return *state == *other.state &&
               std::ranges::equal(std::as_bytes(corners()), std::as_bytes(other.corners()));
    }

    [[nodiscard]] std::span<const UiVertex, 3> corners() const {
        return std::span<const UiVertex, 3>(first, 3);
    }

    [[nodiscard]] Rect bounds() const {
        const std::span<const UiVertex, 3> at = corners();
        const Vec2 low = glm::min(glm::min(at[0].position, at[1].position), at[2].position);
        const Vec2 high = glm::max(glm::max(at[0].position, at[1].position), at[2].position);
        // Rounded outwards, so that a partly covered pixel counts, then cut to what the clip lets
        // through.
        return intersection(rectBetween(glm::floor(low), glm::ceil(high)), state->clip);
    }
};

std::vector<Triangle> trianglesOf(const DrawList& list) {
    std::vector<Triangle> triangles;
    for (const DrawList::Batch& batch : list.batches()) {
        for (std::size_t first = 0; first + 3 <= batch.vertices.size(); first += 3) {
            triangles.push_back({&batch.state, &batch.vertices[first]});
        }
    }
    return triangles;
}

Rect unite(Rect a, Rect b) {
    // An empty box must not count, or its corner would stretch the result.
    if (isEmpty(a)) return b;
    if (isEmpty(b)) return a;
    return rectBetween(glm::min(a.min(), b.min()), glm::max(a.max(), b.max()));
}

}  // namespace

std::vector<UiVertex>& DrawList::batchFor(const State& state, Rect bounds) {
    // Goes back from the newest batch. Joining an older one draws the triangles earlier, so the
    // search stops at the first batch of another state that overlaps them; they must stay on top
    // of it.
    for (auto newest = batches_.rbegin(); newest != batches_.rend(); ++newest) {
        Batch& batch = *newest;
        if (batch.state == state) {
            batch.covered.push_back(bounds);
            return batch.vertices;
        }
        if (std::ranges::any_of(batch.covered, [&](Rect r) { return overlap(r, bounds); })) break;
    }
    // The reference returned holds only until the next call, since a new batch may move the
    // others.
    batches_.push_back({state, {}, {bounds}});
    return batches_.back().vertices;
}

Rect changedArea(const DrawList& before, const DrawList& after) {
    const std::vector<Triangle> was = trianglesOf(before);
    const std::vector<Triangle> is = trianglesOf(after);
    const auto [wasEnd, isEnd] = std::ranges::mismatch(was, is);
    const std::size_t same = wasEnd - was.begin();
    // Keeps the two runs from overlapping: from AA to AAA, the first run takes two, nothing is
    // left for the second, and the third A counts as changed.
    const std::size_t longest = std::min(was.size(), is.size()) - same;
    std::size_t sameAtEnd = 0;
    while (sameAtEnd < longest &&
           was[was.size() - 1 - sameAtEnd] == is[is.size() - 1 - sameAtEnd]) {
        ++sameAtEnd;
    }
    Rect area;
    const bool isOneForOne = was.size() == is.size();
    for (const std::vector<Triangle>* list : {&was, &is}) {
        for (std::size_t i = same; i + sameAtEnd < list->size(); ++i) {
            // With equal counts, triangles are compared place by place, so one that stayed alike
            // between two changed ones adds nothing. Otherwise places do not correspond, and the
            // whole middle counts. Testing the counts first also keeps both indices in range.
            if (!isOneForOne || !(was[i] == is[i])) area = unite(area, (*list)[i].bounds());
        }
    }
    return area;
}

}  // namespace engine
