// Components that place the active child widgets of their object.
#pragma once

#include "engine/core/listed.hpp"
#include "engine/ui/placement.hpp"
#include "engine/ui/text.hpp"

#include <vector>

namespace engine {

class Widget;

enum class Axis { Horizontal, Vertical };

/// Set the fields while building; a later change shows after `ui().invalidateLayout()`.
class Layout : public Listed<Layout> {
public:
    /// The axis along which it grows as children are added.
    Axis axis = Axis::Vertical;
    Insets padding;
    /// Makes its own widget as long on that axis as the children need, keeping its top left corner.
    bool fitsContent = false;

    /// How long it has to be on its axis, if it is as large as `size` on the other.
    [[nodiscard]] virtual float neededLength(const std::vector<Widget*>& children,
                                             Vec2 size) const = 0;
    virtual void arrange(const std::vector<Widget*>& children, Rect rect) const = 0;
};

/// A row, left to right, or a column, top to bottom. A child has the size of its placement; a
/// length of 0 (or a stretched one) fills the stack across, and shares what is left along it.
class Stack : public Layout {
public:
    explicit Stack(Axis along, float gap = 0, Align packed = Align::Start)
        : spacing(gap), justify(packed) {
        axis = along;
    }

    float spacing;
    Align justify;                ///< Along the axis, if room is left.
    Align align = Align::Center;  ///< Across it.

    [[nodiscard]] float neededLength(const std::vector<Widget*>& children,
                                     Vec2 size) const override;
    void arrange(const std::vector<Widget*>& children, Rect rect) const override;
};

/// Equal cells, centred across the axis. A vertical grid fills row after row, a horizontal one
/// column after column.
class Grid : public Layout {
public:
    Grid(Vec2 cellSize, Vec2 gap) : cell(cellSize), spacing(gap) {}

    Vec2 cell;
    Vec2 spacing;
    int lanes = 0;  ///< Cells across the axis; 0 for as many as fit.

    [[nodiscard]] float neededLength(const std::vector<Widget*>& children,
                                     Vec2 size) const override;
    void arrange(const std::vector<Widget*>& children, Rect rect) const override;

private:
    [[nodiscard]] int laneCount(Vec2 size) const;
};

}  // namespace engine
