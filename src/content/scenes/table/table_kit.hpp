// The pieces of the table's builder, in the order in which they are added.
#pragma once

#include "content/scenes/table/table_parts.hpp"
#include "engine/physics/collider.hpp"

#include <string>
#include <string_view>

namespace snooker::table {

/// The cloth's hold on the balls, the cushions, the pockets and the markers on them. Returns the
/// points at which the computer aims its pots.
std::vector<Ref<Object>> addBed(Scene& scene, TableParts& parts);
/// The cue ball with the computer opponent, the object balls, and the D.
void addBalls(Scene& scene, TableParts& parts, std::vector<Ref<Object>> pocketMarkers);
void addCue(Scene& scene, TableParts& parts);
void addSwerve(Scene& scene, TableParts& parts);
void addGuide(Scene& scene, TableParts& parts);
void addCameras(Scene& scene, TableParts& parts);
/// A ring where the target will stop, on those shots that barely move it.
void addRestMark(const TableParts& parts, const Slider& power);
void addSpinControl(const TableParts& parts, const DisplayParts& display);

/// A child with a tag and a layer.
Object& addMarked(Object& parent, std::string name, Vec3 position, std::string_view tag, int layer);

template <class Shape, class... Sizes>
Collider& addTrigger(Object& object, Sizes... sizes) {
    Collider& collider = object.add<Shape>(sizes...);
    collider.isTrigger = true;
    return collider;
}

}  // namespace snooker::table
