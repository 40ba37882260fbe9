// The store: the integers, floats and texts that outlive a run of the game.
#pragma once

#include "engine/core/service.hpp"
#include "engine/platform/store_key.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using StoredValue = std::variant<int, float, std::string>;

/// Reads and writes go to memory. All that changed since the last commit reaches the disk as one
/// transaction, so a purchase is whole or absent whenever the process dies. Beside the file lies
/// its last good copy, taken at the opening, every few minutes and at the end.
class Store : public Service<Store> {
public:
    /// A store that is forgotten when it goes.
    Store();
    /// The store in `folder`, which is made if need be. A damaged one is moved aside, and the last
    /// good copy takes its place, as it takes that of a missing one. Throws, with one line for the
    /// player, if the folder cannot be used or another game is using it.
    explicit Store(const std::string& folder);
    /// Saves.
    ~Store();

    // A key that was never written, or holds another kind, reads as 0 or the empty text. A number
    // read where another kind is stored is logged, once for each key.
    [[nodiscard]] int get(const IntKey& key) const;
    [[nodiscard]] float get(const FloatKey& key) const;
    [[nodiscard]] std::string get(const TextKey& key) const;
    [[nodiscard]] bool has(const KeyName& key) const;

    void set(const IntKey& key, int value) { setValue(key.name(), value); }
    void set(const FloatKey& key, float value) { setValue(key.name(), value); }
    void set(const TextKey& key, std::string_view value) {
        setValue(key.name(), std::string(value));
    }
    /// Changes a counter, which stops at the ends of an int, and returns its new value.
    int add(const IntKey& key, int amount);
    /// Writes 0 under each key.
    template <class... Keys>
    void zero(const Keys&... keys) {
        (set(keys, 0), ...);
    }

    // By name, for tools.
    [[nodiscard]] std::optional<StoredValue> value(std::string_view name) const;
    void setValue(std::string_view name, StoredValue value);

    /// Asks that this frame's commit also survive a power cut.
    void save();
    /// Ends a frame; free when nothing changed. A failed write or copy is logged and tried again
    /// later, and what it held stays in memory until then.
    void commit();
    /// Tries at once to write what a failed commit left, and the copy, as before quitting. False if
    /// it fails.
    bool saveNow();
    /// Why the changes cannot be saved, in the player's words; empty while nothing fails.
    [[nodiscard]] const std::string& saveFailure() const;
    /// Called at the end of a frame whose commit failed after saving had worked.
    std::function<void()> onSavingFails;

    /// What the player should be told about the opening: empty, unless the store was damaged or
    /// missing.
    [[nodiscard]] const std::string& notice() const;
    /// That notice's title: whether the save was found damaged or missing.
    [[nodiscard]] const std::string& noticeTitle() const;

private:
    friend class ScratchWrites;
    struct State;
    std::unique_ptr<State> state_;
};

/// While one lives, what is written can be read but never reaches the disk, and when it goes all
/// is as it was. Only one may live at a time.
class ScratchWrites {
public:
    ScratchWrites();
    ~ScratchWrites();
    ScratchWrites(const ScratchWrites&) = delete;
    ScratchWrites& operator=(const ScratchWrites&) = delete;
};

inline Store& store() {
    return Store::current();
}

/// A flag is set when it is greater than 0.
inline bool isOn(const IntKey& flag) {
    return store().get(flag) > 0;
}

}  // namespace engine
