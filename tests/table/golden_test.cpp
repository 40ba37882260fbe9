// One seeded break and a few shots, with the whole table hashed after each and compared with
// hashes kept here: a change to the physics, or to the order of a frame, shows in every build and
// not only between two runs of one process. The release build (-O2) and the sanitize build (-O1)
// agree to the bit: on x86-64 each operation rounds to its own type, the optimiser may not
// reorder arithmetic, and the toolchain forbids fused multiply-adds (-ffp-contract=off) for the
// processors that have them. The C library's sines and arc tangents take part, so another C
// library may need other values.
#include "support/played_table.hpp"

#include <fmt/format.h>
#include <array>
#include <bit>
#include <cstdint>

namespace snooker::test {
namespace {

/// FNV-1a over values written byte by byte, the lowest first, so that it knows nothing of the
/// host's byte order or of where anything lies in memory.
class StateHash {
public:
    void add(std::uint64_t value, int bytes) {
        constexpr int kBitsPerByte = 8;
        constexpr std::uint64_t kByte = 0xFF;
        for (int i = 0; i < bytes; ++i) {
            hash_ = (hash_ ^ ((value >> (kBitsPerByte * i)) & kByte)) * kPrime;
        }
    }
    void add(float value) { add(std::bit_cast<std::uint32_t>(value), sizeof(float)); }
    void add(bool value) { add(value ? 1 : 0, 1); }
    void add(Vec3 value) {
        add(value.x);
        add(value.y);
        add(value.z);
    }
    void add(Quat value) {
        add(value.w);
        add(value.x);
        add(value.y);
        add(value.z);
    }
    [[nodiscard]] std::uint64_t value() const { return hash_; }

private:
    static constexpr std::uint64_t kOffset = 0xCBF29CE484222325;
    static constexpr std::uint64_t kPrime = 0x100000001B3;
    std::uint64_t hash_ = kOffset;
};

/// A practice table with its own seed, which no other test shares.
class SeededTable : public PlayedGame, public TablePlayer {
public:
    static constexpr std::uint64_t kSeed = 1847;

    SeededTable()
        : PlayedGame(
              Options{.scene = std::string(scenes::PracticeMode), .engine = {.seed = kSeed}}),
          TablePlayer(static_cast<PlayedGame&>(*this)) {
        store().set(keys::CurrentProfile, 1);
        store().set(keys::CURRENT_FRAME, 1);
        store().set(keys::Practice, 1);
    }

    /// The cue ball, then the object balls by number; for each its place, turn, velocity, spin and
    /// whether it is out of play; and the frame that the game has reached.
    std::uint64_t hashOfTable() {
        StateHash hash;
        const auto addBody = [&](Object& ball) {
            const Body& body = ball.get<Body>();
            hash.add(ball.position());
            hash.add(ball.rotation());
            hash.add(body.velocity());
            hash.add(body.angularVelocity());
        };
        addBody(white());
        hash.add(white().get<CueBall>().isInHand());
        for (int number = kFirstRed; number <= kBlack; ++number) {
            addBody(ball(number));
            hash.add(isPotted(number));
        }
        hash.add(static_cast<std::uint64_t>(gameClock().frame()), sizeof(std::int64_t));
        return hash.value();
    }
};

/// From the D into the pack at full power, then three pots: straight, cut, and drawn back.
std::vector<std::uint64_t> playTheScript() {
    SeededTable table;
    std::vector<std::uint64_t> hashes;
    const auto played = [&](float power) {
        table.shoot(power);
        hashes.push_back(table.hashOfTable());
        if (tablePhase() == TablePhase::InHand) table.confirmPlacing();
    };

    table.breakOff();
    table.aimAt(table.ball(kFirstRed).position());
    played(1);

    table.pot(kFirstRed);  // Straight in: along the line of ball and pocket.
    hashes.push_back(table.hashOfTable());
    EXPECT_TRUE(table.isPotted(kFirstRed));

    constexpr float kCutDegrees = -30;
    constexpr float kCutApproach = 60;
    table.clear();
    const Vec3 red = pocketPoint(1) + heading(kCutApproach) * 18.0F;
    const Vec3 contact = red + heading(kCutApproach) * (2 * layout::kBallRadius);
    table.put(kFirstRed + 1, red);
    table.putWhite(contact + heading(kCutApproach + kCutDegrees) * 8.0F);
    table.aimAt(contact);
    played(0.6F);
    EXPECT_TRUE(table.isPotted(kFirstRed + 1));

    table.clear();
    const Vec3 start = pocketPoint(6) - kRight * 16.0F;
    table.put(kBlue, pocketPoint(6) - kRight * 6.0F);
    table.putWhite(start);
    table.aimAt(table.ball(kBlue).position());
    table.chooseSpin(SPIN::bottomspin);
    played(0.7F);
    EXPECT_LT(table.white().position().x, start.x) << "it was to come back off the blue";
    return hashes;
}

TEST(Golden, ABreakAndThreeShotsLeaveTheTableAsTheyAlwaysHave) {
    // A change that is meant to alter play gives new values here: take them from the failure.
    constexpr std::array<std::uint64_t, 4> kExpected{0xEA8F26E6E8004B43, 0x5023520B95792469,
                                                     0x2AF9B16BB80028DA, 0x0D9A3066673A927F};
    const std::vector<std::uint64_t> hashes = playTheScript();
    ASSERT_EQ(hashes.size(), kExpected.size());
    for (std::size_t shot = 0; shot < hashes.size(); ++shot) {
        EXPECT_EQ(hashes[shot], kExpected.at(shot))
            << fmt::format("after shot {} the table hashes to 0x{:016X}", shot + 1, hashes[shot]);
    }
}

}  // namespace
}  // namespace snooker::test
