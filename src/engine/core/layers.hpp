// Sets of object layers, for casts and cameras.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace engine {

inline constexpr int kLayerCount = 32;
/// The layer that a cast passes through unless its mask names it.
inline constexpr int kIgnoreCastsLayer = 2;

class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<int> layers) {
        for (const int layer : layers) bits_ |= 1U << layer;
    }

    static constexpr LayerMask all() { return fromBits(~0U); }
    [[nodiscard]] constexpr LayerMask with(LayerMask more) const {
        return fromBits(bits_ | more.bits_);
    }
    [[nodiscard]] constexpr LayerMask without(LayerMask less) const {
        return fromBits(bits_ & ~less.bits_);
    }
    [[nodiscard]] constexpr bool has(int layer) const { return ((bits_ >> layer) & 1U) != 0; }

private:
    static constexpr LayerMask fromBits(std::uint32_t bits) {
        LayerMask mask;
        mask.bits_ = bits;
        return mask;
    }

    std::uint32_t bits_ = 0;
};

inline constexpr LayerMask kDefaultCastLayers = LayerMask::all().without({kIgnoreCastsLayer});

}  // namespace engine
