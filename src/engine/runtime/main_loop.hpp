// Runs a game in a window at the pace of the wall clock.
#pragma once

namespace engine {

class Display;
class Engine;

/// Returns when the window is closed or the game quits. It runs 60 frames a second on any display:
/// a slow one drops pictures, not frames.
void runInWindow(Engine& engine, Display& display);

}  // namespace engine
