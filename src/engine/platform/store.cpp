/*
 * Keeps all values in memory and has a StoreFile, when there is one, write them to disk.
 * setValue() notes the names that changed; commit(), called at the end of a frame, leaves them to
 * writeChanges(), which writes the file and then its copy. State records what is still owed as a
 * set of names and flags, cleared only after the write succeeded, so a failure needs no undoing
 * and a later commit simply repeats it. ScratchWrites sets the lasting values aside, so that
 * writes made meanwhile touch memory alone.
 */
#include "engine/platform/store.hpp"

#include "engine/core/game_clock.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/store_file.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <filesystem>
#include <limits>
#include <set>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace engine {

namespace {

constexpr int kCommitsBetweenRetries = kFramesPerSecond;
/// Five minutes of play: what a damaged file can cost the player at most.
constexpr int kCommitsBetweenCopies = 5 * 60 * kFramesPerSecond;

std::string inPlayersWords(const DatabaseError& error) {
    switch (error.status) {
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN: return "the game is not allowed to write its save file";
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return "another program is using the save file";
        case 0: return "the save file is damaged";
        // SQLITE_FULL and SQLITE_IOERR end here, and so does every status not listed above.
        default: return "the disk is full or cannot be written to";
    }
}

std::string inPlayersWords(const std::error_code& error) {
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
        error == std::errc::read_only_file_system) {
        return "the game is not allowed to write its save file";
    }
    return "the disk is full or cannot be written to";
}

/// As "29 December 2026 at 16:05", in local time.
std::string localDateAndTime(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    std::array<char, 64> text{};
    std::strftime(text.data(), text.size(), "%e %B %Y at %H:%M", &local);
    // %e pads a one-digit day with a space: the 5th comes out as " 5", and the space has to go.
    std::string_view shown(text.data());
    while (shown.starts_with(' ')) shown.remove_prefix(1);
    return std::string(shown);
}

template <class T>
constexpr std::string_view kindName() {
    return std::is_same_v<T, int> ? "whole number" : "number";
}

/// These two let the map be searched by a key, whose hash is known already, or by a bare name.
struct NameHash {
    using is_transparent = void;
    // Must give the same hash that a KeyName carries for that name, or a value stored by name
    // would not be found by its key.
    std::size_t operator()(std::string_view name) const { return KeyName::hashOf(name); }
    std::size_t operator()(const KeyName& key) const { return key.hash(); }
};

struct SameName {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return a == b; }
    bool operator()(const KeyName& key, std::string_view name) const { return key.name() == name; }
};

}  // namespace

struct Store::State {
    using Values = std::unordered_map<std::string, StoredValue, NameHash, SameName>;

    Values values;
    std::optional<Values> lasting;  ///< What `values` held when the writes became scratch.
    // Names alone: the values are looked up at the write, so ten changes to one key in a frame are
    // written once.
    std::set<std::string> changed;
    std::optional<StoreFile> file;
    std::string notice;
    std::string noticeTitle;
    std::string failure;  ///< In the player's words.
    mutable std::set<std::string, std::less<>> misread;
    bool flushWanted = false;
    bool copyWanted = false;
    bool isCopyCurrent = true;
    bool isRestoreTold = false;  ///< The notice of a restore has been given a frame.
    int commitsUntilRetry = 0;
    int commitsUntilCopy = kCommitsBetweenCopies;

    template <class T>
    [[nodiscard]] T read(const Key<T>& key) const {
        const auto found = values.find(static_cast<const KeyName&>(key));
        if (found == values.end()) return T{};
        if (const T* value = std::get_if<T>(&found->second)) return *value;
        // emplace reports true only for the first misreading of a key, which keeps a read in every
        // frame from flooding the log.
        if (!std::is_same_v<T, std::string> && misread.emplace(key.name()).second) {
            logWarning("The saved value of {} is not a {}; it reads as 0.", key.name(),
                       kindName<T>());
        }
        return T{};
    }

    /// Writes what changed, and then the copy if one is due, or with `finishing` if the copy is
    /// older than the file. A failure is logged once, told, and tried again a second later; what
    /// was not written stays in memory until then.
    void writeChanges(bool finishing = false) {
        std::string why;
        std::string detail;
        try {
            if (!changed.empty() || flushWanted) {
                StoreFile::Entries entries;
                // While writes are scratch, real changes made before them may still be owed; their
                // values are in the map set aside. at() finds each name, since `changed` takes
                // none meanwhile.
                const Values& source = lasting ? *lasting : values;
                for (const std::string& name : changed) entries.emplace_back(name, source.at(name));
                file->write(entries, flushWanted);
                // Reached only if write() returned: after a throw the names and the flag remain
                // for the next try.
                flushWanted = false;
                changed.clear();
                isCopyCurrent = false;
            }
            if (copyWanted || (finishing && !isCopyCurrent)) keepCopy();
        } catch (const DatabaseError& error) {
            why = inPlayersWords(error);
            detail = error.what();
        } catch (const std::filesystem::filesystem_error& error) {
            why = inPlayersWords(error.code());
            detail = error.what();
        }
        if (why.empty()) {
            if (!failure.empty()) logInfo("The game is saved again.");
            failure.clear();
            return;
        }
        if (failure.empty()) logError("Cannot save the game ({}); trying again.", detail);
        failure = why;
        commitsUntilRetry = kCommitsBetweenRetries;
    }

