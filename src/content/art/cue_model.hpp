// The cue as it is seen.
#pragma once

#include "engine/render/mesh_renderer.hpp"
#include "shared/game.hpp"

namespace snooker::art {

inline constexpr float kCueLength = 22;
inline constexpr float kCueWrapStart = kCueLength * 0.6F;
inline constexpr float kCueTipRadius = 0.095F;
inline constexpr float kCueButtRadius = 0.28F;

/// The wrap of the club's own cue.
Texture splicedButt();
/// Its colour at that uv.
Color spliceAt(Vec2 uv);

/// Gives the object a cue with its tip at the origin and its butt toward +x, and a shadow on the
/// bed that shows while the returned renderer does.
///
/// The main texture is the wrap, on the last two fifths of the cue. It is about 8:1: u runs from
/// the shaft to the butt's end, and v once round, with 0.5 on top. The ash shows where it is clear.
MeshRenderer& dressCue(Object& stick);

}  // namespace snooker::art
