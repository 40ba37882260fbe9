// What the files that build the table's display share.
#pragma once

#include "content/scenes/table/table_parts.hpp"
#include "content/widgets/page.hpp"
#include "rules/foul_judge.hpp"
#include "rules/frame_opener.hpp"
#include "rules/game_display.hpp"
#include "rules/match_flow.hpp"

#include <functional>

namespace snooker::display {

/// The canvas, and the components whose fields the pieces fill in.
struct Site {
    Object& canvas;
    const TableParts& table;
    GUIManager& gui;
    GameDefination& flow;
    FoulManager& judge;
    _GAMESTART_TRIGGER& opener;
    DisplayParts& parts;
    bool isPractice;
};

// The pieces, from back to front.
void addHintBackdrop(const Site& site);
void addScoreboard(const Site& site);
void addControls(const Site& site);
void addSpinPanel(const Site& site);
void addTrialHints(const Site& site);
void addOpening(const Site& site);
void addBanners(const Site& site);
void addResultPopups(const Site& site);
void addPausePopups(const Site& site);
void addAchievementPanel(const Site& site);

/// A round accent button at the right edge, `level` above the middle of the screen.
Button& mainButton(Object& parent, std::string label, Handlers onClick, float level);

/// A figure under its caption. Returns the figure, whose parent is the tile.
Text& statTile(Object& tiles, const std::string& name, std::string caption, std::string figure);
/// The scoreboard's figures again, along the top of a popup that dims it.
void addFinalScore(const GUIManager& gui, Object& body);

/// Keeps a widget in step with something else: calls `show` in every frame in which `owner` is
/// active, also while the game is paused.
void eachFrame(Object& owner, std::function<void()> show);

}  // namespace snooker::display
