// Each message is described once, by a `describe` that both the writer and the reader walk.
// An integer, flag or choice is two bytes and a float four, low byte first; a text is its length
// and its bytes.
#include "online/wifi/protocol.hpp"

#include "engine/ui/utf8.hpp"

#include <algorithm>
#include <bit>

namespace snooker::wifi {
namespace {

using namespace engine;

constexpr int kMostFrames = 9;
constexpr int kMostPoints = 9999;
// The greatest value of a signed 16-bit integer, which is how Reader::integer takes its two bytes.
constexpr int kLastStep = 0x7FFF;
constexpr int kLastCamera = 6;
constexpr float kFarthest = 100;  ///< From the origin along any axis; the table is well within.
constexpr float kMostBend = 200;
constexpr float kLoudest = 4;
// UTF-8 needs at most 4 bytes for a character, so 20 characters fit the 80 bytes of kLongestName
// and Writer::text never cuts a tidied name inside a character.
constexpr std::size_t kNameCharacters = 20;

// It has the same member names as Reader, so one `describe` fixes the order and ranges for both
// directions. The values come by reference because Reader stores into them.
class Writer {
public:
    void integer(int& value, int least, int most) {
        // A negative value wraps into the unsigned type: -1 goes out as FF FF, and the cast in
        // Reader::integer makes it -1 again.
        put(static_cast<std::uint16_t>(std::clamp(value, least, most)), 2);
    }
    void real(float& value, float least, float most) {
        // std::clamp would let a NaN through, since each comparison with it is false, and the
        // reader would then refuse the packet. A NaN yaw goes out as -360.
        put(std::bit_cast<std::uint32_t>(std::isnan(value) ? least
                                                           : std::clamp(value, least, most)),
            4);
    }
    void text(std::string& value, std::size_t longest) {
        value.resize(std::min(value.size(), longest));
        put(static_cast<std::uint32_t>(value.size()), 2);
        for (const char byte : value) put(static_cast<std::uint8_t>(byte), 1);
    }
    // Lets a `describe` with a condition compile for the writer too; the condition is tested on
    // reading.
    void require(bool /*holds*/) {}
    void put(std::uint32_t bits, int size) {
        for (int i = 0; i < size; ++i) packet.push_back(static_cast<std::uint8_t>(bits >> 8 * i));
    }

    Packet packet;
};

/// It leaves a value as it was, and is spoilt for good, if that is missing or out of range.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> packet) : rest_(packet) {}

    void integer(int& value, int least, int most) {
        // Going through int16_t restores the sign, which Snapshot::camera needs for its -1.
        keep<int>(value, static_cast<std::int16_t>(take(2)), least, most);
    }
    void real(float& value, float least, float most) {
        keep(value, std::bit_cast<float>(take(4)), least, most);
    }
    void text(std::string& value, std::size_t longest) {
        std::size_t size = 0;
        // A length above `longest` leaves size at 0, so nothing is appended. If the packet ends
        // inside the text, take gives zeros and the loop still stops, after at most `longest`
        // bytes.
        keep<std::size_t>(size, take(2), 0, longest);
        while (value.size() < size) value += static_cast<char>(take(1));
    }
    void require(bool holds) { isSound_ = isSound_ && holds; }
    // Once the reader is spoilt this returns 0 and consumes nothing, so a `describe` can run to
    // its end without checking each step.
    std::uint32_t take(std::size_t size) {
        require(size <= rest_.size());
        if (!isSound_) return 0;
        std::uint32_t bits = 0;
        // Starts at the last byte, the highest: 02 01 becomes 0x01, then 0x0102.
        for (std::size_t i = size; i-- > 0;) bits = bits << 8 | rest_[i];
        rest_ = rest_.subspan(size);
        return bits;
    }

    // Bytes left over spoil a packet just as missing ones do.
    [[nodiscard]] bool hasReadAllWell() const { return isSound_ && rest_.empty(); }

private:
    template <class T>
    void keep(T& value, T found, T least, T most) {
        require(found >= least && found <= most);  // Which no NaN is.
        if (isSound_) value = found;
    }

