// Wi-Fi play with peers that are absent, refused, late or up to no good.
#include "online/wifi/protocol.hpp"
#include "support/menu_game.hpp"
#include "support/played_table.hpp"

namespace snooker::test {
namespace {

using namespace wifi;

/// The game at its Wi-Fi menu, and a bare link that the test speaks through.
class WifiPeers : public testing::Test {
protected:
    WifiPeers() {
        // Port 0 lets the system pick a free port, so a hosting test does not collide with other
        // programs. A test that needs a known port writes it into this setting before the game
        // hosts or joins.
        settings().set("localNetwork.port", "0");
        peer.confineToLoopback();
    }

    /// Loopback delivers at once, so these frames need not keep to the wall clock.
    void run(double seconds) {
        // The peer is polled before the game's frame, so what the game sends in one turn is read
        // in the next. With isPeerAlive false the link is neither served nor closed: the game
        // meets silence, not a goodbye.
        for (int i = 0; i < seconds * kFramesPerSecond; ++i) {
            if (isPeerAlive) peer.poll();
            while (const auto event = peer.nextEvent()) {
                if (event->kind == LinkEvent::Kind::Failed) failure = event->failure;
                const auto message = read(event->packet);
                if (message && std::holds_alternative<Snapshot>(*message)) {
                    seen = std::get<Snapshot>(*message);
                }
            }
            game.engine().frame();
        }
    }
    // With seconds at 0 no frame runs, so several messages can pile up before the game looks at
    // any of them.
    void say(const Message& message, double seconds = 0.1) {
        peer.send(write(message));
        run(seconds);
    }

    void hostGame() { game.walk({"onCreateClick", "OnNextClick"}); }
    // The game must be hosting already, because the address to join is its own.
    void peerJoins(std::uint32_t version = kVersion) {
        peer.join(localNetwork().address(), version);
        run(0.2);
    }
    // Leaves the setting at the peer's port: a game that joins then finds the peer, and a game
    // that hosts runs into it. Call it before either.
    void peerHosts(std::uint32_t version = kVersion) {
        peer.host(version, "Eve");
        settings().set("localNetwork.port", std::to_string(peer.port()));
    }
    void joinByAddress(const std::string& address) {
        game.pressWhenShown("onJoinClick");
        run(0.5);
        game.typeText(address);
        game.press("OnAddressClick");
        run(0.5);
    }

