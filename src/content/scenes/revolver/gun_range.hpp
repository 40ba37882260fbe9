// What the scenes of both revolver modes are made of.
#pragma once

#include "content/scenes/revolver/saloon.hpp"
#include "sidegames/revolver_mode.hpp"

namespace snooker::saloon {

/// The buttons of a mode that differ only in whose handlers they call.
struct GunHandlers {
    Handler spin;
    Handler pull;
    Handler latch;  ///< Closes or opens the cylinder.
    Handler charm;
    std::function<Handler(int)> load;    ///< For an empty chamber, numbered from 1.
    std::function<Handler(int)> unload;  ///< For a loaded one; may be empty.
};

// Where things lie on the screen, for the tutorial's pointers.
inline constexpr Vec2 kCylinderCenter{-19, 102};    ///< From the middle.
inline constexpr Vec2 kTriggerCenter{-52, -28};     ///< From the middle.
inline constexpr Vec2 kTopChamberCenter{270, -28};  ///< From the middle.
inline constexpr Vec2 kLatchOffset{32, 44};         ///< From the bottom right corner.

/// The three guns, the open cylinder and the flash.
void addGuns(Object& parent, RevolverMode& mode, const GunHandlers& handlers);

struct Supply {
    Object& button;  ///< With the animation "FreeSpinScal".
    Text& count;
};
/// A round button in the column along the right edge; slot 0 is the lowest.
Supply addSupply(Object& parent, std::string caption, Handlers onClick, int slot);
/// The bullet button, which it returns, and the lucky charm.
Object& addSupplies(Object& parent, RevolverMode& mode, const GunHandlers& handlers);

/// What lies over all else: the alert, the flash's backdrop and the pause panel. Also the torch
/// and the sounds.
void addOverlays(Object& root, RevolverMode& mode);

}  // namespace snooker::saloon
