// The kinds of spin, in the two orders in which the table's components number them.
#pragma once

namespace snooker {

enum class SPIN { nospin, leftspin, rightspin, topspin, bottomspin };

/// The aiming guide's order.
enum class GuideSpin { None, Top, Left, Right, Bottom };

constexpr GuideSpin toGuideSpin(SPIN spin) {
    switch (spin) {
        case SPIN::leftspin: return GuideSpin::Left;
        case SPIN::rightspin: return GuideSpin::Right;
        case SPIN::topspin: return GuideSpin::Top;
        case SPIN::bottomspin: return GuideSpin::Bottom;
        case SPIN::nospin: break;
    }
    return GuideSpin::None;
}

}  // namespace snooker
