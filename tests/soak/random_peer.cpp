/*
 * Brings the link's role into line with the game's, empties the queue of events, then sends up to
 * three random messages, in that order at each act(). Both directions share step_: a snapshot
 * heard overwrites it, a snapshot sent raises it, and a move quotes it, so a move refers to the
 * latest snapshot that went either way.
 */
#include "soak/random_peer.hpp"

#include "engine/platform/settings.hpp"
#include "support/played_table.hpp"

namespace snooker::test {

using namespace wifi;
using enum LocalLink::Role;

namespace {

constexpr std::string_view kPortSetting = "localNetwork.port";
// An unclosed tag, and a byte that UTF-8 never uses.
constexpr std::string_view kName = "<b>Eve\xFF";

}  // namespace

void RandomPeer::act() {
    meetGame();
    listen();
    for (int count = random_.integer(0, 3); count > 0; --count) link_.send(write(anyMessage()));
    if (oneIn(300)) link_.close();
}

void RandomPeer::meetGame() {
    const LocalLink::Role role = localNetwork().role();
    if (role == None) {
        if (link_.role() != None) link_.close();
        settings().set(kPortSetting, "0");
    } else if (role == Host && link_.role() != Guest) {
        link_.join(localNetwork().address(), kVersion);
    } else if (role == Searcher && link_.role() != Host) {
        link_.host(kVersion, kName);
        // The system has only now picked the port on which the game has to search.
        settings().set(kPortSetting, std::to_string(link_.port()));
        // The game was already searching before the setting held this port, so it has to search
        // again.
        localNetwork().search();
    }
}

void RandomPeer::listen() {
    link_.poll();
    while (const auto event = link_.nextEvent()) {
        if (event->kind == LinkEvent::Kind::Connected) {
            const std::string name(kName);
            link_.send(link_.role() == Host ? write(Terms{name, 6, 3}) : write(Hello{name}));
            link_.send(write(NewFrame{}));
        }
        const std::optional<Message> message = read(event->packet);
        if (message && std::holds_alternative<Snapshot>(*message)) {
            step_ = std::get<Snapshot>(*message).step;
        }
    }
}

// Each chance applies only to what the lines above it let through: 39/40 three times, then 19/20
// and 9/10, leave about 79 messages in 100 for a snapshot or a move.
Message RandomPeer::anyMessage() {
    if (oneIn(40)) return NewFrame{{random_.integer(0, 4), random_.integer(0, 4)}};
    if (oneIn(40)) return Terms{"", kLastRed, 9, true};
    if (oneIn(40)) return Hello{};
    if (oneIn(20)) return Ready{};
    if (oneIn(10)) return wifi::Sound{random_.integer(0, kSoundCount - 1), upTo(4)};
    if (link_.role() == Host) return anySnapshot();
    return Move{step_, static_cast<Move::Kind>(random_.integer(0, 2)), anyStance()};
}

Stance RandomPeer::anyStance() {
    return {.yaw = upTo(360),
            .power = std::abs(upTo(1)),
            .spin = static_cast<SPIN>(random_.integer(0, 4)),
            .isSwerve = oneIn(2),
            .bend = upTo(200),
            .cueBall = anyPlace()};
}

Snapshot RandomPeer::anySnapshot() {
    Snapshot table{
        .step = ++step_,
        .phase = oneIn(30) ? FramePhase::Over : static_cast<FramePhase>(random_.integer(0, 3)),
        .side = random_.integer(kHostSide, kGuestSide),
        .ballOn = static_cast<BALL_TYPE>(random_.integer(0, E_BLACK_BALL)),
        .scores = {random_.integer(0, 9999), random_.integer(0, 9999)},
        .timerTicks = random_.integer(0, kTimerTicks),
        .showsFoul = oneIn(4),
        .showsTimeOut = oneIn(4),
        .camera = random_.integer(-1, 6),
        .cameraRotation = Quat{upTo(1), upTo(1), upTo(1), upTo(1)},
        .stance = anyStance()};
    // The four parts of a rotation are drawn apart, so its length is seldom 1 and can be 0.
    for (Snapshot::Ball& ball : table.balls) {
        ball = {anyPlace(), Quat{upTo(1), upTo(1), upTo(1), upTo(1)}, !oneIn(4)};
    }
    return table;
}

Vec3 RandomPeer::anyPlace() {
    if (oneIn(4)) return {upTo(100), upTo(100), upTo(100)};
    // Drawn ahead of the call, because C++ leaves the order of a call's arguments open and a
    // swapped pair of draws would change what a seed plays.
    const float along = upTo(25);
    return onTable(along, upTo(12));
}

float RandomPeer::upTo(float limit) {
    const float choices[] = {-limit, 0, limit};
    return oneIn(2) ? random_.pick(choices) : random_.real(-limit, limit);
}

}  // namespace snooker::test
