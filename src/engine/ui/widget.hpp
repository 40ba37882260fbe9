// Widgets: scene objects with a rectangle on the screen, under a canvas.
#pragma once

#include "engine/core/listed.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/placement.hpp"

#include <string>
#include <vector>

namespace engine {

/// The rectangle of an object; Text, Image and the controls on the same object fill it.
///
/// The object stands at the widget's pivot, so its position() is in logical screen pixels. The game
/// may move, scale and turn (about z) the object as it likes: layout only ever shifts it by as much
/// as its place has shifted. Children are drawn in their order, over their parent.
class Widget : public Component {
public:
    /// Multiplies the opacity of all from here down. At 0 nothing there is shown or touched.
    float opacity = 1;
    /// Keeps touches from what lies under it. Controls always do.
    bool blocksTouches = false;
    /// Cuts all below it off at its edges.
    bool clipsChildren = false;
    /// Keeps its own placement in a parent that has a Layout.
    bool ignoresLayout = false;

    [[nodiscard]] const Placement& placement() const { return placement_; }
    void place(const Placement& placement);

    [[nodiscard]] Vec2 size() const { return size_; }
    /// In the space of its own object.
    [[nodiscard]] Rect localRect() const;
    /// The upright box around it, in logical screen pixels.
    [[nodiscard]] Rect screenRect() const;
    /// A point of the screen in the space of its own object.
    [[nodiscard]] Vec2 toLocal(Vec2 screenPoint) const;

    /// For layouts: puts it on that rectangle of its parent's space.
    void occupy(Rect slot);
    /// For the Ui: runs its Layout again.
    void rearrange();

private:
    /// Takes its slot, or as much as its content needs. True if its local rectangle changed.
    bool takeSlot();
    void placeChildren();
    [[nodiscard]] std::vector<Widget*> laidOutChildren() const;

    Rect slot_;
    Vec2 pivot_{0, 0};  ///< The placement's, as of the last layout.
    Placement placement_;
    Vec2 size_{0, 0};
    Vec2 home_{0, 0};  ///< The share of the local position that layout has given.
};

/// Makes a child object with a Widget.
Widget& addWidget(Object& parent, std::string name, const Placement& placement = {});

/// The root of a tree of widgets; it covers the screen. Canvases lie in the order of `depth`, and
/// within one depth the later one lies on top, as a scene that was loaded additively should.
class Canvas : public Listed<Canvas> {
public:
    int depth = 0;
    /// No touch reaches a canvas under this one.
    bool isModal = false;
    /// Its controls take no touches, though they still block them and look as ever.
    bool isDeaf = false;
};

/// Makes an object with a Canvas and a Widget.
Canvas& addCanvas(Scene& scene, std::string name, int depth = 0);
Canvas& addCanvas(Object& parent, std::string name, int depth = 0);

}  // namespace engine
