/*
 * Draws a rolling cylinder by sliding and flattening a few flutes, whose angle moves on each frame
 * while the rolling picture shows.
 */
#include "sidegames/turning_flutes.hpp"

#include "sidegames/revolver_choices.hpp"

namespace snooker {
namespace {

constexpr float kRadius = 60;  ///< Pixels.
constexpr float kPitch = 360.0F / revolver::kChambers;
// Degrees a second.
constexpr float kFlickSpeed = 1300;
constexpr float kLeastSpeed = 260;
constexpr float kSlowing = 1200;

}  // namespace

void TurningFlutes::onFrame() {
    turn();
    // With a pitch of 60 and four flutes, they start at -120, -60, 0 and 60 degrees, plus the
    // angle.
    float degrees = angle_ - kPitch * kShown / 2;
    for (const Ref<Object>& flute : flutes) {
        const float radians = toRadians(degrees);
        flute->setLocalPosition(atHeight(flute->localPosition(), -kRadius * std::sin(radians)));
        // Past 90 degrees the cosine is negative; held at 0, it hides a flute on the far side.
        flute->setLocalScale({1, std::max(std::cos(radians), 0.0F), 1});
        degrees += kPitch;
    }
}

void TurningFlutes::turn() {
    if (cylinder->texture == rolling) {
        speed_ =
            speed_ == 0 ? kFlickSpeed : moveTowards(speed_, kLeastSpeed, kSlowing * deltaTime());
        // One pitch on, the flutes look the same, so the wrap is not seen.
        angle_ = std::fmod(angle_ + speed_ * deltaTime(), kPitch);
    } else {  // On to the next notch.
        speed_ = 0;
        // Stops at 60, which looks like 0; an angle of 0 is already at rest.
        if (angle_ > 0) angle_ = moveTowards(angle_, kPitch, kLeastSpeed * deltaTime());
    }
}

}  // namespace snooker
