/*
 * Turns a clip's keyframes into a pose for the present time and writes it to the object. start()
 * picks the clip and remembers the pose it leaves, onFrame() moves the time on, and both go
 * through show(), which samples, blends in the fade and hands over to apply(). pose_ is what was
 * written last, and the next write is worked out against it.
 */
#include "engine/ui/animator.hpp"

#include "engine/core/game_clock.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/widget.hpp"

namespace engine {
namespace {

float eased(Ease ease, float t) {
    constexpr float kOvershoot = 1.7F;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Smooth: return t * t * (3 - 2 * t);
        case Ease::In: return t * t;
        case Ease::Out: return 1 - left * left * left;
        // Halfway, left is 0.5 and the result 1 - 0.25 * (1.35 - 1.7) = 1.0875, already past the
        // end; at t = 1 it is back at 1.
        case Ease::Overshoot: return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
        case Ease::Linear: break;
    }
    return t;
}

/// Unlike lerp(), it goes on past its ends.
Keyframe blend(const Keyframe& from, const Keyframe& to, float t) {
    return {.move = from.move + (to.move - from.move) * t,
            .turn = from.turn + (to.turn - from.turn) * t,
            .scale = from.scale + (to.scale - from.scale) * t,
            .opacity = lerp(from.opacity, to.opacity, t)};
}

Keyframe sample(const AnimationClip& clip, float time) {
    const float length = clip.keys.back().time;
    // At length 2, time 5 becomes 1. A length of 0 is kept out, since fmod would give NaN.
    if (clip.loops && length > 0) time = std::fmod(time, length);
    // The first key strictly later than the time, so the division below is never by zero, even
    // where keys share a time.
    const auto next = std::ranges::upper_bound(clip.keys, time, {}, &Keyframe::time);
    if (next == clip.keys.begin()) return clip.keys.front();
    if (next == clip.keys.end()) return clip.keys.back();
    const Keyframe& last = *std::prev(next);
    return blend(last, *next, eased(next->ease, (time - last.time) / (next->time - last.time)));
}

}  // namespace

Animator& Animator::add(std::string name, AnimationClip clip) {
    if (clip.keys.empty()) clip.keys.emplace_back();
    clips_[std::move(name)] = std::move(clip);
    return *this;
}

void Animator::play(std::string_view name) {
    start(name, 0);
}

void Animator::crossFade(std::string_view name, float duration) {
    // A clip that has played to its end is no longer playing, so asking for it again restarts it.
    if (!isPlaying() || state_ != name) start(name, duration);
}

void Animator::stop() {
    clip_ = nullptr;
    state_.clear();
    apply({});
}

void Animator::onEnable() {
    if (!entryClip.empty()) play(entryClip);
}

void Animator::onFrame() {
    if (clip_ == nullptr) return;
    time_ += realTime ? kFrameSeconds : deltaTime();
    show();
    // A fade longer than the clip is played out first. pose_ and state_ stay, which holds the last
    // keyframe.
    if (!clip_->loops && time_ >= std::max(clip_->keys.back().time, fadeSeconds_)) clip_ = nullptr;
}

void Animator::start(std::string_view name, float fadeSeconds) {
    const auto found = clips_.find(name);
    if (found == clips_.end()) {
        logError("\"{}\" has no animation \"{}\"", object().name, name);
        return;
    }
    // Map entries stay where they are when others are added, so the pointer outlives later calls
    // of add().
    clip_ = &found->second;
    state_ = found->first;
    time_ = 0;
    fadeSeconds_ = fadeSeconds;
    // Taken before show() overwrites pose_.
    fadeFrom_ = pose_;
    show();
}

void Animator::show() {
    const Keyframe pose = sample(*clip_, time_);
    // Without a fade the comparison fails at once, which also avoids dividing by zero.
    apply(time_ < fadeSeconds_ ? blend(fadeFrom_, pose, time_ / fadeSeconds_) : pose);
}

// Only what the clip changes is written, so that the game keeps the rest.
void Animator::apply(const Keyframe& pose) {
    Object& self = object();
    if (pose.move != pose_.move)
        self.setLocalPosition(self.localPosition() - pose_.move + pose.move);
    if (pose.turn != pose_.turn) {
        // Takes the old turn off on the right, where it was put, then adds the new one.
        // Normalizing keeps rounding errors from piling up.
        self.setLocalRotation(glm::normalize(
            self.localRotation() * glm::inverse(fromEuler(pose_.turn)) * fromEuler(pose.turn)));
    }
    // Unlike position and rotation, scale and opacity replace what the game has set.
    if (pose.scale != pose_.scale) self.setLocalScale(pose.scale);
    if (pose.opacity != pose_.opacity) {
        if (auto* widget = self.find<Widget>()) widget->opacity = pose.opacity;
    }
    pose_ = pose;
}

}  // namespace engine
