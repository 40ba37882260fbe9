/*
 * Remembers the answers to recent casts, so that one asked again in an unchanged world need not be
 * worked out anew. The caller tries find first and hands a fresh answer to keep. Before it looks,
 * find compares the colliders with the state noted by lookAgain, and one difference discards all
 * the answers.
 */
#include "engine/physics/cast_memo.hpp"

#include "engine/core/world.hpp"

#include <algorithm>
#include <bit>

namespace engine {

CastMemo::Question CastMemo::question(Ray ray, float radius, float reach, LayerMask layers) {
    // Compared as bits, so 0 and -0 are different questions, which costs a new cast but never
    // gives a wrong answer.
    const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
    return {bits(ray.origin.x),    bits(ray.origin.y),    bits(ray.origin.z),
            bits(ray.direction.x), bits(ray.direction.y), bits(ray.direction.z),
            bits(radius),          bits(reach),           std::bit_cast<std::uint32_t>(layers)};
}

const std::optional<Hit>* CastMemo::find(const Question& question) {
    if (!holds()) {
        lookAgain();
        return nullptr;
    }
    for (std::size_t slot = 0; slot < keptCount_; ++slot) {
        // Points into the slot, so it holds only until a later keep overwrites it or find discards
        // the answers.
        if (kept_[slot].question == question) return &kept_[slot].answer;
    }
    return nullptr;
}

void CastMemo::keep(const Question& question, const std::optional<Hit>& answer) {
    kept_[nextSlot_] = {question, answer};
    nextSlot_ = (nextSlot_ + 1) % kKept;
    // With four slots the count would go 1, 2, 3, 4 and stay at 4, while the oldest answer is
    // overwritten.
    keptCount_ = std::max(keptCount_, nextSlot_ == 0 ? kKept : nextSlot_);
}

// Only the colliders that run now are read, so that none that has gone since is.
bool CastMemo::holds() const {
    const std::vector<Collider*>& colliders = Collider::all();
    if (world().structureVersion() != structureVersion_ || colliders.size() != seen_.size()) {
        return false;
    }
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        const Object& object = colliders[i]->object();
        const Seen& seen = seen_[i];
        if (seen.collider != colliders[i] || seen.poseVersion != object.poseVersion() ||
            seen.layer != object.layer) {
            return false;
        }
    }
    return true;
}

void CastMemo::lookAgain() {
    structureVersion_ = world().structureVersion();
    seen_.clear();
    for (const Collider* collider : Collider::all()) {
        seen_.push_back({collider, collider->object().poseVersion(), collider->object().layer});
    }
    // The old answers stay in their slots, but with a count of 0 find no longer reaches them.
    keptCount_ = nextSlot_ = 0;
}

}  // namespace engine
