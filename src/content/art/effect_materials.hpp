// The materials of the light volumes and the rendering samples.
#pragma once

#include "engine/render/material.hpp"
#include "shared/game.hpp"

namespace snooker::art {

/// `shape` is "BOX", "CONE" or "SPHERE". Blended by alpha it is fog, and added it is light.
Material volumeMaterial(const std::string& shape, Blend blend);
/// A repeating grey texture for a volume's density.
Texture wisps();

/// Glazed tiles with brass studs, plainly shaded, and with every map that an effect reads. It also
/// makes every "Surface FX/" shader known that needs no tessellation.
Material sampleMaterial();
/// To be laid over other materials; "_Wetness" is 0..1.
Material runningWater();

}  // namespace snooker::art
