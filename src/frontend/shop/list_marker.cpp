/*
 * Compares its object's name with the chosen item's tile name every frame, and tints the tile to
 * match.
 */
#include "frontend/shop/list_marker.hpp"

#include "engine/ui/image.hpp"

namespace snooker {

void ListMarker::onFrame() {
    const int index = store().get(shelf_.chosen);
    if (isForSale_ && !isOn(shelf_.owned[index])) return;

    Object& tile = object();
    const bool isChosen = index != 0 && tile.name == shelf_.tileName(index);
    tile.get<Image>().color = isChosen || index == 0 ? colors::White : colors::Grey;
    // The chosen tile keeps its scale, because the shop has enlarged it.
    if (!isChosen && tile.localScale() != Vec3(1)) tile.setLocalScale(1);
    if (mark) mark->setActive(isChosen);
}

}  // namespace snooker
