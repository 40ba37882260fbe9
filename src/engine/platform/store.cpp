#include "engine/platform/store.hpp"

#include "engine/core/game_clock.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/store_file.hpp"

#include <algorithm>
#include <limits>
#include <set>
#include <unordered_map>
#include <utility>

namespace engine {

namespace {

constexpr int kCommitsBetweenRetries = kFramesPerSecond;

/// These two let the map be searched by a key, whose hash is known already, or by a bare name.
struct NameHash {
    using is_transparent = void;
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
    std::set<std::string> changed;
    std::optional<StoreFile> file;
    std::string notice;
    bool flushWanted = false;
    bool failing = false;
    int commitsUntilRetry = 0;

    template <class T>
    [[nodiscard]] T read(const Key<T>& key) const {
        const auto found = values.find(static_cast<const KeyName&>(key));
        const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
        return value != nullptr ? *value : T{};
    }

    void writeChanges() {
        StoreFile::Entries entries;
        const Values& source = lasting ? *lasting : values;
        for (const std::string& name : changed) entries.emplace_back(name, source.at(name));
        try {
            file->write(entries, flushWanted);
        } catch (const DatabaseError& error) {
            if (!failing) logError("Cannot save the game ({}); trying again.", error.what());
            failing = true;
            commitsUntilRetry = kCommitsBetweenRetries;
            return;
        }
        if (failing) logInfo("The game is saved again.");
        failing = false;
        flushWanted = false;
        changed.clear();
    }
};

Store::Store() : state_(std::make_unique<State>()) {}

Store::Store(const std::string& folder) : Store() {
    StoreFile& file = state_->file.emplace(folder);
    for (auto& entry : file.load()) state_->values.insert(std::move(entry));
    if (file.damagedCopy().empty()) return;
    state_->notice =
        "The saved game was damaged, so the game starts afresh. The old file is kept as " +
        file.damagedCopy();
    logWarning("{}", state_->notice);
}

Store::~Store() {
    state_->commitsUntilRetry = 0;
    state_->failing = false;  // So that a last failure is reported too.
    commit();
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
    if (found != state_->values.end() && found->second == value) return;
    state_->values.insert_or_assign(std::string(name), std::move(value));
    if (state_->file && !state_->lasting) state_->changed.emplace(name);
}

void Store::save() {
    state_->flushWanted = state_->file.has_value();
}

void Store::commit() {
    if (state_->changed.empty() && !state_->flushWanted) return;
    if (state_->commitsUntilRetry > 0 && --state_->commitsUntilRetry > 0) return;
    state_->writeChanges();
}

const std::string& Store::notice() const {
    return state_->notice;
}

ScratchWrites::ScratchWrites() {
    Store::State& state = *store().state_;
    assert(!state.lasting);
    state.lasting = state.values;
}

ScratchWrites::~ScratchWrites() {
    Store::State& state = *store().state_;
    state.values = *std::exchange(state.lasting, std::nullopt);
}

}  // namespace engine
