// The packets of a Wi-Fi match.
#include "engine/core/random.hpp"
#include "online/wifi/protocol.hpp"

#include <gtest/gtest.h>

namespace snooker::wifi {
namespace {

using engine::Packet;

// One sample of each message, mostly with values unlike the defaults, so that a lost field shows.
// Both loops below rely on this list, so a new message needs a sample here.
const Message kSamples[] = {
    Hello{"Zoë"},
    Terms{"Ann", 6, 9, true},
    NewFrame{{4, 1}},
    Ready{},
    Move{7, Move::Kind::Shoot, {-12.5F, 0.8F, SPIN::leftspin, true, 20, {1, 2, -3}}},
    Snapshot{.step = 300, .phase = FramePhase::Over, .scores = {147, 4}, .camera = 6},
    Sound{8, 2},
};

TEST(WifiProtocol, TheBytesAreThoseOfThisVersion) {
    // Kind 1, then the name's length 2 in two bytes, low byte first, the letters, 15 and 3 in two
    // bytes each, and true as 1. A changed layout needs a new kVersion, or devices with equal
    // versions would misread each other.
    EXPECT_EQ(write(Terms{"Al", 15, 3, true}), (Packet{1, 2, 0, 'A', 'l', 15, 0, 3, 0, 1, 0}));
    // The last four bytes are the float 2.0, 0x40000000, low byte first.
    EXPECT_EQ(write(Sound{8, 2}), (Packet{6, 8, 0, 0, 0, 0, 0x40}));
    EXPECT_EQ(write(Snapshot{}).size(), 729U);
}

TEST(WifiProtocol, OnlyAWholePacketIsRead) {
    for (const Message& sample : kSamples) {
        Packet packet = write(sample);
        EXPECT_EQ(write(read(packet).value()), packet);
        // Starts at 0, so an empty packet is refused too.
        for (std::size_t size = 0; size < packet.size(); ++size) {
            EXPECT_FALSE(read(std::span(packet).first(size))) << sample.index() << " at " << size;
        }
        packet.push_back(0);
        EXPECT_FALSE(read(packet));
    }
}

TEST(WifiProtocol, AValueOutOfRangeSpoilsItsPacket) {
    // 0xFF, 0xFF is -1 in 16 bits, and 0x7FC00000 is a NaN, which slips through a plain comparison
    // with limits.
    const std::pair<const char*, Packet> cases[] = {
        {"no such message", {7}},
        {"seven reds", {1, 0, 0, 7, 0, 1, 0, 0, 0}},
        {"two frames", {1, 0, 0, 6, 0, 2, 0, 0, 0}},
        {"a flag of 2", {1, 0, 0, 6, 0, 1, 0, 2, 0}},
        {"minus one frame won", {2, 0xFF, 0xFF, 0, 0}},
        {"no such clip", {6, 9, 0, 0, 0, 0, 0x40}},
        {"a volume that is no number", {6, 8, 0, 0, 0, 0xC0, 0x7F}},
    };
    for (const auto& [what, packet] : cases) EXPECT_FALSE(read(packet)) << what;
}

/// The writer clamps, so a value out of range that was let in would come out changed.
TEST(WifiProtocol, WhatIsReadOfADamagedPacketIsInRange) {
    engine::RandomStream chance(1);
    for (int round = 0; round < 5000; ++round) {
        for (const Message& sample : kSamples) {
            Packet packet = write(sample);
            packet[chance.integer(0, static_cast<int>(packet.size()) - 1)] =
                static_cast<std::uint8_t>(chance.integer(0, 255));
            // A refusal is as good as a faithful reading, so nothing is checked without a message.
            if (const auto message = read(packet)) {
                ASSERT_EQ(write(*message), packet);
            }
        }
    }
}

TEST(WifiProtocol, ANameIsMadeFitToShow) {
    // The line break is dropped, and the byte that is no UTF-8 becomes the replacement character.
    EXPECT_EQ(tidyName("A\nnn\xFF"), "Ann\uFFFD");
    EXPECT_EQ(tidyName("\t"), "Player");
    EXPECT_EQ(tidyName(std::string(80, 'x')), std::string(20, 'x'));
}

}  // namespace
}  // namespace snooker::wifi
