/*
 * Reads the chosen item from a shelf and puts texture item - 1 on the model; 0 and numbers past
 * the list change nothing.
 */
#include "frontend/shop/cosmetics.hpp"

#include "engine/render/mesh_renderer.hpp"

namespace snooker {

void Cosmetic::CueSwitch(Texture texture) {
    object().get<Visual>().ownMaterial().setMainTexture(std::move(texture));
}

void Cosmetic::wear(const Shelf& shelf, const std::vector<Texture>& textures) {
    const int item = store().get(shelf.chosen);
    if (item >= 1 && item <= std::ssize(textures)) CueSwitch(textures[item - 1]);
}

void CueTexture::onStart() {
    // Both 0 and 1 dress the cue from the flag cues, 2 from the fun cues.
    if (store().get(keys::CueTexSelection) > FlagCueList) {
        wear(Shelf::funCues(), FunCueText);
    } else {
        wear(Shelf::flagCues(), CueText);
    }
}

}  // namespace snooker
