// One step of the physics. Spheres are swept, and impacts are resolved one at a time, each at its
// exact moment, so nothing passes through anything and a cut leaves along the line of centres.
#pragma once

#include "engine/physics/fixture_grid.hpp"
#include "engine/physics/mover.hpp"

#include <optional>
#include <vector>

namespace engine {

class Floor;
class Physics;

class Solver {
public:
    explicit Solver(const Physics& physics) : physics_(physics) {}

    void step();
    /// Makes the next step test every body afresh.
    void lookAgain() { listedVersion_ = 0; }

private:
    struct PairImpact {
        Mover* a;
        Mover* b;
        double delay;
    };
    struct FloorSeen {
        const Floor* floor = nullptr;
        std::uint32_t poseVersion = 0;
        Vec2 size{0};
        float grip = 0;
    };
    struct ContactEvent {
        Collider* first;  ///< Hears first.
        Collider* second;
        Vec3 point;
        Vec3 normal;  ///< Toward `first`.
        float closingSpeed;
    };
    struct TriggerEvent {
        Collider* first;
        Collider* second;
        void (Component::*callback)(Collider&);
    };

    // solver.cpp
    void listMovers();
    /// True if any of the scenery has changed.
    bool surveyFixtures();
    /// True if any floor has come, gone, moved or changed its size or grip since the step before.
    bool surveyFloors();
    void sortFixtures();
    void read(Mover& mover, bool sceneryChanged);
    [[nodiscard]] static bool staysAsleep(Mover& mover, bool sceneryChanged, bool floorsChanged);
    void applyForces(Mover& mover) const;
    static bool staysStill(const Mover& mover);
    static void write(Mover& mover);
    static void fallAsleep(Mover& mover);
    void report();

    // solver_impacts.cpp
    void separate(Mover& mover);
    [[nodiscard]] bool stops(const Fixture& fixture, const Mover& mover) const;
    void move();
    void lookAhead(Mover& mover, double now);
    std::optional<PairImpact> firstPairImpact(double within);
    void sortWays();
    void bounce(Mover& mover);
    void bounce(Mover& a, Mover& b);
    void noteContact(Mover& mover, Collider& other, Point normal, double closingSpeed);

    // solver_triggers.cpp
    void watchTriggers(Mover& mover);
    [[nodiscard]] std::vector<Ref<Collider>> findOverlaps(const Mover& mover) const;

    const Physics& physics_;
    std::uint64_t listedVersion_ = 0;
    std::vector<Mover> movers_;
    std::vector<Fixture> fixtures_;
    FixtureGrid nearFixtures_;
    FixtureGrid nearTriggers_;         ///< Those that a body which is not a trigger can enter.
    std::vector<Way> ways_;            ///< One for each mover.
    std::vector<std::size_t> alongX_;  ///< Indices of ways_, by where their ways begin along x.
    std::vector<float> startsX_;       ///< Where each of ways_ begins along x.
    std::vector<FloorSeen> floorsSeen_;
    std::vector<ContactEvent> contacts_;
    std::vector<TriggerEvent> triggers_;
};

}  // namespace engine
