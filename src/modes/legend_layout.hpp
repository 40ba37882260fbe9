// Where the balls lie in the staged frame of each legend scenario.
#pragma once

#include "shared/game.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace snooker {

inline constexpr std::string_view kLegendLayoutAsset = "legend_layouts.xml";

/// The object balls by their numbers, and then the cue ball.
inline constexpr int kLayoutBallCount = 22;

/// Each ball's (x, z) in the world, or nothing for a ball that is off the table. It is short of
/// kLayoutBallCount if an entry is missing or unreadable: it ends before that one.
using LegendLayout = std::vector<std::optional<Vec2>>;

/// The layout of scenario 1, 2 or 3. Empty if the text is not XML, has no such level, or has an
/// entry twice in any level.
LegendLayout readLegendLayout(std::string_view xml, int level);

/// Lays the staged frame out.
class LevelManager : public Component {
public:
    std::string GameAsset;  ///< The XML text.
    std::vector<Ref<Object>> Balls;
    /// The game's own start spots the colours and keeps the cue ball in the D, so it comes first.
    std::function<bool()> hasGameStarted;

    void onStart() override;

private:
    Routine BallPlace();
    void GetLevel();
    void AssignPositions(const LegendLayout& layout);
};

}  // namespace snooker
