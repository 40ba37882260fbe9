/*
 * Runs small trials and writes the results to the log. Two do their work once at the start, and
 * the third reads the store in every frame while its flag is set.
 */
#include "devtests/console_tests.hpp"

#include "engine/core/random.hpp"
#include "shared/keys.hpp"

#include <fmt/format.h>

#include <numeric>

namespace snooker {
namespace {

constexpr int kLastPost = 10;
constexpr std::size_t kPostCount = 6;

}  // namespace

void DemoFrameTest::onStart() {
    // Whole-number division: of 5 frames half is 2, so 3 wins are a majority. With no more than 2
    // played, nobody can have one.
    const int half = totalFrame / 2;
    if (PlayedFrame <= half) return;
    if (playerFrame > half) {
        logInfo("Player Won the match");
    } else if (AIFrame > half) {
        logInfo("AI won the match");
    }
}

void Fenceposts::onStart() {
    posts = {0, kLastPost};
    while (posts.size() < kPostCount) posts.push_back(_unique0to10());
    std::ranges::sort(posts);
    std::vector<int> gaps(posts.size());
    std::adjacent_difference(posts.begin(), posts.end(), gaps.begin());

    logInfo("the fenceposts are at...");
    logInfo("{}", fmt::join(posts, " "));
    logInfo("the five results are obviously...");
    // Skips the first entry, which adjacent_difference copies from the first post. Posts 0 2 3 7 8
    // 10 give 2 1 4 1 2, which add up to 10.
    logInfo("{}", fmt::join(gaps.begin() + 1, gaps.end(), " "));
    logInfo("{:=<44}", "");
}

int Fenceposts::_unique0to10() const {
    static_assert(kPostCount <= kLastPost + 1, "a free place must be left");
    // Ends only because a free place exists, which the assertion ensures.
    while (true) {
        const int place = rng().integer(0, kLastPost);
        if (std::ranges::count(posts, place) == 0) return place;
    }
}

void ScoreList::onFrame() {
    if (!isLoop) return;
    for (int i = 0; i < CountP; ++i) logInfo("{}", store().get(keys::P[i]));
}

}  // namespace snooker
