// The menu's loop and the two stings: electric piano, vibraphone, double bass and brushes.
#include "content/art/sounds.hpp"

#include "engine/audio/synth.hpp"
#include "engine/core/random.hpp"

#include <array>
#include <span>

namespace snooker::sounds {

using namespace engine;
using namespace engine::synth;

namespace {

// The instruments. Notes are MIDI numbers.

Samples piano(int note, float decay) {
    // The higher modes die sooner, so a note starts bright and mellows as it fades.
    const float f = pitch(note);
    // The twin of the first mode is a little sharp, and beats slowly against it.
    return ring({{f, 1.0F, decay},
                 {f * 1.003F, 0.35F, decay},
                 {f * 2, 0.3F, decay * 0.5F},
                 {f * 3, 0.1F, decay * 0.25F},
                 {f * 7.1F, 0.025F, 0.03F}},
                0.006F);
}

Samples vibraphone(int note) {
    // The second mode is a fixed 4.5 Hz above the first, so every note wavers at the same speed.
    // The piano's twin is a ratio instead, and beats faster on higher notes: 0.66 times a second
    // at 220 Hz.
    const float f = pitch(note);
    return ring(
        {{f, 1.0F, 0.75F}, {f + 4.5F, 0.2F, 0.75F}, {f * 4, 0.16F, 0.16F}, {f * 10, 0.025F, 0.03F}},
        0.003F);
}

Samples bass(int note) {
    const float f = pitch(note);
    return ring({{f, 1.0F, 0.6F}, {f * 2, 0.6F, 0.36F}, {f * 3, 0.26F, 0.2F}, {f * 4, 0.1F, 0.1F}},
                0.012F);
}

/// The notes are rolled from the lowest, as a hand plays them.
void playChord(Samples& track, std::span<const int> notes, float at, float decay, float level) {
    // `at` is the function's own copy, so the caller's time doesn't move. Four notes start 0,
    // 0.018, 0.036 and 0.054 seconds after it.
    constexpr float kRollSeconds = 0.018F;
    for (const int note : notes) {
        mix(track, piano(note, decay), at, level);
        at += kRollSeconds;
    }
}

// The loop: sixteen slow bars in F.

constexpr float kBeatSeconds = 0.8F;
constexpr float kBeatsPerBar = 4;
constexpr float kAnd = 0.64F;  ///< Where the off-beat falls within a beat: a light swing.

// The chord leaves out the root, which the bass plays on the first beat: under F major the bass
// has F (41), and the chord is A, C, E and G. A new harmony should keep to this, and to the same
// narrow range, so that the hand hardly moves between bars.
struct Harmony {
    std::array<int, 2> bass;  ///< On the first and the third beat.
    std::array<int, 4> chord;
};

constexpr Harmony kFMajor{{41, 48}, {57, 60, 64, 67}};
constexpr Harmony kDMinor{{38, 45}, {53, 57, 60, 64}};
constexpr Harmony kGMinor{{43, 38}, {53, 57, 58, 62}};
constexpr Harmony kCSeventh{{36, 43}, {52, 57, 58, 62}};
constexpr Harmony kAMinor{{45, 40}, {55, 60, 64, 67}};
constexpr Harmony kBFlatMajor{{46, 41}, {57, 60, 62, 65}};
constexpr Harmony kBFlatMinor{{46, 41}, {55, 60, 61, 65}};

// Beats count from 0 at the start of the bar, so 2 + kAnd is the off-beat after the third beat.
struct Note {
    float beat = 0;
    int note = 0;  ///< 0 is none.
};

// A bar with fewer than three notes leaves the rest at their default of 0, and playBar skips
// those.
struct Bar {
    Harmony harmony;
    std::array<Note, 3> tune;
};

// The closing C seventh has no tune and leads back into the F major of the first bar when the loop
// starts again.
constexpr Bar kBars[] = {
    {kFMajor, {{{1, 72}, {1 + kAnd, 76}, {2 + kAnd, 79}}}},
    {kDMinor, {{{0, 77}, {2 + kAnd, 76}, {3, 72}}}},
    {kGMinor, {{{0, 74}, {3, 69}}}},
    {kCSeventh, {{{0, 67}}}},
    {kAMinor, {{{1, 72}, {1 + kAnd, 76}, {2 + kAnd, 79}}}},
    {kDMinor, {{{0, 81}, {2, 77}, {3, 76}}}},
    {kGMinor, {{{0, 74}, {1 + kAnd, 77}}}},
    {kCSeventh, {{{0, 76}}}},
    {kBFlatMajor, {{{1, 74}, {1 + kAnd, 77}, {2 + kAnd, 81}}}},
    {kBFlatMinor, {{{0, 79}, {2, 77}, {3, 73}}}},
    {kAMinor, {{{0, 72}, {2 + kAnd, 76}}}},
    {kDMinor, {{{0, 69}}}},
    {kGMinor, {{{1, 70}, {1 + kAnd, 74}, {2 + kAnd, 77}}}},
    {kCSeventh, {{{0, 76}, {2, 74}, {3, 67}}}},
    {kFMajor, {{{0, 69}}}},
    {kCSeventh, {}},
};

// `hand` is drawn from once for each level and once for each brush's seed. The order of these
// draws is part of the result: a note added here or in an early bar changes the touch of
// everything after it.
void playBar(Samples& track, const Bar& bar, float start, RandomStream& hand) {
    const auto at = [start](float beat) { return start + beat * kBeatSeconds; };
    const auto touch = [&hand](float level) { return level * hand.real(0.85F, 1.1F); };

    mix(track, bass(bar.harmony.bass[0]), at(0), touch(0.55F));
    mix(track, bass(bar.harmony.bass[1]), at(2), touch(0.42F));
    playChord(track, bar.harmony.chord, at(0), 0.9F, touch(0.2F));
    // The second, shorter and softer stroke of the chord falls on the swung off-beat, 1.64 beats
    // or 1.312 seconds into the bar.
    playChord(track, bar.harmony.chord, at(1 + kAnd), 0.55F, touch(0.11F));
    for (const Note& note : bar.tune) {
        if (note.note != 0) mix(track, vibraphone(note.note), at(note.beat), touch(0.36F));
    }
    // The brushes mark the second and fourth beats, and more softly the off-beat after each. The
    // comparison below is exact because 1 and 3 are written as literals.
    for (const float beat : {1.0F, 1 + kAnd, 3.0F, 3 + kAnd}) {
        // A new seed for each stroke, so that they aren't copies of one burst of noise.
        const auto seed = static_cast<std::uint64_t>(hand.integer(1, 1000));
        const Noise brush{.frequency = 5200, .attack = 0.012F, .decay = 0.06F, .seed = seed};
        mix(track, noise(brush), at(beat), touch(beat == 1 || beat == 3 ? 0.055F : 0.025F));
    }
}

Samples menuLoop() {
    // A fixed seed, so that the loop comes out the same each time it is made.
    RandomStream hand(147);
    Samples track;
    float time = 0;
    for (const Bar& bar : kBars) {
        playBar(track, bar, time, hand);
        time += kBeatsPerBar * kBeatSeconds;
    }
    // By now `time` is the length of the loop, 16 bars of 3.2 seconds or 51.2 seconds. It is
    // passed on separately because the last notes and the room may sound beyond it.
    addRoom(track, 1.5F, 0.16F);
    return finishLoop(track, time, 0.36F);
}

/// A run on the vibraphone, whose last note lands on a chord.
Samples sting(std::array<int, 4> run, float step, const Harmony& landing, float peak) {
    Samples track;
    // One step early, because the loop adds the step before it plays. The first note then falls at
    // 0, and after the loop `time` is still that of the last note, where the chord and the bass
    // come in. With a step of 0.12 that is 0.36 seconds.
    float time = -step;
    for (const int note : run) mix(track, vibraphone(note), time += step, 0.5F);
    playChord(track, landing.chord, time, 0.6F, 0.3F);
    mix(track, bass(landing.bass[0]), time, 0.5F);
    addRoom(track, 1.2F, 0.16F);
    return finish(std::move(track), peak);
}

}  // namespace

// Winning climbs quickly to a major chord; losing goes down at less than half the speed to a minor
// one, and is quieter.
constexpr Clip Won{"Won", [] { return sting({72, 77, 81, 84}, 0.12F, kFMajor, 0.55F); }};
constexpr Clip Lost{"Lost", [] { return sting({69, 67, 65, 62}, 0.26F, kDMinor, 0.42F); }};
constexpr Clip MenuMusic{"MenuMusic", menuLoop};

}  // namespace snooker::sounds
