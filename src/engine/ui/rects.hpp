// Arithmetic on upright rectangles.
#pragma once

#include "engine/core/math.hpp"

#include <glm/common.hpp>

namespace engine {

/// Empty if `high` is not above and right of `low`.
inline Rect rectBetween(Vec2 low, Vec2 high) {
    const Vec2 size = glm::max(high - low, Vec2(0));
    return {low.x, low.y, size.x, size.y};
}

inline Rect intersection(Rect a, Rect b) {
    return rectBetween(glm::max(a.min(), b.min()), glm::min(a.max(), b.max()));
}

inline bool isEmpty(Rect rect) {
    return !(rect.width > 0 && rect.height > 0);
}

/// The box round both; an empty one adds nothing.
inline Rect united(Rect a, Rect b) {
    if (isEmpty(a)) return b;
    if (isEmpty(b)) return a;
    return rectBetween(glm::min(a.min(), b.min()), glm::max(a.max(), b.max()));
}

inline Rect grown(Rect rect, float by) {
    return rectBetween(rect.min() - by, rect.max() + by);
}
inline bool overlap(Rect a, Rect b) {
    return !isEmpty(intersection(a, b));
}

/// The box around the corners of `rect` once `map` has moved them.
template <class Map>
Rect boxAround(Rect rect, Map map) {
    const Vec2 a = map(rect.min());
    const Vec2 b = map(rect.max());
    const Vec2 c = map(Vec2{rect.x, rect.max().y});
    const Vec2 d = map(Vec2{rect.max().x, rect.y});
    return rectBetween(glm::min(glm::min(a, b), glm::min(c, d)),
                       glm::max(glm::max(a, b), glm::max(c, d)));
}

}  // namespace engine
