/*
 * Synthesises the sound effects and the menu loop and judges them by their samples. One helper
 * finds the loudest sample and another an average frequency; the tests hold these to fixed bounds
 * or compare a hard blow with a soft one. The loop is judged by how its end meets its start.
 */
#include "content/art/sounds.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace snooker::test {
namespace {

using namespace engine;
using namespace sounds;

float peak(const Samples& samples) {
    // max returns the sample itself, not its projection, so -0.8 beside 0.5 comes back negative
    // and needs the outer abs. The samples must not be empty.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

/// The root-mean-square frequency in hertz, from how much of the energy is in the slope.
double brightness(const Clip& clip) {
    const Samples samples = clip.synthesise();
    double energy = 0;
    double slopeEnergy = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        energy += std::pow(samples[i], 2);
        slopeEnergy += std::pow(samples[i] - samples[i - 1], 2);
    }
    // For a sine at a hundredth of the sample rate the root of the ratio is about 0.0628; divided
    // by 2 pi that gives 0.01 of the rate again.
    return std::sqrt(slopeEnergy / energy) * kSampleRate / (2 * std::numbers::pi);
}

TEST(Sounds, EveryEffectIsAudibleBelowClippingAndSoftAtItsEdges) {
    for (const Clip& clip : {BallSoft, BallHard, CushionSoft, CushionHard, CueSoft, CueMedium,
                             CueHard, PocketSoft, PocketHard, Button, Won, Lost}) {
        SCOPED_TRACE(clip.name);
        const Samples samples = clip.synthesise();
        EXPECT_GT(peak(samples), 0.2F);
        EXPECT_LT(peak(samples), 0.9F);
        EXPECT_NEAR(samples.front(), 0, 1e-3F);
        EXPECT_NEAR(samples.back(), 0, 1e-3F);
        EXPECT_NEAR(std::reduce(samples.begin(), samples.end()) / samples.size(), 0, 2e-3F);
    }
}

TEST(Sounds, BallsClickCushionsThudAndAHarderBlowIsBrighter) {
    EXPECT_GT(brightness(BallSoft), 2000);
    EXPECT_LT(brightness(CushionHard), 500);
    EXPECT_GT(brightness(BallHard), brightness(BallSoft));
    EXPECT_GT(brightness(CushionHard), brightness(CushionSoft));
    EXPECT_GT(brightness(CueHard), brightness(CueSoft));
}

TEST(Sounds, TheMenuLoopRingsOnAcrossItsSeam) {
    const Samples loop = MenuMusic.synthesise();
    const float last = loop.back();
    const float slope = last - loop[loop.size() - 2];
    EXPECT_GT(peak(Samples(loop.end() - kSampleRate / 20, loop.end())), 0.005F);
    // The first sample has to carry on the line through the last two: after 0.010 and 0.012 it
    // should be near 0.014, or the seam would click.
    EXPECT_NEAR(loop.front(), last + slope, 1e-3F);
    EXPECT_LT(peak(loop), 0.5F);
}

}  // namespace
}  // namespace snooker::test
