// A window on content that is larger than it.
#pragma once

#include "engine/ui/control.hpp"
#include "engine/ui/layout.hpp"

#include <optional>

namespace engine {

/// Scrolls by drag and wheel, glides on after a flick, and clips. It moves the content's object, so
/// the game may read that object's local position.
class ScrollView : public Control {
public:
    Axis axis = Axis::Vertical;
    /// A child that starts at the top (or left) edge; usually it has a Layout that `fitsContent`.
    Ref<Widget> content;
    Color barColor{1, 1, 1, 0.25F};  ///< Of the thin bar that shows the position.
    /// A page turns by whole steps of this many pixels, such as a column of tiles; 0 for a view.
    float pageStep = 0;

    /// Pixels from the start (top or left), 0..range().
    [[nodiscard]] float offset() const { return offset_; }
    void setOffset(float offset);
    /// By how much the content is longer than the view.
    [[nodiscard]] float range() const;
    /// 0 is the start (top or left) and 1 the end. A hidden view goes there once it is shown.
    void scrollToShare(float share);
    /// Scrolls as little as shows all of a widget of the content.
    void scrollIntoView(const Widget& target);
    void turnWheel(float notches);
    /// A page on (1) or back (-1): as many whole steps as the view shows, so that a turned page
    /// starts as the first one does.
    void turnPage(int direction);

    void onCreate() override;
    void onTouchDown(const Gesture& gesture) override;
    void onTouchMove(const Gesture& gesture) override;
    void onTouchUp(const Gesture& gesture, bool isTap) override;
    [[nodiscard]] bool keepsDrags() const override { return true; }
    /// How far a move on the screen scrolls it.
    [[nodiscard]] float along(Vec2 move) const;

private:
    void onFrame() override;
    void moveTo(float offset);

    float offset_ = 0;
    float speed_ = 0;  ///< Pixels a frame.
    bool isHeld_ = false;
    std::optional<float> awaitedShare_;  ///< Hidden content has no length yet.
};

}  // namespace engine
