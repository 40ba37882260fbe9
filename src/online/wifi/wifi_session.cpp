/*
 * Runs a match between two devices, from the greeting through the lobby to each frame and the
 * pause after it. Link events are read once a frame and go to hearGuest or hearHost, which act
 * only on messages that fit the current stage. Messages for the table are queued until it fetches
 * them through nextTableMessage. The host sends its terms and starts each frame, and the guest
 * follows. The stage is shared by nearly all the methods, so it has to be set before showLobby,
 * which reads it.
 */
#include "online/wifi/wifi_session.hpp"

#include "engine/ui/control.hpp"
#include "engine/ui/text.hpp"
#include "frontend/match_setup.hpp"
#include "online/wifi/link_messages.hpp"
#include "rules/match_state.hpp"
#include "shared/achievements.hpp"
#include "shared/scenes.hpp"

#include <limits>

namespace snooker {

using namespace wifi;

void WifiSession::onCreate() {
    Instance = this;
    ownSide_ = localNetwork().role() == LocalLink::Role::Guest ? kGuestSide : kHostSide;
    names_[ownSide_] = tidyName(store().get(keys::ProfileName));
    createMenu->setActive(isHost());
    if (isHost()) return;
    // The guest speaks first: the host sends its terms only in answer to this.
    send(Hello{names_[ownSide_]});
    awaitGreeting();
}

void WifiSession::onDestroy() {
    localNetwork().close();
    scratch_.reset();
}

void WifiSession::send(Message message) {
    localNetwork().send(write(std::move(message)));
}

void WifiSession::OnHostClick() {
    // The terms are read before storeTerms opens the scratch writes and stores them again for the
    // table.
    terms_ = {names_[kHostSide], store().get(keys::REDCOUNT), store().get(keys::CURRENT_FRAME),
              isOn(keys::CURRENT_CLOTH_TYPE)};
    localNetwork().host(kVersion, terms_.hostName);
    stage_ = Stage::Greeting;
    storeTerms();
    showLobby();
}

void WifiSession::awaitGreeting() {
    stage_ = Stage::Greeting;
    // A watch left from an earlier guest would otherwise run out early on the new one.
    stopRoutine(greetingWatch_);
    greetingWatch_ = after(LocalLink::kPatienceSeconds, [this] {
        greetingWatch_ = RoutineId::None;
        // The watch is not stopped when the greeting succeeds, so it may fire in the lobby or
        // during a frame and must then do nothing.
        if (stage_ != Stage::Greeting) return;
        if (isHost()) {
            localNetwork().dismissGuest();
        } else {
            fail(LinkFailure::NoAnswer);
        }
    });
}

void WifiSession::onFrame() {
    while (const std::optional<LinkEvent> event = localNetwork().nextEvent()) {
        if (event->kind == LinkEvent::Kind::Connected) {
            awaitGreeting();
        } else if (event->kind == LinkEvent::Kind::Failed) {
            fail(event->failure);
        } else if (std::optional<Message> message = read(event->packet)) {
            isHost() ? hearGuest(std::move(*message)) : hearHost(std::move(*message));
        }
    }
}

void WifiSession::hearGuest(Message message) {
    // A second Hello finds the stage at Lobby and is ignored, so a guest cannot change its name
    // once seated.
    if (const auto* hello = std::get_if<Hello>(&message); hello && stage_ == Stage::Greeting) {
        names_[kGuestSide] = tidyName(hello->name);
        send(terms_);
        stage_ = Stage::Lobby;
        showLobby();
    } else if (std::holds_alternative<Ready>(message) && stage_ == Stage::BetweenFrames) {
        isReady_[kGuestSide] = true;
        beginFrameIfReady();
    } else if (std::holds_alternative<Move>(message) && isPlaying()) {
        tableMessages_.push_back(std::move(message));
    }
}

void WifiSession::hearHost(Message message) {
    // On the guest, its own ready flag is set from its click on Continue until the next frame
    // begins. A NewFrame at another time, outside the lobby, starts nothing.
    const bool awaitsFrame = stage_ == Stage::Lobby || isReady_[kGuestSide];
    if (const auto* terms = std::get_if<Terms>(&message); terms && stage_ == Stage::Greeting) {
        terms_ = *terms;
        names_[kHostSide] = tidyName(terms->hostName);
        stage_ = Stage::Lobby;
        storeTerms();
        showLobby();
    } else if (const auto* frame = std::get_if<NewFrame>(&message); frame && awaitsFrame) {
        beginFrame(*frame);
    } else if (isPlaying()) {
        tableMessages_.push_back(std::move(message));
    }
}

std::optional<Message> WifiSession::nextTableMessage() {
    if (!isPlaying() || tableMessages_.empty()) return std::nullopt;
    std::optional<Message> message = std::move(tableMessages_.front());
    tableMessages_.pop_front();
    return message;
}

void WifiSession::fail(LinkFailure failure) {
    // A host whose match has not begun waits for another guest.
    if (localNetwork().role() == LocalLink::Role::Host && stage_ <= Stage::Lobby) {
        // The exchange frees the seat and tells whether it was taken. Only then is the reason
        // shown, and it is added after showLobby, which writes the note anew.
        const bool wasSeated = std::exchange(stage_, Stage::Greeting) == Stage::Lobby;
        showLobby();
        if (wasSeated) lobbyNote->text = fmt::format("{}\n{}", explain(failure), lobbyNote->text);
        return;
    }
    localNetwork().close();
    stage_ = Stage::Ended;
    // Halts scaled game time, so a frame in progress does not run on behind the popup.
    setTimeScale(0);
    endText->text = explain(failure);
    endPopup->setActive(true);
}

void WifiSession::storeTerms() {
    // Must come before the writes below, or they would reach the player's own settings.
    scratch_.emplace();
    storeStandardTable();
    storeMatchMode({.hotseat = true});
    storeDefaultMatchOptions(terms_.reds, false);
    store().set(keys::CURRENT_FRAME, terms_.frames);
    store().set(keys::CURRENT_CLOTH_TYPE, terms_.isClothRough);
    store().zero(keys::IsTrialMatch, keys::IsTimeOut);
    // With nothing left to earn, the table announces no achievement and uploads no break.
    store().set(keys::HIGHSCORE, std::numeric_limits<int>::max());
    for (int number = 1; number <= kAchievementCount; ++number) {
        store().set(keys::Ach[activeProfile()][number], 1);
    }
}

void WifiSession::showLobby() {
    const bool isFull = stage_ == Stage::Lobby;
    seatLabels[kHostSide]->text = names_[kHostSide];
    seatLabels[kGuestSide]->text = isFull ? names_[kGuestSide] : "Waiting…";
    startButton->object().setActive(isHost());
    startButton->interactable = isFull;
    if (!isHost()) {
        lobbyNote->text = "Waiting for the host to start the match.";
    } else if (isFull) {
        lobbyNote->text = "Both players are here.";
    } else if (localNetwork().role() == LocalLink::Role::Host) {
        lobbyNote->text = "On the other device choose Join, and pick this game or type " +
                          localNetwork().address();
    }
    lobbyMenu->setActive(true);
}

void WifiSession::OnPlayClick() {
    // The guest may have left since the button was drawn, and then the stage is back at Greeting.
    // An empty NewFrame starts the match at 0–0.
    if (stage_ == Stage::Lobby) beginFrame({});
}

void WifiSession::finishFrame(int winner) {
    ++framesWon_.at(winner);
    stage_ = Stage::BetweenFrames;
}

bool WifiSession::isMatchOver() const {
    // Integer division gives the majority: of 5 frames, 5 / 2 = 2, so 2–2 goes on and a third win
    // ends the match.
    return std::ranges::max(framesWon_) > terms_.frames / 2;
}

void WifiSession::OnContinueClick() {
    if (stage_ != Stage::BetweenFrames) return;
    // The guest sets its flag as well as sending Ready, since hearHost checks it before accepting
    // the next frame.
    isReady_[ownSide_] = true;
    isHost() ? beginFrameIfReady() : send(Ready{});
}

void WifiSession::beginFrameIfReady() {
    // Called after either player's answer, so it does not matter who is ready first.
    if (!isReady_[kHostSide] || !isReady_[kGuestSide]) return;
    beginFrame(isMatchOver() ? NewFrame{} : NewFrame{framesWon_});
}

// Both devices come through here, the host by its own decision and the guest on hearing NewFrame,
// so their scores and stored keys agree.
void WifiSession::beginFrame(const NewFrame& frame) {
    if (isHost()) send(frame);
    framesWon_ = frame.framesWon;
    store().set(keys::PLAYER_FRAME, framesWon_[kHostSide]);
    store().set(keys::AI_FRAME, framesWon_[kGuestSide]);
    store().set(keys::PLAYED_FRAME, framesWon_[kHostSide] + framesWon_[kGuestSide]);
    stage_ = Stage::Frame;
    isReady_ = {};
    // Steps count afresh in each frame, so a move left from the last one could match a step of the
    // new one. What arrives from here on is kept while the table loads.
    tableMessages_.clear();
    // Set before the load, so that releaseTable, called as the old table goes, spares the session.
    isTableDue_ = true;
    object().keepAcrossLoads();
    resumeInto(scenes::WifiTable);
}

void WifiSession::releaseTable() {
    if (!isTableDue_) object().destroy();
}

void WifiSession::OnLeaveClick() {
    localNetwork().close();
    // The session may have been kept across loads, so loading the menu would not remove it.
    object().destroy();
    resumeInto(scenes::MenuRoom);
}

}  // namespace snooker
