// The patterns of the cue-ball skins.
#pragma once

#include "shared/game.hpp"

namespace snooker::art::patterns {

/// The ink at a point of the unit sphere, whose face looks along +z with +y up: 0 is the ground, 1
/// the first colour and 2 the second. So is -1, for where the second borders on the ground. Edges
/// lie in between.
using Pattern = float (*)(Vec3);

float spots(Vec3 p);
float band(Vec3 p);
float hoops(Vec3 p);
float segments(Vec3 p);
float checks(Vec3 p);
float dots(Vec3 p);
float panels(Vec3 p);
float seam(Vec3 p);
float target(Vec3 p);
float star(Vec3 p);
float heart(Vec3 p);
float eye(Vec3 p);
float smile(Vec3 p);
float marble(Vec3 p);
float spiral(Vec3 p);
float chevrons(Vec3 p);
float waves(Vec3 p);
float quarters(Vec3 p);
float continents(Vec3 p);
float rosettes(Vec3 p);
float tartan(Vec3 p);
float flower(Vec3 p);
float grid(Vec3 p);
float crescent(Vec3 p);
float diamond(Vec3 p);
float rays(Vec3 p);

}  // namespace snooker::art::patterns
