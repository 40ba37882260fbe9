// The looks of the aiming guide: its lines, rings and ghost balls, and the lit D.
#pragma once

#include "engine/render/mesh_renderer.hpp"
#include "shared/game.hpp"

namespace snooker::art {

/// A thin stroke down the middle of a line 9 pixels wide, which fades to `endAlpha` along it.
Material guideStroke(Color color, float endAlpha = 1);
/// The colour in which the guide shows that object ball's path, so that it reads on any cloth.
Color guideColor(int ball);

/// A flat ring on the object's own level.
MeshRenderer& addRing(Object& object, float radius, Color color);
/// A ball of that colour that can be seen through; `offset` is from the object's origin.
MeshRenderer& addGhostBall(Object& object, Color color, Vec3 offset = kZero);
Material ghostMaterial(Color color);
/// Lights the half of a circle behind the object (its z <= 0), `drop` below it.
MeshRenderer& addDeeLight(Object& object, float radius, float drop);

}  // namespace snooker::art
