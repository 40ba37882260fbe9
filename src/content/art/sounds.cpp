// The sounds of the table and of a button. Each is a blow (a short burst of noise) and the modes
// in which the struck thing rings.
#include "content/art/sounds.hpp"

#include "engine/audio/synth.hpp"
#include "engine/core/math.hpp"

namespace snooker::sounds {

using namespace engine;
using namespace engine::synth;

namespace {

Samples inClubRoom(Samples track, float peak) {
    addRoom(track, 0.32F, 0.1F);
    return finish(std::move(track), peak);
}

/// Resin balls touch for about 0.2 ms, which puts the click near 3 kHz; a harder blow is over
/// sooner and so is brighter. `force` is 0..1.
Samples clack(float force) {
    const float bright = lerp(0.88F, 1.06F, force);
    Samples track = ring({{2650 * bright, 1.0F, 0.0028F},
                          {3480 * bright, 0.8F, 0.0022F},
                          {4900 * bright, lerp(0.2F, 0.55F, force), 0.0015F},
                          {7300 * bright, lerp(0.04F, 0.25F, force), 0.0009F},
                          {1320, 0.3F, 0.0035F},
                          {410, 0.08F, 0.008F}},
                         lerp(0.0003F, 0.0001F, force));
    mix(track, noise({.frequency = 3600 * bright, .sharpness = 0.9F, .decay = 0.0011F}), 0, 0.9F);
    return track;
}

/// Rubber under cloth takes several milliseconds to turn a ball; the rail behind it knocks.
Samples cushion(float force) {
    Samples track = ring({{118, 0.8F, 0.03F},
                          {187, 1.0F, 0.022F},
                          {296, 0.7F, 0.016F},
                          {455, lerp(0.25F, 0.55F, force), 0.011F},
                          {780, lerp(0.05F, 0.25F, force), 0.006F}},
                         lerp(0.005F, 0.0025F, force));
    mix(track, noise({.frequency = lerp(520, 900, force), .attack = 0.002F, .decay = 0.009F}), 0,
        0.5F);
    lowPass(track, 2200);
    return track;
}

/// Leather holds the ball for a millisecond, then the shaft rings; the chalk adds a little grit.
Samples tip(float force) {
    Samples track = ring({{235, 0.3F, 0.018F},
                          {610, 0.8F, 0.011F},
                          {1040, 1.0F, 0.007F},
                          {1720, lerp(0.25F, 0.8F, force), 0.0045F},
                          {2900, lerp(0.05F, 0.4F, force), 0.0025F}},
                         lerp(0.0012F, 0.0005F, force));
    mix(track, noise({.frequency = lerp(1500, 2600, force), .decay = 0.0025F, .seed = 2}), 0,
        lerp(0.5F, 1.1F, force));
    return track;
}

/// The ball meets the leather, falls through the net, and rolls up against those potted before.
Samples pocket(float force) {
    Samples leather = ring({{150, 1.0F, 0.028F}, {262, 0.8F, 0.02F}, {520, 0.45F, 0.01F}},
                           lerp(0.004F, 0.0015F, force));
    mix(leather, noise({.frequency = lerp(700, 1400, force), .decay = 0.008F, .seed = 3}), 0,
        lerp(0.4F, 1.3F, force));
    const float landing = lerp(0.2F, 0.15F, force);

    Samples track;
    mix(track, leather, 0, lerp(0.55F, 1.0F, force));
    mix(track, noise({.frequency = 2400, .attack = 0.05F, .decay = 0.035F, .seed = 4}), 0.03F,
        0.07F);
    mix(track, ring({{105, 1.0F, 0.04F}, {214, 0.6F, 0.025F}, {390, 0.3F, 0.014F}}, 0.004F),
        landing, 0.6F);
    mix(track,
        noise({.frequency = 340, .sharpness = 3, .attack = 0.08F, .decay = 0.08F, .seed = 5}),
        landing, 0.16F);
    Samples muffled = clack(0);
    lowPass(muffled, 2000);
    mix(track, muffled, landing + 0.26F, 0.4F);
    mix(track, muffled, landing + 0.335F, 0.13F);
    return track;
}

Samples tick() {
    Samples track = ring({{880, 1.0F, 0.011F}, {1760, 0.35F, 0.006F}, {440, 0.3F, 0.014F}}, 0.001F);
    mix(track, noise({.frequency = 3000, .decay = 0.0012F}), 0, 0.25F);
    return finish(std::move(track), 0.28F);
}

}  // namespace

constexpr Clip BallSoft{"BallSoft", [] { return inClubRoom(clack(0.1F), 0.5F); }};
constexpr Clip BallHard{"BallHard", [] { return inClubRoom(clack(1), 0.75F); }};
constexpr Clip CushionSoft{"CushionSoft", [] { return inClubRoom(cushion(0), 0.36F); }};
constexpr Clip CushionHard{"CushionHard", [] { return inClubRoom(cushion(1), 0.42F); }};
constexpr Clip CueSoft{"CueSoft", [] { return inClubRoom(tip(0), 0.4F); }};
constexpr Clip CueMedium{"CueMedium", [] { return inClubRoom(tip(0.5F), 0.52F); }};
constexpr Clip CueHard{"CueHard", [] { return inClubRoom(tip(1), 0.65F); }};
constexpr Clip PocketSoft{"PocketSoft", [] { return inClubRoom(pocket(0), 0.42F); }};
constexpr Clip PocketHard{"PocketHard", [] { return inClubRoom(pocket(1), 0.36F); }};
constexpr Clip Button{"Button", tick};

}  // namespace snooker::sounds
