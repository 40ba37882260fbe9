// Operations on several materials at once.
#pragma once

#include "engine/render/material.hpp"
#include "shared/game.hpp"

#include <span>

namespace snooker::SurfaceFX::MaterialUtils {

// Sets one texture under the same property name on each material of the span in turn; an empty
// span does nothing.
inline void SetTextureOnMaterials(std::span<Material> materials, std::string_view propertyName,
                                  const Texture& texture) {
    for (Material& material : materials) material.set(propertyName, texture);
}

}  // namespace snooker::SurfaceFX::MaterialUtils
