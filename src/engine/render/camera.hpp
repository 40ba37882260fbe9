// A view of the world, along its object's forward axis.
#pragma once

#include "engine/core/layers.hpp"
#include "engine/core/listed.hpp"
#include "engine/core/math.hpp"

#include <string_view>

namespace engine {

/// Every running camera draws, in the order of `depth`; switch one with setEnabled. Screen points
/// are logical pixels from the bottom left.
class Camera : public Listed<Camera> {
public:
    static constexpr std::string_view kMainTag = "MainCamera";
    /// The first running camera whose object has the main tag, or null.
    static Camera* main();

    float fieldOfView = 60;  ///< Degrees from the bottom of the view to its top.
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height of the view.
    /// A view narrower than this (width / height) grows upward and downward, and so keeps all that
    /// it would show at this shape. 0: the height holds at any shape.
    float leastAspect = 0;
    float nearPlane = 0.3F;
    float farPlane = 1000;

    Rect viewport{0, 0, 1, 1};  ///< In fractions of the screen.
    int depth = 0;              ///< A higher one draws over a lower one.
    LayerMask layers = LayerMask::all();
    Color background = colors::Black;
    /// Off for a view that what it draws always covers, as a room does round a camera inside it:
    /// its samples are then not cleared to the background first, which saves a pass over them all.
    bool clearsBackground = true;
    /// Whether blended materials get the depth of the opaque ones, as `uSceneDepth`.
    bool depthTexture = false;

    /// From the near plane into the scene.
    [[nodiscard]] Ray screenPointToRay(Vec2 point) const;
    /// z is the distance in front of the camera, in both of these.
    [[nodiscard]] Vec3 worldToScreen(Vec3 point) const;
    [[nodiscard]] Vec3 screenToWorld(Vec3 point) const;
    /// The length of one logical pixel at that distance in front of the camera.
    [[nodiscard]] float unitsPerPixel(float distance) const;

    [[nodiscard]] Mat4 viewMatrix() const;
    [[nodiscard]] Mat4 projectionMatrix() const;

private:
    [[nodiscard]] Rect screenRect() const;
    /// Half the width and height of the view at that distance.
    [[nodiscard]] Vec2 halfViewAt(float distance) const;
};

}  // namespace engine
