/*
 * Turns shot strength, power control and cue level into a strike force, and the guide's reach into
 * corrections for gentle shots. Everything is computed from the arguments and the level table,
 * with no stored state.
 */
#include "table/shot_power.hpp"

#include "rules/match_flow.hpp"

#include <algorithm>
#include <array>

namespace snooker {
namespace {

struct CueLevel {
    float percentLost;
    float reach;
};
constexpr std::array<CueLevel, 4> kCueLevels{{{20, 40}, {10, 60}, {5, 80}, {0, 100}}};
constexpr int kTopLevel = 3;
constexpr float kTopLevelCap = 40000;

constexpr float kLeastStrength = 10;
constexpr float kFeebleStrength = 35;  ///< Stands in for any below the least.
constexpr float kSliderOffset = 2.2F;
constexpr float kRoughClothReach = 0.9F;

const CueLevel& levelOf(int cueLevel) {
    // A level outside 0 to 3 is read as level 0, which keeps the index within the table.
    return kCueLevels[cueLevel >= 0 && cueLevel <= kTopLevel ? cueLevel : 0];
}

}  // namespace

float shotForce(float strength, float slider, int cueLevel) {
    strength = std::min(strength, GameDefination::FULL_STRENGTH);
    if (strength < kLeastStrength) strength = kFeebleStrength;
    const float full = strength * (slider + kSliderOffset);
    // A strength of 50 with the slider at 0.8 gives 50 * 3 = 150, and a level 1 cue loses 10
    // percent of it, leaving 135.
    const float force = full - full / 100 * levelOf(cueLevel).percentLost;
    return cueLevel >= kTopLevel ? std::min(force, kTopLevelCap) : force;
}

float softShotTrim(float reachBeyondTarget, bool isSoftShot) {
    constexpr float kTrim = 0.77F;
    constexpr float kDeepTrim = 0.75F;
    // A soft shot with 0.5 left gets 0.75, with 0.8 it gets 1, and with 2 it gets 0.77.
    if (isSoftShot && reachBeyondTarget > 0 && reachBeyondTarget <= 2.5F) {
        if (reachBeyondTarget < 0.75F) return kDeepTrim;
        return reachBeyondTarget < 1 ? 1 : kTrim;
    }
    return reachBeyondTarget < 0.1F ? kTrim : 1;
}

bool isSoftGlide(float reachBeyondTarget, float slider) {
    constexpr float kGreatestPower = 0.45F;
    return reachBeyondTarget < kSoftShotReach && slider <= kGreatestPower;
}

float halfPowerReach(int cueLevel, bool isRoughCloth) {
    return levelOf(cueLevel).reach * (isRoughCloth ? kRoughClothReach : 1);
}

}  // namespace snooker