    /// A copy that cannot be made leaves the last one as it was, and is told as a failed save is.
    void keepCopy() {
        // Set first, so that a throw below leaves the copy owed and hasWork() true, even when only
        // `finishing` asked for it.
        copyWanted = true;
        file->keepCopy();
        copyWanted = false;
        isCopyCurrent = true;
        commitsUntilCopy = kCommitsBetweenCopies;
    }

    [[nodiscard]] bool hasWork() const { return !changed.empty() || flushWanted || copyWanted; }
};

Store::Store() : state_(std::make_unique<State>()) {}

// Once the delegated constructor has finished, a throw in this body runs ~Store(), which therefore
// has to cope with a store whose file never opened.
Store::Store(const std::string& folder) : Store() {
    StoreFile& file = state_->file.emplace(folder);
    for (auto& entry : file.load()) state_->values.insert(std::move(entry));
    const std::string& aside = file.damagedCopy();
    const char* what = file.wasMissing() ? "missing" : "damaged";
    if (const auto copyTime = file.restoredFrom()) {
        state_->notice = fmt::format(
            "The saved game was {}, so the game has gone back to its last good copy, from {}: the "
            "profiles, coins and purchases are as they were then.",
            what, localDateAndTime(*copyTime));
        if (!aside.empty()) state_->notice += " The damaged file is kept as " + aside;
    } else if (!aside.empty()) {
        state_->notice = fmt::format(
            "The saved game was {}, so the game starts afresh. The {} is "
            "kept as {}",
            file.wasMissing() ? "missing and its copy damaged" : "damaged",
            file.wasMissing() ? "damaged copy" : "old file", aside);
    }
    if (!state_->notice.empty()) {
        state_->noticeTitle = fmt::format("Saved game {}", what);
        logWarning("{}", state_->notice);
    }
    // After a restore the file has just come from the copy, so there is nothing newer to keep;
    // otherwise the opened file is copied at once.
    if (!file.restoredFrom()) {
        state_->copyWanted = true;
        state_->writeChanges();
    }
}

Store::~Store() {
    if (!state_->file) return;
    state_->commitsUntilRetry = 0;
    if (state_->hasWork() || !state_->isCopyCurrent) state_->writeChanges(true);
    state_->file->forgetRestore();
}

int Store::get(const IntKey& key) const {
    return state_->read(key);
}
float Store::get(const FloatKey& key) const {
    return state_->read(key);
}
std::string Store::get(const TextKey& key) const {
    return state_->read(key);
}
bool Store::has(const KeyName& key) const {
    return state_->values.contains(key);
}

int Store::add(const IntKey& key, int amount) {
    using Limits = std::numeric_limits<int>;
    // Summed in 64 bits: 2147483647 + 1 gives 2147483648, which is clamped back to 2147483647
    // where an int would overflow.
    const auto sum = static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{get(key)} + amount, Limits::min(), Limits::max()));
    set(key, sum);
    return sum;
}

std::optional<StoredValue> Store::value(std::string_view name) const {
    const auto found = state_->values.find(name);
    if (found == state_->values.end()) return std::nullopt;
    return found->second;
}

void Store::setValue(std::string_view name, StoredValue value) {
    const auto found = state_->values.find(name);
    // The kind counts as well as the value: an int 0 over a float 0 is a change, and so is 0 under
    // a name not yet stored.
    if (found != state_->values.end() && found->second == value) return;
    state_->values.insert_or_assign(std::string(name), std::move(value));
    if (state_->file && !state_->lasting) state_->changed.emplace(name);
}

void Store::save() {
    state_->flushWanted = state_->file.has_value();
}

void Store::commit() {
    State& state = *state_;
    if (!state.file) return;
    if (!std::exchange(state.isRestoreTold, true)) state.file->forgetRestore();
    // The count stays at or below 0 until keepCopy() resets it, so a copy that failed remains
    // wanted.
    if (--state.commitsUntilCopy <= 0) state.copyWanted = true;
    if (!state.hasWork()) return;
    // At 0, a frame with work writes at once. After a failure the count starts at
    // kCommitsBetweenRetries, and the commit that takes it from 1 to 0 goes on to write.
    if (state.commitsUntilRetry > 0 && --state.commitsUntilRetry > 0) return;
    // Compared with the state after the write, so that onSavingFails runs when failures begin and
    // not at every retry.
    const bool wasSaving = state.failure.empty();
    state.writeChanges();
    if (wasSaving && !state.failure.empty() && onSavingFails) onSavingFails();
}

bool Store::saveNow() {
    State& state = *state_;
    if (!state.file) return true;
    if (!state.hasWork() && state.isCopyCurrent) return true;
    if (!state.failure.empty()) logInfo("Saving what could not be saved before…");
    state.commitsUntilRetry = 0;
    // Finishing, so a copy older than the file is renewed too. A failure shows in the result;
    // onSavingFails is not called.
    state.writeChanges(true);
    return state.failure.empty();
}

const std::string& Store::saveFailure() const {
    return state_->failure;
}

const std::string& Store::notice() const {
    return state_->notice;
}

const std::string& Store::noticeTitle() const {
    return state_->noticeTitle;
}

ScratchWrites::ScratchWrites() {
    Store::State& state = *store().state_;
    assert(!state.lasting);
    // Copies the whole map, so the cost of starting grows with the store.
    state.lasting = state.values;
}

ScratchWrites::~ScratchWrites() {
    Store::State& state = *store().state_;
    // The exchange empties `lasting`, so setValue() records changes again. Names changed before
    // the scratch writes stay owed, with their values back in place.
    state.values = *std::exchange(state.lasting, std::nullopt);
}

}  // namespace engine