    // Declared before the link, so the link is torn down first and the game last.
    MenuGame game{scenes::MPWifiMenu};
    LocalLink peer;
    bool isPeerAlive = true;
    // Keeps the latest failure and is not cleared between joins.
    std::optional<LinkFailure> failure;
    // The newest table that the hosting game sent; moves take their step from here.
    Snapshot seen;
};

TEST_F(WifiPeers, TheGameListensOnlyWhileItHosts) {
    game.pressWhenShown("onCreateClick");
    game.pressWhenShown("OnRoughClick");
    EXPECT_TRUE(isOn(keys::HostCheck));
    EXPECT_EQ(store().get(keys::REDCOUNT), 10);
    // Port 0 means that nothing is listening yet: choosing the reds must not open the game to
    // others.
    EXPECT_EQ(localNetwork().port(), 0);

    game.press("OnNextClick");
    EXPECT_TRUE(game.shows("ROUGH") && game.shows(localNetwork().address()));
    // Pins the port that the game was given, so that the peer below asks for the same one. It
    // could not host there if leaving had kept it open.
    settings().set("localNetwork.port", std::to_string(localNetwork().port()));
    game.pressWhenShown("OnLeaveClick");
    peer.host(kVersion, "Eve");
    EXPECT_EQ(peer.role(), LocalLink::Role::Host) << "the port is free again";
}

TEST_F(WifiPeers, APortInUseSaysSo) {
    peerHosts();
    hostGame();
    game.wait(0.5);
    EXPECT_TRUE(game.shows("Another game is hosting on this device"));
    game.press("OnLeaveClick");
    EXPECT_TRUE(game.reaches(scenes::MainMenu));
}

TEST_F(WifiPeers, APortSettingThatIsNoPortSaysWhatIsWrongWithIt) {
    // 99999 lies above 65535, the highest port, and -1 below the lowest.
    for (const char* port : {"abc", "99999", "-1", ""}) {
        settings().set("localNetwork.port", port);
        hostGame();
        game.wait(0.5);
        EXPECT_TRUE(game.shows("localNetwork.port must be a whole number")) << port;
        EXPECT_FALSE(game.shows("in use")) << port;
        game.press("OnLeaveClick");
        EXPECT_TRUE(game.reaches(scenes::MainMenu));

        game.load(scenes::MPWifiMenu);
        game.pressWhenShown("onJoinClick");
        run(0.5);
        EXPECT_TRUE(game.shows("localNetwork.port must be a whole number")) << port;
        game.press("OnOkClick");
        game.typeText("127.0.0.1");
        game.press("OnAddressClick");
        run(0.5);
        // The address is well formed, so the message must still blame the setting and not what was
        // typed.
        EXPECT_TRUE(game.shows("localNetwork.port must be a whole number")) << port;
        EXPECT_FALSE(game.shows("not an address")) << port;
        // Back to the menu, where hostGame starts its walk for the next value.
        game.load(scenes::MPWifiMenu);
    }
}

TEST_F(WifiPeers, NoGameFoundSaysSo) {
    peerHosts();
    // The port stays taken but nobody answers, so the search and the direct call both have to run
    // out of time.
    isPeerAlive = false;
    game.pressWhenShown("onJoinClick");
    run(4);
    EXPECT_TRUE(game.shows("No game found yet"));

    game.press("OnBackClick");
    // Going back must also end the wait that the search began.
    EXPECT_FALSE(game.engine().isAwaitingNetwork());
    joinByAddress("127.0.0.1");
    run(7);
    EXPECT_TRUE(game.shows("No game found at that address"));

    game.press("OnOkClick");
    game.typeText(":port");
    game.press("OnAddressClick");
    EXPECT_TRUE(game.shows("not an address"));
}

TEST_F(WifiPeers, AnotherVersionSaysSo) {
    peerHosts(kVersion + 1);
    joinByAddress(peer.address());
    EXPECT_TRUE(game.shows("That device has another version"));
}

TEST_F(WifiPeers, AFullGameSaysSo) {
    peerHosts();
    LocalLink first;
    first.confineToLoopback();
    first.join(peer.address(), kVersion);
    // Both ends take turns until the first guest has the only seat. The game runs no frame
    // meanwhile, so it cannot get there before it.
    for (int i = 0; i < 10; ++i) {
        first.poll();
        peer.poll();
    }
    joinByAddress(peer.address());
    EXPECT_TRUE(game.shows("That game is full"));
}

TEST_F(WifiPeers, TheLobbyOutlivesGuestsWhoLeaveOrNeverSpeak) {
    hostGame();
    peerJoins();
    // The guest has joined and its link is polled, but it sends no Hello, and so loses its seat
    // within these 7 seconds.
    run(7);
    EXPECT_EQ(failure, LinkFailure::PeerLeft) << "the seat is not held for ever";

    peerJoins();
    say(Hello{"Eve"});
    EXPECT_TRUE(game.shows("Eve") && game.canPress("OnStartClick"));
    peer.close();
    run(0.1);
    EXPECT_TRUE(game.shows("has left"));
    EXPECT_FALSE(game.canPress("OnStartClick"));
}

TEST_F(WifiPeers, GarbageAndMovesOutOfTurnChangeNothing) {
    hostGame();
    peerJoins();
    say(Hello{"Eve"});
    game.pressWhenShown("OnStartClick");
    run(2);
    // The host is placing its cue ball here, so a guest's Place with the right step must not end
    // that phase.
    say(Move{seen.step, Move::Kind::Place, {}});
    EXPECT_EQ(tablePhase(), TablePhase::InHand);
    game.press("OnStartGame");
    run(1);

    // The last Shoot below is accepted with this same stance, so the earlier refusals are due to
    // turn, step or kind and not to its values.
    const Stance wild{.yaw = 33, .power = 1, .spin = SPIN::topspin, .cueBall = {1, 2, 3}};
    // The clock runs on during the wait, so its ticks are evened out first. Comparing written
    // bytes then covers all that a snapshot carries.
    const auto expectIgnored = [this](const Packet& packet) {
        Snapshot before = seen;
        peer.send(packet);
        run(0.6);
        before.timerTicks = seen.timerTicks;
        EXPECT_EQ(write(seen), write(before));
    };
    expectIgnored(Packet(900, 0xA5));
    // The host alone decides the table: a guest's own Snapshot with 99 points must not reach the
    // score.
    for (const Message& message :
         {Message(Move{seen.step, Move::Kind::Shoot, wild}), Message(Ready{}), Message(NewFrame{}),
          Message(Snapshot{.scores = {0, 99}})}) {
        expectIgnored(write(message));
    }

    run(32);  // The host's time runs out.
    ASSERT_EQ(seen.side, kGuestSide);
    // It is the guest's turn now, but a move two steps old, say 8 when the table is at 10, belongs
    // to an earlier table.
    expectIgnored(write(Move{seen.step - 2, Move::Kind::Shoot, wild}));
    expectIgnored(write(Move{seen.step, Move::Kind::Place, wild}));

    const Vec3 white = findCueBall().object().position();
    say(Move{seen.step, Move::Kind::Shoot, wild});
    say(Move{seen.step, Move::Kind::Adjust, {}});
    // The {1, 2, 3} sent with the shot must not move the ball, and the cue has not struck yet.
    EXPECT_EQ(findCueBall().object().position(), white);
    run(0.3);
    EXPECT_EQ(seen.phase, FramePhase::Running);
    // The Adjust that followed the shot came too late to change its aim.
    EXPECT_NEAR(seen.stance.yaw, wild.yaw, 0.01);
    EXPECT_EQ(findCueBall().lastShootForce, 1);
    EXPECT_EQ(findCueBall().currentSpin, SPIN::topspin);
}

TEST_F(WifiPeers, AGuestCatchesUpAfterAStallAndGivesUpOnASilentHost) {
    peerHosts();
    joinByAddress(peer.address());
    say(Terms{"Eve"});
    say(NewFrame{});

    // Any order of phases, all at once, must leave the guest ready for the last.
    Snapshot table;
    table.balls[0].position = onTable(0, 5);
    RandomStream chance(1);
    for (int round = 0; round < 20; ++round) {
        // The step rises with each snapshot, and no frame runs between them, so the guest finds
        // ten waiting at once: these eight and the two below.
        for (int i = 0; i < 8; ++i) {
            table.side = chance.integer(0, 1);
            table.camera = chance.integer(-1, 6);
            table.phase = static_cast<FramePhase>(chance.integer(0, 3));
            ++table.step;
            say(table, 0);
        }
        table.side = kGuestSide;
        for (const FramePhase phase : {FramePhase::Running, FramePhase::Aiming}) {
            table.phase = phase;
            ++table.step;
            say(table, 0);
        }
        run(1.5);
        ASSERT_EQ(tablePhase(), TablePhase::Aiming) << round;
        // The phase alone is not enough: buttons hidden by an earlier snapshot must be back as
        // well.
        ASSERT_TRUE(game.canPress("OnCueBallShoot") && game.canPress("OnPressSpinButton")) << round;
    }

    isPeerAlive = false;
    run(7);
    EXPECT_TRUE(game.shows("was lost"));
    game.press("OnLeaveClick");
    EXPECT_TRUE(game.reaches(scenes::MainMenu));
    EXPECT_TRUE(physics().isSimulating);
}

}  // namespace
}  // namespace snooker::test
