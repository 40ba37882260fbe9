// Markers, one on each tile of a list, that keep the chosen tile bright and the others plain.
#pragma once

#include "frontend/shop/shelf.hpp"

namespace snooker {

/// Tints the Image of its object, and knows its tile by that object's name.
class ListMarker : public Component {
public:
    Ref<Object> mark;  ///< Shown on the chosen tile only; optional.

protected:
    explicit ListMarker(const Shelf& list, bool isForSale = true)
        : shelf_(list), isForSale_(isForSale) {}

private:
    void onFrame() override;

    Shelf shelf_;
    bool isForSale_;
};

struct DisableCueFlag : ListMarker {
    DisableCueFlag() : ListMarker(Shelf::flagCues()) {}
};
struct DisableCueBallFlag : ListMarker {
    DisableCueBallFlag() : ListMarker(Shelf::cueBalls()) {}
};
struct DisableFunCue : ListMarker {
    DisableFunCue() : ListMarker(Shelf::funCues()) {}
};
struct DisableRoomFlag : ListMarker {
    DisableRoomFlag() : ListMarker(Shelf::rooms()) {}
};
/// For the countries of the profile menu, which nobody owns.
struct DisableFlag : ListMarker {
    DisableFlag() : ListMarker({{IntKey("")}, keys::CurrentCountry, "Flag"}, false) {}
};

}  // namespace snooker
