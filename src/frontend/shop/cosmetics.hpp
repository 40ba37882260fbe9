// Dress the table's cue and cue ball in what was chosen in the shops.
#pragma once

#include "engine/render/texture.hpp"
#include "frontend/shop/shelf.hpp"

#include <vector>

namespace snooker {

/// Goes on the object that has the model's Visual.
class Cosmetic : public Component {
public:
    std::vector<Texture> CueText;  ///< Item n at n - 1.

    void CueSwitch(Texture texture);

protected:
    /// A choice that `textures` does not hold leaves the model as it is.
    void wear(const Shelf& shelf, const std::vector<Texture>& textures);
};

class CueTexture : public Cosmetic {
public:
    std::vector<Texture> FunCueText;

    void onStart() override;
};

class CueBallTexture : public Cosmetic {
public:
    void onStart() override { wear(Shelf::cueBalls(), CueText); }
};

}  // namespace snooker
