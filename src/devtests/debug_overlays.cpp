/*
 * Draws number boxes through one helper that sets their left edge and height.
 */
#include "devtests/debug_overlays.hpp"

#include "engine/core/screen.hpp"
#include "engine/platform/device.hpp"
#include "engine/ui/gui.hpp"
#include "rules/scorer.hpp"

namespace snooker {
namespace {

void showBox(std::string_view text, float top, float width) {
    // The left edge scales with the screen: at a width of 1150 it is 1000.
    gui::box(text, Rect{screen().width() / 1.15F, top, width, 40});
}

}  // namespace

void _Ball_PottedLog::onStart() {
    after(1, [this] { scorer_ = GameManager::find(); });
}

void _Ball_PottedLog::onGui() {
    // Until the scorer is found the box shows 0.
    if (scorer_) TotalPottedRedBall = scorer_->PottedRedBall();
    showBox(fmt::format("Red: {}", TotalPottedRedBall), 10, 80);
}

void _DPITEST::onGui() {
    showBox(fmt::format("{}", device().density()), 150, 120);
}

}  // namespace snooker
