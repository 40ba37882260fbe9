// Keys of the store. A key's type says what it holds and how many numbers complete its name.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// A key's text with its hash. It needs no allocation, and a plain key is hashed by the compiler.
class KeyName {
public:
    static constexpr std::uint64_t hashOf(std::string_view text) {
        std::uint64_t hash = 0xCBF29CE484222325;  // FNV-1a
        for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3;
        return hash;
    }

    [[nodiscard]] constexpr std::string_view name() const { return {text_.data(), size_}; }
    [[nodiscard]] constexpr std::uint64_t hash() const { return hash_; }

protected:
    constexpr explicit KeyName(std::string_view text) { append(text); }

    constexpr void append(std::string_view text) {
        for (const char c : text) text_.at(size_++) = c;
        hash_ = hashOf(name());
    }
    constexpr void append(std::int64_t number) {
        if (number < 0) {
            append("-");
            number = -number;
        }
        if (number >= 10) append(number / 10);
        append(std::string_view("0123456789").substr(static_cast<std::size_t>(number % 10), 1));
    }

private:
    std::array<char, 47> text_{};
    std::uint8_t size_ = 0;
    std::uint64_t hash_ = 0;
};

/// The key of one value of type T.
template <class T>
class Key : public KeyName {
public:
    constexpr explicit Key(std::string_view text) : KeyName(text) {}
    /// `base`, then `number` in decimal, then `suffix`.
    constexpr Key(std::string_view base, int number, std::string_view suffix = {}) : KeyName(base) {
        append(number);
        append(suffix);
    }
};

using IntKey = Key<int>;
using FloatKey = Key<float>;
using TextKey = Key<std::string>;

/// Keys that differ by one number: `TotalCoins[2]` is "TotalCoins2".
template <class T>
struct KeyList {
    std::string_view base;
    std::string_view suffix = {};

    constexpr Key<T> operator[](int number) const { return {base, number, suffix}; }
};

/// A key in its own right that also heads a list: `ID` and `ID[2]`.
template <class T>
struct KeyAndList : Key<T> {
    using Key<T>::Key;

    constexpr Key<T> operator[](int number) const { return {this->name(), number}; }
};

/// Keys that differ by two numbers: `Ach[2][13]` is "Ach213".
template <class T>
struct KeyTable {
    struct Row {
        Key<T> head;

        constexpr Key<T> operator[](int number) const { return {head.name(), number}; }
    };

    std::string_view base;

    constexpr Row operator[](int number) const { return {{base, number}}; }
};

}  // namespace engine
