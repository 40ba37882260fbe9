// The pieces of a test bench: an empty table seen from above, and what is laid out on it.
#pragma once

#include "shared/game.hpp"
#include "table/ball_spots.hpp"

#include <array>
#include <functional>
#include <string>

namespace snooker {
struct DisplayParts;
}

namespace snooker::bench {

inline constexpr Color kGhost = colors::White.withAlpha(0.45F);
inline constexpr Color kMarker = Color::hex(0xFFD866);
/// Across the table, where the three exhibits of a scene stand.
inline constexpr std::array<float, 3> kLanes{8.5F, 0, -8.5F};
inline constexpr float kLaneStart = -14;

/// The place that lies `x` along and `z` across from the table's centre.
Vec3 spot(float x, float z, float height = kBallHeight);

struct Bench {
    Object& canvas;
    Object& eye;

    /// A line of text over a place on the table.
    void title(Vec3 place, std::string text) const;
    /// The same, quieter, and asked for anew in every frame.
    void readout(Vec3 place, std::function<std::string()> text) const;
    /// A lane's title, and a readout under it.
    void lane(int index, std::string name, std::function<std::string()> text) const;
    void onKey(std::string key, std::function<void()> action) const;
};

/// The room, the table with its cushions and pockets, and the camera.
Bench addBench(Scene& scene);
/// A bench with a title over each lane. Returns the canvas.
Object& addLanes(Scene& scene, std::array<const char*, 3> titles);
/// A bench that shows debug drawing, the log and a caption, and that R sets up anew.
Bench addDebugBench(Scene& scene, std::string_view caption);
/// The caption of a scene with the match's display. The hints under the table lie in its place, so
/// it gives way to them while they show.
void addMatchCaption(Scene& scene, const DisplayParts& display, std::string text);
/// A panel with the last lines of the log, which shows once there is one.
void addConsole(Object& canvas, std::size_t lineCount, float fromTop);

/// A ball whose object is not scaled, so that it can carry others. 0 is a cue ball, facing +x.
Object& addBall(Scene& scene, std::string name, int number, Vec3 place);
Object& addGhost(Scene& scene, std::string name, Color color = kGhost);
Object& addMark(Scene& scene, std::string name, Vec3 place, float radius = 0.3F);
/// A cue that points along the holder's forward axis, its tip `gap` behind the holder.
void addCue(Object& holder, float gap);
/// Slides a root object to and fro.
void slide(Object& object, Vec3 from, Vec3 to, float seconds);

}  // namespace snooker::bench
