/*
 * Voices are mixed straight into buffers, without a sound device, and compared sample by sample.
 * Samples arrive through futures, so a voice can be started before its sound has been made. The
 * last test covers a silent run, which reports what would be played.
 */
#include "engine/audio/mixer.hpp"

#include <gmock/gmock.h>

namespace engine::test {
namespace {

using namespace testing;

std::shared_future<Samples> made(Samples samples) {
    std::promise<Samples> promise;
    promise.set_value(std::move(samples));
    return promise.get_future();
}

Samples render(Mixer& mixer, std::size_t count) {
    // The buffer starts out full of 9, so any sample that render failed to write would show.
    Samples output(count, 9);
    mixer.render(output);
    return output;
}

TEST(Mixer, AddsAnEffectToALoopAndWaitsForSamplesThatAreNotMadeYet) {
    Mixer mixer;
    std::promise<Samples> late;
    mixer.start({.samples = made({0.25F, 0, -0.25F}), .loop = true});
    mixer.start({.samples = late.get_future(), .volume = 0.5F});
    EXPECT_THAT(render(mixer, 2), ElementsAre(0.25F, 0));
    late.set_value({1, 1});
    // The late voice starts at its first sample and skips nothing. At half volume it adds 0.5
    // twice: -0.25 + 0.5 = 0.25, then 0.25 + 0.5 = 0.75.
    EXPECT_THAT(render(mixer, 4), ElementsAre(0.25F, 0.75F, 0, -0.25F));
}

TEST(Mixer, ABreakOfLoudSoundsNeverClipsAndTheMusicOutlivesIt) {
    Mixer mixer;
    mixer.start({.id = VoiceId{1}, .samples = made({0.5F}), .loop = true});
    // Added plainly, the first samples would come to 600, yet the output must stay between -1 and
    // 1.
    for (int i = 0; i < 200; ++i) mixer.start({.samples = made({1, -1, 0.3F}), .volume = 3});
    const Samples loud = render(mixer, kSampleRate);
    EXPECT_THAT(loud, Each(AllOf(Gt(-1), Lt(1))));
    EXPECT_NEAR(loud.back(), 0.5F, 0.01F);

    mixer.stop(VoiceId{1});
    // The stopped voice fades from its last level and reaches exactly zero within a tenth of a
    // second.
    const Samples fade = render(mixer, kSampleRate / 10);
    EXPECT_NEAR(fade.front(), 0.5F, 0.01F) << "a cut would click";
    EXPECT_EQ(fade.back(), 0);
}

TEST(Audio, ASilentRunReportsClipsButNeverMakesThem) {
    constexpr Clip kCostly{"Costly", [] {
                               ADD_FAILURE() << "synthesised";
                               return Samples();
                           }};
    Audio silent;
    std::vector<float> volumes;
    silent.observer = [&](const Clip&, float volume) { volumes.push_back(volume); };
    silent.play(kCostly, 2);
    // An empty clip is not reported, so the observer hears only of the first.
    silent.play(Clip{});
    EXPECT_THAT(volumes, ElementsAre(2));
}

}  // namespace
}  // namespace engine::test
