// Ken Perlin's improved gradient noise, and fractal sums of it.
#pragma once

#include "shared/game.hpp"

namespace snooker {

class ImprovedPerlin {
public:
    /// The first one made becomes the instance; another is an error in the log.
    ImprovedPerlin();
    ~ImprovedPerlin();
    ImprovedPerlin(const ImprovedPerlin&) = delete;
    ImprovedPerlin& operator=(const ImprovedPerlin&) = delete;

    static ImprovedPerlin& Instance();

    [[nodiscard]] int Perm(int i) const;

    [[nodiscard]] float Noise(float x) const;
    [[nodiscard]] float Noise(float x, float y) const;
    [[nodiscard]] float Noise(float x, float y, float z) const;

    // `H` is the roughness exponent and `lacunarity` the step in frequency. A fraction of an octave
    // is added in that measure: in one dimension after the whole ones, in three after one more.
    [[nodiscard]] float fBm1(float x, float H, float lacunarity, float octaves) const;
    [[nodiscard]] float fBm1(Vec3 vertex, float H, float lacunarity, float octaves) const;
    [[nodiscard]] float fBm1(float x, float y, float z, float H, float lacunarity,
                             float octaves) const {
        return fBm1(Vec3(x, y, z), H, lacunarity, octaves);
    }

private:
    static inline ImprovedPerlin* instance = nullptr;
};

}  // namespace snooker
