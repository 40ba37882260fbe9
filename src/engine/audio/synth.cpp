/*
 * Builds sounds as whole sample buffers. ring() and noise() make the raw material, mix() lays it
 * into a track, lowPass() and addRoom() shape that, and finish() or finishLoop() sets the final
 * level. Finishing comes last, since the other steps change the peak and echoes lengthen the
 * track. No state is kept between calls; the noise draws on the seed in its burst.
 */
#include "engine/audio/synth.hpp"

#include "engine/core/math.hpp"
#include "engine/core/random.hpp"

#include <algorithm>
#include <array>
#include <complex>

namespace engine::synth {

namespace {

constexpr float kDecaysToSilence = 7;  // 60 dB

std::size_t samplesIn(float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

float radiansPerSample(float frequency) {
    return 2 * kPi * frequency / kSampleRate;
}

/// The share of the way to its input that a one-pole low-pass filter moves in each sample.
float smoothing(float frequency) {
    return 1 - std::exp(-radiansPerSample(frequency));
}

// Half a cosine wave: 0 at index 0, 0.5 halfway, and flat at both ends, so a fade starts and stops
// without a corner.
float smoothStep(std::size_t index, std::size_t count) {
    return 0.5F - 0.5F * std::cos(kPi * static_cast<float>(index) / static_cast<float>(count));
}

void fadeIn(Samples& track, float seconds) {
    const std::size_t count = std::min(samplesIn(seconds), track.size());
    for (std::size_t i = 0; i < count; ++i) track[i] *= smoothStep(i, count);
}

void scaleTo(Samples& track, float peak) {
    float loudest = 0;
    for (const float sample : track) loudest = std::max(loudest, std::abs(sample));
    // A silent track has no peak to scale by: 0 times peak / 0 would fill it with NaN.
    if (loudest == 0) return;
    for (float& sample : track) sample *= peak / loudest;
}

/// Adds to `echoes` a train of ever duller repeats of `dry`, one each `delay` samples.
void addComb(Samples& echoes, const Samples& dry, std::size_t delay, float length) {
    constexpr float kWallCutoff = 4500;
    const float damping = smoothing(kWallCutoff);
    // In `length` seconds a sound goes round length * kSampleRate / delay times, which multiplies
    // up to exp(-7), about 0.001, whatever the delay. The combs therefore die away together.
    const float feedback =
        std::exp(-kDecaysToSilence * static_cast<float>(delay) / (length * kSampleRate));
    Samples line(delay);
    float dulled = 0;
    for (std::size_t i = 0; i < dry.size(); ++i) {
        float& slot = line[i % delay];
        // The low-pass sits inside the loop, so each round loses more treble than the one before.
        dulled += (slot - dulled) * damping;
        echoes[i] += dulled;
        // Written only after the read, so the slot still held the value from `delay` samples ago.
        // With a delay of 887, sample 0 is first heard at 887.
        slot = dry[i] + dulled * feedback;
    }
}

/// An all-pass filter: smears each echo into many without colouring it.
void diffuse(Samples& track, std::size_t delay) {
    constexpr float kFeedback = 0.6F;
    Samples line(delay);
    for (std::size_t i = 0; i < track.size(); ++i) {
        float& slot = line[i % delay];
        const float fed = track[i] + slot * kFeedback;
        // The minus sign balances the feedback: an impulse of 1 comes out as -0.6, then 0.64, then
        // 0.384, each `delay` samples apart.
        track[i] = slot - fed * kFeedback;
        slot = fed;
    }
}

}  // namespace

float pitch(int note) {
    // Twelve notes double the frequency: 69 gives 440 Hz, 81 gives 880 and 60 about 261.6.
    return 440 * std::exp2(static_cast<float>(note - 69) / 12);
}

Samples ring(std::initializer_list<Mode> modes, float attack) {
    Samples track;
    for (const Mode& mode : modes) {
        const std::size_t count = samplesIn(mode.decay * kDecaysToSilence);
        track.resize(std::max(track.size(), count));
        // One multiplication per sample both turns the phasor and shrinks it, which saves a sine
        // and an exponential each time. Doubles keep the rounding small over the many steps.
        const auto turn = std::polar<double>(std::exp(-1.0 / (mode.decay * kSampleRate)),
                                             radiansPerSample(mode.frequency));
        // Starts on the real axis, so the imaginary part that is heard begins at 0.
        std::complex<double> phasor = mode.level;
        for (std::size_t i = 0; i < count; ++i, phasor *= turn) {
            track[i] += static_cast<float>(phasor.imag());
        }
    }
    fadeIn(track, attack);
    return track;
}

Samples noise(const Noise& burst) {
    // A state-variable band-pass filter, in the form that is stable at any frequency.
    const float g = std::tan(radiansPerSample(burst.frequency) / 2);
    const float scale = 1 / (1 + g * (g + 1 / burst.sharpness));
    float bandState = 0;
    float lowState = 0;

    RandomStream random(burst.seed);
    Samples track(samplesIn(burst.attack + burst.decay * kDecaysToSilence));
    for (std::size_t i = 0; i < track.size(); ++i) {
        const float band = scale * (bandState + g * (random.real(-1, 1) - lowState));
        lowState += 2 * g * band;
        bandState = 2 * band - bandState;
        // Stays 0 during the attack, so the decay begins only where fadeIn() has reached full
        // level.
        const float sincePeak = std::max(0.0F, static_cast<float>(i) / kSampleRate - burst.attack);
        track[i] = band * std::exp(-sincePeak / burst.decay);
    }
    fadeIn(track, burst.attack);
    // The filter's output level depends on its frequency and sharpness; this evens it out, so that
    // a level given to mix() means the same for every burst.
    scaleTo(track, 1);
    return track;
}

void mix(Samples& track, const Samples& sound, float at, float level) {
    const std::size_t start = samplesIn(at);
    track.resize(std::max(track.size(), start + sound.size()));
    for (std::size_t i = 0; i < sound.size(); ++i) track[start + i] += sound[i] * level;
}

void lowPass(Samples& track, float frequency) {
    const float share = smoothing(frequency);
    float level = 0;
    for (float& sample : track) sample = level += (sample - level) * share;
}

void addRoom(Samples& track, float length, float level) {
    // In samples, and prime, so that their echoes never line up into a note.
    constexpr std::array<std::size_t, 6> kCombs{887, 1069, 1223, 1399, 1543, 1697};
    constexpr std::array<std::size_t, 3> kDiffusers{347, 113, 41};

    // Makes room for the tail before the combs run, since they write no further than the dry track
    // reaches.
    track.resize(track.size() + samplesIn(length));
    Samples echoes(track.size());
    for (const std::size_t delay : kCombs) addComb(echoes, track, delay, length);
    for (const std::size_t delay : kDiffusers) diffuse(echoes, delay);
    // Echoes of unlike delays add up in power rather than in level, so six combs are divided by
    // about 2.45, not by 6.
    mix(track, echoes, 0, level / std::sqrt(static_cast<float>(kCombs.size())));
}

Samples finish(Samples track, float peak) {
    constexpr float kInaudible = 2e-4F;
    constexpr float kFadeSeconds = 0.01F;
    // Comes before the trim, because kInaudible is measured against the final level.
    scaleTo(track, peak);
    while (!track.empty() && std::abs(track.back()) < kInaudible) track.pop_back();
    // At most half the track, so that a very short clip keeps its beginning.
    const std::size_t count = std::min(samplesIn(kFadeSeconds), track.size() / 2);
    for (std::size_t i = 0; i < count; ++i) track[track.size() - 1 - i] *= smoothStep(i, count);
    return track;
}

Samples finishLoop(const Samples& track, float length, float peak) {
    Samples loop(samplesIn(length));
    // With a loop of 4 samples and a track of 6, samples 4 and 5 are added to 0 and 1. Scaling
    // waits until after this, as the overlap can raise the peak.
    for (std::size_t i = 0; i < track.size(); ++i) loop[i % loop.size()] += track[i];
    scaleTo(loop, peak);
    return loop;
}

}  // namespace engine::synth
