// A floor within four walls, and balls to put on it: the physics without the game.
#pragma once

#include "engine/core/world.hpp"
#include "engine/physics/floor.hpp"
#include "engine/physics/physics.hpp"

namespace engine::test {

// Builds a small physics scene of a floor, four bouncy walls and any balls a test adds, and moves
// it on by whole steps. The members are initialised before the constructor body, in the order they
// are declared: the scene comes from the world and the floor from the scene, so that order must
// stay.
struct PhysicsBox {
    static constexpr float kRadius = 0.45F;
    static constexpr Vec2 kHalfSize{27.8F, 13.9F};

    PhysicsBox() {
        floor.size = kHalfSize * 2.0F;
        for (const float side : {-1.0F, 1.0F}) {
            constexpr float kThin = 0.02F;
            // Shifted out by half the thickness, so the inner face lies exactly at kHalfSize:
            // centre 27.81, face 27.8.
            addWall({side * (kHalfSize.x + kThin / 2), 0, 0}, {kThin, 10, 100});
            addWall({0, 0, side * (kHalfSize.y + kThin / 2)}, {100, 10, kThin});
        }
    }

    Collider& addWall(Vec3 center, Vec3 size) {
        auto& wall = scene.add("wall", center).add<BoxCollider>(size);
        wall.bounciness = 0.75F;
        return wall;
    }

    Body& addBall(float x, float z, Vec3 velocity = kZero) {
        Object& ball = scene.add("ball", {x, kRadius, z});
        ball.setLocalScale(2);
        // The object's scale of 2 doubles this radius back to kRadius.
        ball.add<SphereCollider>(kRadius / 2).bounciness = 0.95F;
        auto& body = ball.add<Body>();
        body.setVelocity(velocity);
        return body;
    }

    /// A triangle of touching balls with its apex at `apexX`.
    void addRack(float apexX, int rows) {
        for (int row = 0; row < rows; ++row) {
            for (int i = 0; i <= row; ++i) {
                // Rows lie 0.78 apart and neighbours in a row 0.9, so touching balls are one
                // diameter apart both ways.
                addBall(apexX + row * std::sqrt(3.0F) * kRadius, (2 * i - row) * kRadius);
            }
        }
    }

    void step(int steps = 1) {
        for (int i = 0; i < steps; ++i) physics.step();
    }

    Physics physics;
    World world;
    Scene& scene = world.build("Box", [](Scene&) {});
    Floor& floor = scene.add("floor").add<Floor>();
};

}  // namespace engine::test
