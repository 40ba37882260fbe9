// The lights that lit materials are drawn under.
#pragma once

#include "engine/core/listed.hpp"
#include "engine/core/math.hpp"

namespace engine {

/// The first kMostLights directional and point lights count, and every ambient one. A scene with
/// no light at all gets plain daylight.
class Light : public Listed<Light> {
public:
    static constexpr int kMostLights = 3;

    enum class Kind {
        Directional,  ///< Shines along its object's forward axis.
        Point,
        Ambient,
    };

    explicit Light(Kind lightKind = Kind::Directional, Color lightColor = colors::White,
                   float lightIntensity = 1)
        : kind(lightKind), color(lightColor), intensity(lightIntensity) {}

    Kind kind;
    Color color;
    float intensity;
    float range = 10;  ///< Where a point light has fallen to half.
};

}  // namespace engine