    std::span<const std::uint8_t> rest_;
    bool isSound_ = true;
};

/// A flag, or an enumeration that runs from 0 to `last`.
template <class T>
void choice(auto& io, T& value, T last) {
    // Starts from the current value, so a failed read casts that same value back and never makes
    // an enumerator out of a bad number.
    int number = static_cast<int>(value);
    io.integer(number, 0, static_cast<int>(last));
    value = static_cast<T>(number);
}

void flag(auto& io, bool& value) {
    choice(io, value, true);
}

void describe(auto& io, Vec3& point) {
    for (int axis = 0; axis < 3; ++axis) io.real(point[axis], -kFarthest, kFarthest);
}

void describe(auto& io, Quat& rotation) {
    // A normalized rotation can overshoot slightly through rounding. The writer's clamp sends
    // 1.0000001 as 1, which the reader would otherwise refuse.
    for (int part = 0; part < 4; ++part) io.real(rotation[part], -1, 1);
}

void describe(auto& io, Hello& hello) {
    io.text(hello.name, kLongestName);
}

void describe(auto& io, Terms& terms) {
    io.text(terms.hostName, kLongestName);
    io.integer(terms.reds, kFirstRed, kLastRed);
    io.integer(terms.frames, 1, kMostFrames);
    flag(io, terms.isClothRough);
    io.require(terms.reds == 6 || terms.reds == 10 || terms.reds == kLastRed);
    // With an odd number of frames one side must win more than half, which is what
    // WifiSession::isMatchOver waits for.
    io.require(terms.frames % 2 == 1);
}

void describe(auto& io, NewFrame& frame) {
    // A frame begins only while neither side has a majority, so in a match of 9 a side has won at
    // most 9 / 2 = 4.
    for (int& won : frame.framesWon) io.integer(won, 0, kMostFrames / 2);
}

void describe(auto& /*io*/, Ready& /*ready*/) {}

void describe(auto& io, Stance& stance) {
    io.real(stance.yaw, -360, 360);
    io.real(stance.power, 0, 1);
    choice(io, stance.spin, SPIN::bottomspin);
    flag(io, stance.isSwerve);
    io.real(stance.bend, 0, kMostBend);
    describe(io, stance.cueBall);
}

void describe(auto& io, Move& move) {
    io.integer(move.step, 0, kLastStep);
    // The enumerator given as the last must stay the last. One added after it would be clamped
    // away by the writer and refused by the reader.
    choice(io, move.kind, Move::Kind::Shoot);
    describe(io, move.stance);
}

void describe(auto& io, Snapshot& table) {
    io.integer(table.step, 0, kLastStep);
    choice(io, table.phase, FramePhase::Over);
    io.integer(table.side, kHostSide, kGuestSide);
    choice(io, table.ballOn, E_BLACK_BALL);
    for (int& score : table.scores) io.integer(score, 0, kMostPoints);
    for (int& best : table.bestBreaks) io.integer(best, 0, kMostPoints);
    io.integer(table.timerTicks, 0, kTimerTicks);
    flag(io, table.showsFoul);
    flag(io, table.showsTimeOut);
    io.integer(table.camera, -1, kLastCamera);
    describe(io, table.cameraRotation);
    describe(io, table.stance);
    // No count is sent, so both devices must agree on kObjectBallCount.
    for (Snapshot::Ball& ball : table.balls) {
        describe(io, ball.position);
        describe(io, ball.rotation);
        flag(io, ball.isVisible);
    }
}

void describe(auto& io, Sound& sound) {
    io.integer(sound.clip, 0, kSoundCount - 1);
    io.real(sound.volume, 0, kLoudest);
}

// Turns a number known only at run time into a type by trying each alternative in turn: 2 gives an
// empty NewFrame, and a number past the end of the list gives nothing.
template <std::size_t Kind = 0>
std::optional<Message> blankMessage(std::size_t kind) {
    if constexpr (Kind == std::variant_size_v<Message>) {
        return std::nullopt;
    } else {
        return kind == Kind ? Message(std::in_place_index<Kind>) : blankMessage<Kind + 1>(kind);
    }
}

}  // namespace

// Takes a copy, because describing it clamps the values in place.
Packet write(Message message) {
    Writer writer;
    writer.put(static_cast<std::uint32_t>(message.index()), 1);
    std::visit([&writer](auto& body) { describe(writer, body); }, message);
    return std::move(writer.packet);
}

std::optional<Message> read(std::span<const std::uint8_t> packet) {
    Reader reader(packet);
    // An empty packet makes take return 0, which picks a blank Hello, but the reader is spoilt by
    // then and the message is dropped below.
    std::optional<Message> message = blankMessage(reader.take(1));
    if (message) std::visit([&reader](auto& body) { describe(reader, body); }, *message);
    if (!reader.hasReadAllWell()) message.reset();
    return message;
}

bool isInTurn(const Move& move, const Snapshot& table) {
    // A move answers one snapshot. If the phase has changed since, say from step 4 to 5, a move
    // for step 4 comes too late and is refused.
    if (table.side != kGuestSide || move.step != table.step) return false;
    // With the ball in hand the guest may adjust or place, and while aiming adjust or shoot. The
    // other phases take no move.
    return (table.phase == FramePhase::InHand && move.kind != Move::Kind::Shoot) ||
           (table.phase == FramePhase::Aiming && move.kind != Move::Kind::Place);
}

std::string tidyName(std::string_view name) {
    std::u32string characters = decodeUtf8(name);
    std::erase_if(characters, isControlCharacter);
    // The cut counts characters after control characters are gone, so they use up none of the 20.
    // A name of nothing else becomes "Player".
    return characters.empty() ? "Player" : encodeUtf8(characters.substr(0, kNameCharacters));
}

}  // namespace snooker::wifi
