// What the two devices of a Wi-Fi match say to each other, and the one reader of their packets.
// The host plays side 0 and its table decides everything; the guest plays side 1.
#pragma once

#include "engine/core/math.hpp"
#include "engine/platform/local_network.hpp"
#include "shared/balls.hpp"
#include "shared/spin.hpp"

#include <array>
#include <variant>

namespace snooker::wifi {

/// Changes with any change to the messages. Devices of two versions do not connect.
inline constexpr std::uint32_t kVersion = 1;

inline constexpr int kHostSide = 0;
inline constexpr int kGuestSide = 1;

inline constexpr std::size_t kLongestName = 80;  ///< Bytes.
inline constexpr int kSoundCount = 9;
inline constexpr int kTimerTicks = 60;  ///< In a whole turn.

/// Guest to host, first of all.
struct Hello {
    std::string name;
};

/// The host's answer.
struct Terms {
    std::string hostName;
    int reds = 10;
    int frames = 1;
    bool isClothRough = false;
};

/// Host to guest: both load the table.
struct NewFrame {
    std::array<int, 2> framesWon{};
};

/// Guest to host, after a frame: the next may begin.
struct Ready {};

/// How the player at the table has set the shot up.
struct Stance {
    float yaw = 0;  ///< Of the cue's pivot, in degrees.
    float power = 0;
    SPIN spin = SPIN::nospin;
    bool isSwerve = false;
    float bend = 0;           ///< The spin control's `dragThreshold`.
    engine::Vec3 cueBall{0};  ///< Counts only while it is in hand.
};

/// Guest to host, on the guest's turn.
struct Move {
    enum class Kind { Adjust, Place, Shoot };

    int step = 0;  ///< Of the snapshot that it answers.
    Kind kind = Kind::Adjust;
    Stance stance;
};

enum class FramePhase { Opening, InHand, Aiming, Running, Over };

/// Host to guest, whenever any of it has changed.
struct Snapshot {
    struct Ball {
        engine::Vec3 position{0};
        engine::Quat rotation = engine::kNoRotation;
        bool isVisible = false;
    };

    int step = 0;  ///< Counts the changes of phase in this frame.
    FramePhase phase = FramePhase::Opening;
    int side = kHostSide;  ///< Who places, aims or has shot.
    BALL_TYPE ballOn = E_RED_BALL;
    std::array<int, 2> scores{};
    std::array<int, 2> bestBreaks{};
    int timerTicks = kTimerTicks;
    bool showsFoul = false;
    bool showsTimeOut = false;

    /// The camera position from which the shot is shown, or -1, and how the camera has turned.
    int camera = -1;
    engine::Quat cameraRotation = engine::kNoRotation;

    Stance stance;
    std::array<Ball, kObjectBallCount + 1> balls;  ///< The cue ball, then by number.
};

/// Host to guest: the table has made a sound.
struct Sound {
    int clip = 0;  ///< Below kSoundCount.
    float volume = 1;
};

/// A packet's first byte is its place in this list.
using Message = std::variant<Hello, Terms, NewFrame, Ready, Move, Snapshot, Sound>;

/// Brings each value into its range, so the packet can always be read.
engine::Packet write(Message message);
/// Nothing, unless the packet is exactly one message with every value in its range.
std::optional<Message> read(std::span<const std::uint8_t> packet);

/// Whether a table in that state takes the guest's move.
bool isInTurn(const Move& move, const Snapshot& table);

/// A name from another device, fit to be shown.
std::string tidyName(std::string_view name);

}  // namespace snooker::wifi
