/*
 * Switches between the panels of the Wi-Fi menu, and lists and joins the games of other devices.
 * While the link is searching, each frame refreshes the list; after a join has been asked for, the
 * first link event settles it. A connection loads the match scene, and a failure is explained in
 * the popup, whose button starts the search again. The link outlives this scene when a join
 * succeeds, as the session there goes on reading from it.
 */
#include "online/wifi/wifi_menu.hpp"

#include "engine/ui/input_field.hpp"
#include "online/wifi/link_messages.hpp"
#include "online/wifi/protocol.hpp"

namespace snooker {
namespace {

constexpr float kSecondsUntilNoneFound = 3;

std::string detailOf(const FoundGame& game) {
    if (game.version != wifi::kVersion) return "Another version of the game";
    return game.isFull ? "Full" : "Waiting for a player at " + game.address;
}

}  // namespace

void MenuManager::onCreateClick() {
    store().set(keys::HostCheck, 1);
    loadScene(scenes::WifiMP);
}

void MenuManager::onJoinClick() {
    SearchMenu->setActive(true);
    StartMenu->setActive(false);
}

void MenuManager::OnBackClick() {
    if (StartMenu->isActive()) return leaveTo(scenes::QuickPlayMenu);
    click();
    SearchMenu->setActive(false);
    StartMenu->setActive(true);
}

void GameSearch::search() {
    localNetwork().search();
    searchSeconds_ = 0;
}

void GameSearch::onDisable() {
    // After a join, loading the next scene disables this object too, and closing the link then
    // would cut off the host just reached.
    if (!hasJoined_) localNetwork().close();
}

void GameSearch::onFrame() {
    if (localNetwork().role() == LocalLink::Role::Searcher) return showGames();
    // What follows the first event is the session's to read.
    const std::optional<LinkEvent> event = localNetwork().nextEvent();
    if (!event) return;
    hasJoined_ = event->kind == LinkEvent::Kind::Connected;
    if (hasJoined_) {
        loadScene(scenes::WifiMP);
    } else {
        isPortSettingBad_ = event->failure == LinkFailure::BadPortSetting;
        popupText->text = wifi::explain(event->failure);
        popup->setActive(true);
    }
}

void GameSearch::showGames() {
    searchSeconds_ += deltaTime();
    std::vector<FoundGame> games = localNetwork().foundGames();
    status->object().setActive(games.empty());
    status->text = searchSeconds_ < kSecondsUntilNoneFound
                       ? "Looking for games…"
                       : "No game found yet.\nCreate one on the other device, on the same network.";
    // Rebuilding the rows each frame would replace the buttons while the player is pressing one.
    if (games == shown_) return;
    shown_ = std::move(games);
    rows->destroyChildren();
    for (const FoundGame& game : shown_) {
        addRow(wifi::tidyName(game.name), detailOf(game), game.address);
    }
}

void GameSearch::OnGameClick(std::string hostAddress) {
    localNetwork().join(hostAddress, wifi::kVersion);
    popupText->text = "Joining the game…";
    popup->setActive(true);
}

void GameSearch::OnAddressClick() {
    std::string typed = address->text;
    std::erase(typed, ' ');
    OnGameClick(std::move(typed));
}

void GameSearch::OnOkClick() {
    popup->setActive(false);
    // The flag follows the latest failure, so after a failure of another kind the search starts
    // again.
    if (!isPortSettingBad_) search();
}

}  // namespace snooker
