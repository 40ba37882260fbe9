// The theme's animations.
#pragma once

#include "engine/ui/animator.hpp"
#include "shared/game.hpp"

namespace snooker::widgets {

namespace clips {

/// Fades in while it moves home from `from`.
AnimationClip slideIn(Vec2 from = {0, 0});
/// Fades out while it moves away to `to`.
AnimationClip slideOut(Vec2 to = {0, 0});
/// Grows into place with a little bounce.
AnimationClip popIn();
/// Swells and shrinks without end, to draw the eye.
AnimationClip pulse();

}  // namespace clips

/// Plays the clip whenever the object becomes active, also while the game is paused.
Animator& enterWith(Object& object, AnimationClip clip);

}  // namespace snooker::widgets
