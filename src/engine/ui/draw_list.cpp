#include "engine/ui/draw_list.hpp"

namespace engine {

std::vector<UiVertex>& DrawList::batchFor(const State& state, Rect bounds) {
    for (auto newest = batches_.rbegin(); newest != batches_.rend(); ++newest) {
        Batch& batch = *newest;
        if (batch.state == state) {
            batch.covered.push_back(bounds);
            return batch.vertices;
        }
        if (std::ranges::any_of(batch.covered, [&](Rect r) { return overlap(r, bounds); })) break;
    }
    batches_.push_back({state, {}, {bounds}});
    return batches_.back().vertices;
}

}  // namespace engine
