/*
 * Builds short keyframe clips and hangs one on an object as its entry animation. The clips are
 * plain values that know no object; enterWith joins the two through an Animator.
 */
#include "content/widgets/motion.hpp"

#include "content/widgets/theme.hpp"

namespace snooker::widgets {

namespace clips {
namespace {

/// Not quite 0, at which a widget would let the touches of its first frame through.
constexpr float kFaint = 0.02F;

}  // namespace

AnimationClip slideIn(Vec2 from) {
    // The last keyframe names no move and no opacity, so both end at their defaults: the object at
    // home and fully shown.
    return {{{.move = Vec3(from, 0), .opacity = kFaint},
             {.time = theme::kFadeSeconds, .ease = Ease::Out}}};
}

AnimationClip slideOut(Vec2 to) {
    return {{Keyframe{},
             {.time = theme::kFadeSeconds, .move = Vec3(to, 0), .opacity = 0, .ease = Ease::In}}};
}

AnimationClip popIn() {
    return {{{.scale = 0.92F, .opacity = kFaint},
             {.time = theme::kFadeSeconds, .ease = Ease::Overshoot}}};
}

AnimationClip pulse() {
    // Ends at the scale it began with, so the loop has no jump.
    return {.keys = {Keyframe{}, {.time = 0.5F, .scale = 1.08F}, {.time = 1}}, .loops = true};
}

}  // namespace clips

Animator& enterWith(Object& object, AnimationClip clip) {
    auto& animator = object.add<Animator>();
    animator.entryClip = "Enter";
    animator.realTime = true;
    return animator.add(animator.entryClip, std::move(clip));
}

}  // namespace snooker::widgets
