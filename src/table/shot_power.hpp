// From the power control to the force of a strike and the reach of the guide.
#pragma once

namespace snooker {

/// A shot whose reach ends sooner than this beyond the target is a soft one.
inline constexpr float kSoftShotReach = 20;

/// The force of a shot of that strength, with the power control at `slider` (0..1) and a cue of
/// level 0 to 3.
float shotForce(float strength, float slider, int cueLevel);

/// The factor that holds back a shot without spin which only just reaches its target.
/// `reachBeyondTarget` is what the guide's reach has left at the ghost ball.
float softShotTrim(float reachBeyondTarget, bool isSoftShot);

/// Whether a shot without spin is of the softest kind: the cue ball stops at its target, which only
/// rolls along the guide's short line.
bool isSoftGlide(float reachBeyondTarget, float slider);

/// How far the guide looks at half power.
float halfPowerReach(int cueLevel, bool isRoughCloth);

}  // namespace snooker
