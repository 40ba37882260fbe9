/*
 * Places a stack's or grid's children in one set of (along, across) coordinates, so that rows and
 * columns share the same arithmetic. `turned` swaps the components for a vertical axis, and
 * `slotIn` makes the result a rectangle in the widget's space. `neededLength` and `arrange` use
 * the same helpers, so a layout that fits its content leaves room for just what is placed.
 */
#include "engine/ui/layout.hpp"

#include "engine/ui/widget.hpp"

namespace engine {
namespace {

// Layouts work in (along, across) coordinates that start at the top left corner.

Vec2 turned(Vec2 v, Axis axis) {
    // A swap undoes itself, so this converts in both directions.
    return axis == Axis::Horizontal ? v : Vec2{v.y, v.x};
}

Rect slotIn(Rect room, Axis axis, Vec2 start, Vec2 extent) {
    const Vec2 offset = turned(start, axis);
    const Vec2 size = turned(extent, axis);
    // Rectangles count y upward but a column fills downward: in a room 100 high from y 0, a child
    // 20 high that starts 10 down gets y 70.
    return {room.x + offset.x, room.max().y - offset.y - size.y, size.x, size.y};
}

float paddingAlong(Insets padding, Axis axis) {
    return turned({padding.left + padding.right, padding.top + padding.bottom}, axis).x;
}

/// 0 where the child leaves its length to the layout.
Vec2 wantedExtent(const Widget& child, Axis axis) {
    const Placement& placement = child.placement();
    const Vec2 size = placement.offsetMax - placement.offsetMin;
    // With differing anchors the offsets are only margins, so their difference says nothing about
    // the length.
    return turned({placement.anchorMin.x == placement.anchorMax.x ? size.x : 0,
                   placement.anchorMin.y == placement.anchorMax.y ? size.y : 0},
                  axis);
}

float lengthOf(int count, float each, float gap) {
    // Three cells of 10 with gaps of 2 take 3 * 12 - 2 = 34. Without the test, no cells would give
    // a length of -gap.
    return count == 0 ? 0 : static_cast<float>(count) * (each + gap) - gap;
}

}  // namespace

float Stack::neededLength(const std::vector<Widget*>& children, Vec2 /*size*/) const {
    float length = lengthOf(static_cast<int>(children.size()), 0, spacing);
    for (const Widget* child : children) length += wantedExtent(*child, axis).x;
    return length + paddingAlong(padding, axis);
}

void Stack::arrange(const std::vector<Widget*>& children, Rect rect) const {
    const Rect room = padding.shrink(rect);
    const float breadth = turned(room.size(), axis).y;
    // Flexible children count as 0 here, so this is what they share. It is negative if the
    // children are too long.
    const float spare = turned(rect.size(), axis).x - neededLength(children, rect.size());
    const auto flexible = std::ranges::count_if(
        children, [this](const Widget* child) { return wantedExtent(*child, axis).x <= 0; });

    // Flexible children use up the spare room, which leaves nothing to justify. Otherwise a spare
    // 40 with `Align::Center` starts the children at 20.
    float along = flexible > 0 ? 0 : spare * shareOf(justify);
    for (Widget* child : children) {
        Vec2 extent = wantedExtent(*child, axis);
        // The same test counted `flexible`, so it is at least 1 here.
        if (extent.x <= 0) extent.x = std::max(spare, 0.0F) / static_cast<float>(flexible);
        if (extent.y <= 0) extent.y = breadth;
        child->occupy(slotIn(room, axis, {along, (breadth - extent.y) * shareOf(align)}, extent));
        along += extent.x + spacing;
    }
}

int Grid::laneCount(Vec2 size) const {
    if (lanes > 0) return lanes;
    const Vec2 room = padding.shrink({0, 0, size.x, size.y}).size();
    // The last lane has no gap after it, hence the added spacing: a room of 100 with cells of 30
    // and gaps of 5 holds 105 / 35 = 3. The minimum of 1 matters because callers divide by the
    // result.
    return std::max(1, static_cast<int>(turned((room + spacing) / (cell + spacing), axis).y));
}

float Grid::neededLength(const std::vector<Widget*>& children, Vec2 size) const {
    const int across = laneCount(size);
    // Rounds up, so 7 children in 3 lanes take 3 lines.
    const int lines = (static_cast<int>(children.size()) + across - 1) / across;
    return lengthOf(lines, turned(cell, axis).x, turned(spacing, axis).x) +
           paddingAlong(padding, axis);
}

void Grid::arrange(const std::vector<Widget*>& children, Rect rect) const {
    const Rect room = padding.shrink(rect);
    const int across = laneCount(rect.size());
    const Vec2 extent = turned(cell, axis);
    const Vec2 gap = turned(spacing, axis);
    // Centres the full set of lanes, even if the children do not fill one line.
    const Vec2 first{0, (turned(room.size(), axis).y - lengthOf(across, extent.y, gap.y)) / 2};
    int index = 0;
    for (Widget* child : children) {
        const Vec2 place(index / across, index % across);
        child->occupy(slotIn(room, axis, first + place * (extent + gap), extent));
        ++index;
    }
}

}  // namespace engine
