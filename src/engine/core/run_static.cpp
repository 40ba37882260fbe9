/*
 * Collects the reset functions of the run's statics and calls them in the order they were added.
 */
#include "engine/core/run_static.hpp"

#include <vector>

namespace engine::detail {
namespace {

std::vector<std::function<void()>>& resets() {
    // Made on first use, so statics of other files can register during start-up, whatever their
    // order.
    static std::vector<std::function<void()>> list;
    return list;
}

}  // namespace

void addRunStatic(std::function<void()> reset) {
    resets().push_back(std::move(reset));
}

void resetRunStatics() {
    for (const auto& reset : resets()) reset();
}

}  // namespace engine::detail
