// Steel parts, and a guitar for the feelings.
#include "content/art/revolver_sounds.hpp"

#include "engine/audio/synth.hpp"

namespace snooker::sounds::western {

using namespace engine;
using namespace engine::synth;

namespace {

/// One steel part on another; a lower `size` is a heavier part.
Samples clink(float size) {
    // `size` scales the frequencies and leaves the decays alone: at 0.55 the first mode falls from
    // 1900 to 1045.
    Samples track = ring({{1900 * size, 1, 0.006F},
                          {3100 * size, 0.7F, 0.005F},
                          {5200 * size, 0.4F, 0.003F},
                          {640 * size, 0.4F, 0.009F}},
                         0.0002F);
    // A very short burst of noise for the moment of contact, scaled along with the modes.
    mix(track, noise({.frequency = 3000 * size, .decay = 0.002F}), 0, 0.7F);
    return track;
}

// A string's overtones are whole multiples of its base, and the higher ones fade sooner.
Samples pluck(int note) {
    const float base = pitch(note);
    return ring({{base, 1, 0.35F},
                 {base * 2, 0.6F, 0.25F},
                 {base * 3, 0.45F, 0.16F},
                 {base * 4, 0.25F, 0.1F},
                 {base * 6, 0.12F, 0.05F}},
                0.002F);
}

// The gap decides what is heard: at 0.03 seconds the notes blend into a chord, and at 0.25 they
// are a tune. They sound in the order given.
Samples strum(std::initializer_list<int> notes, float secondsApart) {
    Samples track;
    float at = 0;
    for (const int note : notes) {
        mix(track, pluck(note), at);
        at += secondsApart;
    }
    addRoom(track, 0.7F, 0.15F);
    return finish(std::move(track), 0.45F);
}

/// The ratchet, slowing down.
Samples roll() {
    Samples track;
    // Each gap is a tenth longer than the last, so the clicks come at 0, 0.022, 0.046 and so on:
    // 17 in all, the last at about 0.79 seconds. The parts also sound lower as it slows, from a
    // size of 1.25 to about 1.09.
    for (float at = 0, gap = 0.022F; at < 0.84F; at += gap, gap *= 1.1F) {
        mix(track, clink(1.25F - 0.2F * at), at);
    }
    return finish(std::move(track), 0.4F);
}

Samples shot() {
    // A low thump under two bursts of noise: a short bright crack, and a longer, darker body. The
    // later layers have seeds of their own, so that they don't repeat the same noise.
    Samples track = ring({{62, 1, 0.11F}, {110, 0.7F, 0.07F}}, 0.002F);
    mix(track, noise({.frequency = 1500, .sharpness = 0.5F, .decay = 0.025F}), 0, 1.6F);
    mix(track, noise({.frequency = 380, .sharpness = 0.5F, .decay = 0.14F, .seed = 2}), 0, 1.3F);
    // The echo from the other side of the street.
    mix(track, noise({.frequency = 450, .attack = 0.01F, .decay = 0.16F, .seed = 3}), 0.28F, 0.2F);
    addRoom(track, 1.1F, 0.2F);
    return finish(std::move(track), 0.8F);
}

// Both users go from a higher clink to a lower one, which sounds like something settling into
// place.
Samples twoClinks(float first, float second, float secondsApart) {
    Samples track;
    mix(track, clink(first), 0, 0.5F);
    mix(track, clink(second), secondsApart);
    return finish(std::move(track), 0.5F);
}

// The note is a template argument so that each miss<N> is a function without parameters, as the
// clips below need.
template <int Note>
Samples miss() {
    Samples track = clink(0.75F);
    mix(track, pluck(Note), 0.12F, 0.3F);
    return finish(std::move(track), 0.55F);
}

}  // namespace

const Clip Roll{"RevolverRoll", roll};
const Clip Shot{"RevolverShot", shot};
const Clip Load{"RevolverLoad", [] { return twoClinks(1.5F, 1.1F, 0.09F); }};
const Clip Latch{"RevolverLatch", [] { return twoClinks(0.9F, 0.55F, 0.05F); }};
// An E major chord over two octaves, rolled in 0.15 seconds.
const Clip Badge{"RevolverBadge", [] { return strum({52, 59, 64, 68, 71, 76}, 0.03F); }};
const Clip Status{"RevolverStatus", [] { return strum({64, 69, 76}, 0.09F); }};

// Kept in rising order, from 52 to 59, so that the index follows the tension.
const std::array<Clip, 5> Misses = {{{"RevolverMiss1", miss<52>},
                                     {"RevolverMiss2", miss<55>},
                                     {"RevolverMiss3", miss<57>},
                                     {"RevolverMiss4", miss<58>},
                                     {"RevolverMiss5", miss<59>}}};

// In the order of `Mood` from Worried to Frantic, so the index is one less than the mood's value.
const std::array<Clip, 3> Moods = {{
    {"RevolverWorried",
     [] {
         // A single slow step down by a semitone.
         return strum({52, 51}, 0.25F);
     }},
    {"RevolverScared",
     [] {
         // To and fro over six semitones, an uneasy interval.
         return strum({52, 58, 52, 58}, 0.14F);
     }},
    {"RevolverFrantic",
     [] {
         // A fast trill on a semitone, repeated six semitones higher.
         return strum({64, 65, 64, 65, 70, 71, 70, 71}, 0.07F);
     }},
}};

}  // namespace snooker::sounds::western
