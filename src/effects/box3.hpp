// An upright box with its eight corners.
#pragma once

#include "engine/render/mesh.hpp"
#include "shared/game.hpp"

#include <array>

namespace snooker {

class Box3 {
public:
    Vec3 center = kZero;
    Vec3 min = kZero;
    Vec3 max = kZero;
    std::array<Vec3, 8> verts{};

    [[nodiscard]] Vec3 Size() const { return max - min; }
    /// Also centres it on the origin.
    void SetSize(Vec3 size);

    Vec3& operator[](std::size_t index) { return verts.at(index); }
    Vec3 operator[](std::size_t index) const { return verts.at(index); }

    [[nodiscard]] std::string ToString() const;

    /// Corner 0 is the greatest, and 7, as any number outside 0..7, the least.
    static Vec3 GetVert(const Bounds& bounds, int i);
};

}  // namespace snooker
