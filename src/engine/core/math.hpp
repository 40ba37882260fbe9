// Vectors, rotations and colours. Space is left-handed: +x right, +y up, +z forward. Angles are
// degrees.
#pragma once

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979F;
inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// A colour as it is written in a style sheet: sRGB, 0..1, alpha not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) {
            return static_cast<float>((rgb >> shift) & 255U) / 255;
        };
        return {channel(16), channel(8), channel(0), alpha};
    }
    [[nodiscard]] constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color White{1, 1, 1};
inline constexpr Color Black{0, 0, 0};
inline constexpr Color Grey{0.5F, 0.5F, 0.5F};
inline constexpr Color Red{1, 0, 0};
inline constexpr Color Green{0, 1, 0};
inline constexpr Color Blue{0, 0, 1};
inline constexpr Color Yellow{1, 0.92F, 0.016F};
inline constexpr Color Cyan{0, 1, 1};
inline constexpr Color Magenta{1, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
}  // namespace colors

/// An upright rectangle by its lower left corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    [[nodiscard]] constexpr Vec2 min() const { return {x, y}; }
    [[nodiscard]] constexpr Vec2 max() const { return {x + width, y + height}; }
    [[nodiscard]] constexpr Vec2 size() const { return {width, height}; }
    [[nodiscard]] constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] constexpr bool contains(Vec2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin = kZero;
    Vec3 direction = kForward;  ///< Of length 1 where the engine hands a ray out.

    [[nodiscard]] Vec3 at(float distance) const { return origin + direction * distance; }
};

constexpr float toRadians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float toDegrees(float radians) {
    return radians * (180 / kPi);
}
constexpr float clamp01(float value) {
    return std::clamp(value, 0.0F, 1.0F);
}

inline bool isFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
inline bool isFinite(Quat q) {
    return std::isfinite(q.w) && isFinite(Vec3{q.x, q.y, q.z});
}

inline float squaredLength(Vec3 v) {
    return glm::dot(v, v);
}
constexpr Vec3 atHeight(Vec3 v, float y) {
    return {v.x, y, v.z};
}

/// The direction of `v`, or zero when it is too short to have one.
inline Vec3 normalized(Vec3 v) {
    const float length = glm::length(v);
    return length < 1e-5F ? kZero : v / length;
}

// Interpolation clamps its fraction to 0..1.
constexpr float lerp(float from, float to, float t) {
    return from + (to - from) * clamp01(t);
}
inline Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * clamp01(t);
}
inline Vec3 lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * clamp01(t);
}
Color lerp(Color from, Color to, float t);
Quat slerp(Quat from, Quat to, float t);

float moveTowards(float from, float to, float maxStep);
Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep);

/// `degrees` brought into 0..360.
float wrapAngle(float degrees);
/// The unsigned angle between two directions, 0..180; 0 when either is zero.
float angleBetween(Vec3 a, Vec3 b);

/// Turns about z, then x, then y.
Quat fromEuler(Vec3 degrees);
/// The inverse of fromEuler, each angle in 0..360.
Vec3 toEuler(Quat rotation);
Quat angleAxis(float degrees, Vec3 axis);
/// The rotation whose forward axis is `forward`; none when that is zero.
Quat lookRotation(Vec3 forward, Vec3 up = kUp);

}  // namespace engine
