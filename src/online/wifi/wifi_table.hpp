// One frame of a Wi-Fi match. Both devices have the ordinary table: the host's is played on and
// reported, and the guest's is made to look like it.
#pragma once

#include "engine/audio/clip.hpp"
#include "online/wifi/protocol.hpp"
#include "shared/game.hpp"

namespace engine {
class Button;
class Text;
class Widget;
}  // namespace engine

namespace snooker {

class _GAMESTART_TRIGGER;
class CueBall;
class GameDefination;
class GUIManager;
class WifiSession;

/// What the two ends share: whose controls are shown, the turn's banners, and the result.
class WifiTable : public Component {
public:
    Ref<WifiSession> session;
    Ref<GameDefination> flow;
    Ref<GUIManager> gui;
    Ref<CueBall> cueBall;
    Ref<_GAMESTART_TRIGGER> opener;
    std::vector<Ref<Object>> balls;  ///< The cue ball, then by number.
    std::array<Clip, wifi::kSoundCount> sounds;

    std::vector<Ref<Widget>> shotControls;  ///< Seen on this device's turn only.
    Ref<Object> shield;                     ///< Keeps touches from the table.
    Ref<Text> waitingHint;                  ///< Its parent shows on the other device's turn.
    Ref<Object> leavePopup;

    // In the match flow's GameOverPopup.
    Ref<Text> resultTitle;
    Ref<Text> resultFrames;
    Ref<Button> continueButton;
    Ref<Text> continueLabel;

    // The buttons PLACE and SHOOT.
    void OnStartGame() { commit(wifi::Move::Kind::Place); }
    void OnCueBallShoot() { commit(wifi::Move::Kind::Shoot); }

    void OnContinueClick();
    void OnQuitPress() { leavePopup->setActive(true); }
    void OnStayClick() { leavePopup->setActive(false); }

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

protected:
    /// This device's player has pressed PLACE or SHOOT.
    virtual void commit(wifi::Move::Kind kind) = 0;
    /// Once in each late frame while the frame is in play: tells the peer what has changed.
    virtual void exchange() = 0;

    [[nodiscard]] bool isOwnTurn() const;
    [[nodiscard]] wifi::Stance currentStance() const;
    void takeStance(const wifi::Stance& stance);
    /// Sends the message, unless it is the same as the last one that was sent by this.
    void sendIfChanged(wifi::Message message);

    wifi::Snapshot state_;
    bool isCommitted_ = false;  ///< The player has pressed, and the phase has yet to change.

private:
    void onLateFrame() override;

    void closeSidePanels();
    void showControls();
    void showResult();

    Packet lastSent_;
    int shownStep_ = 0;
};

class HostTable : public WifiTable {
public:
    void onStart() override;
    void onDestroy() override;

private:
    void commit(wifi::Move::Kind kind) override;
    void exchange() override;

    void offerBreak();
    void relay(const Clip& clip, float volume) const;
    void hear(const wifi::Move& move);
    [[nodiscard]] wifi::FramePhase phase() const;
    void observe();

    bool isBreakOffered_ = false;
};

class GuestTable : public WifiTable {
public:
    void onStart() override;
    void onDestroy() override;

private:
    void commit(wifi::Move::Kind kind) override;
    void exchange() override;

    void onStep() override;

    [[nodiscard]] bool canFollow() const;
    void follow(const wifi::Snapshot& next);
    void enterPhase(wifi::FramePhase before);
    void showStrike();
    void showBalls(bool withCueBall);
    void showScores();
    void showCamera(int before);

    bool isSetUp_ = false;  ///< Its own table has finished starting.
    int announcedSide_ = -1;
};

}  // namespace snooker
