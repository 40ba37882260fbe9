// All that a picture is drawn from, as bytes, so that two pictures can be told apart without
// drawing them.
#pragma once

#include <cstddef>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

namespace engine {

class Fingerprint {
public:
    /// Adds a value by its bytes: floats and pointers, and structs of them without padding.
    template <class T>
    void add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        const auto bytes = std::as_bytes(std::span<const T, 1>(&value, 1));
        const std::size_t end = bytes_.size();
        bytes_.resize(end + bytes.size());
        std::memcpy(&bytes_[end], bytes.data(), bytes.size());
    }
    template <class T>
    void add(const std::vector<T>& values) {
        for (const T& value : values) add(value);
    }

    void clear() { bytes_.clear(); }
    bool operator==(const Fingerprint&) const = default;

private:
    std::vector<std::byte> bytes_;
};

}  // namespace engine
