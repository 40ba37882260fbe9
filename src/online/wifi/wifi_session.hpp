// A Wi-Fi match from its lobby to its end. It lives on while the table is loaded for each frame.
#pragma once

#include "engine/platform/network_players.hpp"
#include "engine/platform/store.hpp"
#include "online/wifi/protocol.hpp"
#include "shared/game.hpp"

#include <deque>

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace snooker {

/// The object of one device's player.
class PlayerController : public NetworkedComponent {
public:
    bool onSerialize(Packet& /*state*/) override { return false; }
    void onDeserialize(const Packet& /*state*/) override {}

private:
    void onFrame() override { object().tag = isLocalPlayer() ? "ME" : "OPPONENT"; }
};

/// It is the guest if the device has joined a game, and else the host. The match is played as a
/// hotseat match on scratch writes, so it leaves nothing in the store.
class WifiSession : public Component {
public:
    static inline RunStatic<Ref<WifiSession>> Instance;

    // The panels, which go with the first frame's load.
    Ref<Object> createMenu;
    Ref<Object> lobbyMenu;
    std::array<Ref<Text>, 2> seatLabels;
    Ref<Text> lobbyNote;
    Ref<Button> startButton;

    // The popup that says why the match cannot go on.
    Ref<Object> endPopup;
    Ref<Text> endText;

    [[nodiscard]] int ownSide() const { return ownSide_; }
    [[nodiscard]] const std::string& nameOf(int side) const { return names_.at(side); }
    [[nodiscard]] bool isPlaying() const { return stage_ == Stage::Frame; }

    /// It has asked for a frame's table, which has yet to be built.
    [[nodiscard]] bool isTableDue() const { return isTableDue_; }
    void takeTable() { isTableDue_ = false; }
    /// The table is going. Unless that is for the next frame's, the session goes with it.
    void releaseTable();

    static void send(wifi::Message message);
    /// The peer's next message for the table.
    std::optional<wifi::Message> nextTableMessage();
    /// The table reports the end of its frame.
    void finishFrame(int winner);
    [[nodiscard]] const std::array<int, 2>& framesWon() const { return framesWon_; }
    [[nodiscard]] bool isMatchOver() const;

    /// Opens the game to a guest, on the stored terms.
    void OnHostClick();
    void OnPlayClick();
    /// After a frame. The next begins when both players have asked; after the last, a new match.
    void OnContinueClick();
    void OnLeaveClick();

private:
    enum class Stage { Options, Greeting, Lobby, Frame, BetweenFrames, Ended };

    void onCreate() override;
    void onDestroy() override;
    void onFrame() override;

    [[nodiscard]] bool isHost() const { return ownSide_ == wifi::kHostSide; }
    void awaitGreeting();
    void hearGuest(wifi::Message message);
    void hearHost(wifi::Message message);
    void fail(LinkFailure failure);
    void storeTerms();
    void showLobby();
    void beginFrameIfReady();
    void beginFrame(const wifi::NewFrame& frame);

    int ownSide_ = wifi::kHostSide;
    Stage stage_ = Stage::Options;
    bool isTableDue_ = false;
    std::array<std::string, 2> names_;
    wifi::Terms terms_;
    std::array<int, 2> framesWon_{};
    std::array<bool, 2> isReady_{};
    std::deque<wifi::Message> tableMessages_;
    RoutineId greetingWatch_ = RoutineId::None;
    std::optional<ScratchWrites> scratch_;
};

}  // namespace snooker
