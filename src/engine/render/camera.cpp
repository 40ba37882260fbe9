/*
 * Converts between the world, the screen's logical pixels and clip space. Almost all of it rests
 * on halfViewAt, which says how much of the world fits the viewport at a distance, so picking,
 * placing and projecting agree with each other.
 */
#include "engine/render/camera.hpp"

#include "engine/core/object.hpp"
#include "engine/core/screen.hpp"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace engine {

Camera* Camera::main() {
    for (Camera* camera : all()) {
        if (camera->object().tag == kMainTag) return camera;
    }
    return nullptr;
}

Rect Camera::screenRect() const {
    const Vec2 size = screen().size();
    return {viewport.x * size.x, viewport.y * size.y, viewport.width * size.x,
            viewport.height * size.y};
}

// An orthographic view is the same at any distance. With a `leastAspect` of 1.5 and a viewport of
// aspect 0.75 the height doubles, and the width is again 1.5 times the framed height.
Vec2 Camera::halfViewAt(float distance) const {
    const Rect rect = screenRect();
    const float aspect = rect.width / rect.height;
    const float framed =
        orthographic ? orthographicSize : std::tan(toRadians(fieldOfView) / 2) * distance;
    const float height = framed * std::max(1.0F, leastAspect / aspect);
    return {height * aspect, height};
}

Ray Camera::screenPointToRay(Vec2 point) const {
    const Vec3 origin = screenToWorld({point, nearPlane});
    // In perspective the view grows in proportion to distance, so any positive distance in place
    // of 100 would give the same direction.
    return {origin, orthographic ? object().forward()
                                 : normalized(screenToWorld({point, 100}) - object().position())};
}

// The inverse of screenToWorld. A point behind the camera has a negative z and, in perspective,
// comes out mirrored about the centre, so look at z before using the place.
Vec3 Camera::worldToScreen(Vec3 point) const {
    const Vec3 local = glm::inverse(object().rotation()) * (point - object().position());
    // The perspective view has no extent at the eye's own depth, and the division below would be
    // by zero.
    if (!orthographic && local.z == 0) return kZero;
    const Rect rect = screenRect();
    return {rect.center() + Vec2(local) / halfViewAt(local.z) * rect.size() / 2.0F, local.z};
}

Vec3 Camera::screenToWorld(Vec3 point) const {
    const Rect rect = screenRect();
    const Vec2 across = (Vec2(point) - rect.center()) / rect.size() * 2.0F * halfViewAt(point.z);
    return object().position() + object().rotation() * Vec3(across, point.z);
}

// An orthographic half height of 5 on a viewport 1000 pixels high gives 0.01.
float Camera::unitsPerPixel(float distance) const {
    return 2 * halfViewAt(distance).y / screenRect().height;
}

Mat4 Camera::viewMatrix() const {
    // Moves the eye to the origin first, then undoes its rotation, leaving z pointing forward as
    // the left-handed projections below expect.
    return glm::translate(glm::mat4_cast(glm::inverse(object().rotation())), -object().position());
}

Mat4 Camera::projectionMatrix() const {
    const Vec2 half = halfViewAt(nearPlane);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

}  // namespace engine
