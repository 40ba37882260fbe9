// The tags and object names by which the table's components know what they have met.
#pragma once

#include <string_view>

namespace snooker::tags {

inline constexpr std::string_view kBall = "ball";
inline constexpr std::string_view kCueBall = "cueball";
inline constexpr std::string_view kCushion = "cushion";
inline constexpr std::string_view kDee = "D";
inline constexpr std::string_view kBreakMarker = "tempos";

inline constexpr std::string_view kPocket = "Pockets";  ///< Takes a ball down.
inline constexpr std::string_view kPocketMarker = "AIPocketMarker";
inline constexpr std::string_view kPocketNumber = "PCM";
inline constexpr std::string_view kForcePocket = "forcepocket";  ///< Drives a ball on its way.
inline constexpr std::string_view kDownForce = "downforce";
inline constexpr std::string_view kClampDown = "clampdown";  ///< Stops a ball dead.
// A ball that reaches one of these has left the table for good.
inline constexpr std::string_view kBottom = "Bottom";
inline constexpr std::string_view kGround = "ground";

// A touch on one of these does not aim.
inline constexpr std::string_view kSlider = "slider";
inline constexpr std::string_view kTouchGuard = "touchprevent";
inline constexpr std::string_view kUiGuard = "UIPrevent";

// The five zones of the cue ball's face.
inline constexpr std::string_view kCenterSpin = "CenterSpin";
inline constexpr std::string_view kLeftSpin = "LeftSpin";
inline constexpr std::string_view kRightSpin = "RightSpin";
inline constexpr std::string_view kTopSpin = "TopSpin";
inline constexpr std::string_view kBottomSpin = "BottomSpin";

}  // namespace snooker::tags

namespace snooker::names {

inline constexpr std::string_view kPotSensor = "abyss";
inline constexpr std::string_view kOuterWall = "Wall6";
inline constexpr std::string_view kCueBallSpot = "_WhitePos";
inline constexpr std::string_view kCuePivot = "Cue";
inline constexpr std::string_view kGuide = "DirectionLine";
inline constexpr std::string_view kSpinCurve = "Vector spincurv";
inline constexpr std::string_view kSwerveCurve = "Vector SWCURV";

}  // namespace snooker::names
