// The physics world: steps the bodies and answers casts.
#pragma once

#include "engine/core/layers.hpp"
#include "engine/core/service.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"

#include <array>
#include <limits>
#include <memory>
#include <optional>

namespace engine {

class CastMemo;
class Solver;

class Physics : public Service<Physics> {
public:
    Physics();
    ~Physics();

    Vec3 gravity{0, -9.81F, 0};

    /// While false nothing moves or touches, and casts still find all where it is put.
    bool isSimulating = true;

    /// Moves the bodies by one step, then reports triggers and contacts.
    void step();

    /// Switches collisions and triggers between two layers, which may be the same one.
    void setLayersCollide(int a, int b, bool collide);
    [[nodiscard]] bool layersCollide(int a, int b) const { return !ignored_[a].has(b); }

    [[nodiscard]] CastMemo& castMemo() { return *castMemo_; }

private:
    std::array<LayerMask, kLayerCount> ignored_{};
    std::unique_ptr<Solver> solver_;
    std::unique_ptr<CastMemo> castMemo_;
};

inline Physics& physics() {
    return Physics::current();
}

struct Hit {
    Collider* collider;
    Vec3 point;  ///< On the collider's surface.
    Vec3 normal;
    float distance;  ///< How far the ray, or the sphere's centre, has come.

    [[nodiscard]] Object& object() const { return collider->object(); }
};

inline constexpr float kEndless = std::numeric_limits<float>::infinity();

// Casts find the nearest collider, triggers included, and pass over one that they start in. A ray's
// direction need not have length 1; a zero direction finds nothing.
std::optional<Hit> rayCast(Ray ray, float reach = kEndless, LayerMask layers = kDefaultCastLayers);
std::optional<Hit> sphereCast(Ray ray, float radius, float reach = kEndless,
                              LayerMask layers = kDefaultCastLayers);
std::optional<Hit> lineCast(Vec3 from, Vec3 to, LayerMask layers = kDefaultCastLayers);

}  // namespace engine
