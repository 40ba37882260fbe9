// The spin of a cylinder that is seen from the side.
#pragma once

#include "engine/ui/image.hpp"
#include "shared/game.hpp"

#include <vector>

namespace snooker {

/// Turns the cylinder's flutes for as long as it shows its rolling picture.
class TurningFlutes : public Component {
public:
    /// So many flutes cover the half that faces the player.
    static constexpr int kShown = 4;

    Ref<Image> cylinder;
    Texture rolling;
    std::vector<Ref<Object>> flutes;

private:
    void onFrame() override;
    void turn();

    float angle_ = 0;  ///< Degrees past a notch.
    float speed_ = 0;
};

}  // namespace snooker
