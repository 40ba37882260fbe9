// Walks the canvases and draws what their widgets show.
#pragma once

namespace engine {

class DrawList;
class Fonts;

void paintWidgets(DrawList& list, Fonts& fonts);

}  // namespace engine
