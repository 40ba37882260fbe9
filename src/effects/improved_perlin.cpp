/*
 * Computes gradient noise in one, two or three dimensions and sums octaves of it. Axis splits a
 * coordinate into a lattice cell and an offset; each Noise nests one blend per dimension, x
 * innermost, and hashes the cells through Perm to pick a gradient at each corner. Both fBm1 forms
 * here pass Noise to fractalSum, which owns the octave loop. The noise depends on no mutable
 * state; the constructor, destructor and Instance share just the instance pointer.
 */
#include "effects/improved_perlin.hpp"

#include <array>
#include <memory>

namespace snooker {
namespace {

constexpr std::array<std::uint8_t, 256> kPermutation{
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103,
    30,  69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,
    197, 62,  94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174,
    20,  125, 136, 171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231,
    83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143,
    54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196,
    135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124,
    123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,
    182, 189, 28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101,
    155, 167, 43,  172, 9,   129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185,
    112, 104, 218, 246, 97,  228, 251, 34,  242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,
    51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,  181, 199, 106, 157, 184, 84,  204, 176,
    115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114, 67,  29,  24,  72,  243,
    141, 128, 195, 78,  66,  215, 61,  156, 180};

/// One coordinate on the lattice.
struct Axis {
    // Flooring makes negative values work: -0.25 gives cell -1 and offset 0.75. The fmod keeps the
    // cell small enough for an int, and Perm masks the rest, so -1 reads entry 255 and the far
    // side of cell 255 reads entry 0.
    explicit Axis(float value)
        : cell(static_cast<int>(std::fmod(std::floor(value), 256.0F))),
          offset(value - std::floor(value)) {}

    /// Blends what `at` gives for the cell's near side (0) and its far side (1).
    template <class At>
    [[nodiscard]] float blend(At at) const {
        // The curve 6t^5 - 15t^4 + 10t^3 has zero slope at 0 and 1, so neighbouring cells join
        // without a crease; 0.5 gives 0.5.
        const float fade = offset * offset * offset * (offset * (offset * 6 - 15) + 10);
        const float near = at(cell, offset);
        return near + fade * (at(cell + 1, offset - 1) - near);
    }

    int cell;
    float offset;
};

float signedBy(int hash, int bit, float value) {
    return (hash & bit) != 0 ? -value : value;
}

// The low four bits pick two of the three coordinates and their signs: hash 14 takes y and x and
// yields y - x.
float gradient(int hash, float x, float y, float z) {
    const int h = hash & 15;
    const float u = h < 8 ? x : y;
    const float v = h < 4 ? y : h == 12 || h == 14 ? x : z;
    return signedBy(h, 1, u) + signedBy(h, 2, v);
}

template <class Point, class NoiseAt>
float fractalSum(Point point, float H, float lacunarity, float whole, float part, NoiseAt noiseAt) {
    float sum = 0;
    float frequency = 1;
    for (float octave = 0; octave < whole; ++octave) {
        sum += noiseAt(point) * std::pow(frequency, -H);
        frequency *= lacunarity;
        point *= lacunarity;
    }
    // The point and frequency already stand at the next octave here, so only its weight is cut by
    // the fraction.
    return part == 0 ? sum : sum + part * noiseAt(point) * std::pow(frequency, -H);
}

}  // namespace

ImprovedPerlin::ImprovedPerlin() {
    if (instance != nullptr) {
        logError("Cannot have two instances of ImprovedPerlin.");
    } else {
        instance = this;
    }
}

ImprovedPerlin::~ImprovedPerlin() {
    // A rejected second object must not clear the pointer to the first when it dies.
    if (instance == this) instance = nullptr;
}

ImprovedPerlin& ImprovedPerlin::Instance() {
    // Made only when no object has registered itself; its constructor then sets the pointer
    // returned below.
    static std::unique_ptr<ImprovedPerlin> own;
    if (instance == nullptr) own = std::make_unique<ImprovedPerlin>();
    return *instance;
}

int ImprovedPerlin::Perm(int i) const {
    return kPermutation[i & 255];
}

float ImprovedPerlin::Noise(float x) const {
    return Axis(x).blend([&](int i, float dx) { return signedBy(Perm(i), 1, dx); });
}

float ImprovedPerlin::Noise(float x, float y) const {
    return Axis(y).blend([&](int j, float dy) {
        return Axis(x).blend([&](int i, float dx) {
            const int hash = Perm(Perm(i) + j);
            return signedBy(hash, 2, dx) + signedBy(hash, 1, dy);
        });
    });
}

float ImprovedPerlin::Noise(float x, float y, float z) const {
    return Axis(z).blend([&](int k, float dz) {
        return Axis(y).blend([&](int j, float dy) {
            return Axis(x).blend(
                [&](int i, float dx) { return gradient(Perm(Perm(Perm(i) + j) + k), dx, dy, dz); });
        });
    });
}

float ImprovedPerlin::fBm1(float x, float H, float lacunarity, float octaves) const {
    return fractalSum(x, H, lacunarity, std::trunc(octaves), octaves - std::trunc(octaves),
                      [this](float at) { return Noise(at); });
}

float ImprovedPerlin::fBm1(Vec3 vertex, float H, float lacunarity, float octaves) const {
    // With 2.5 octaves this sums three whole ones and half of the fourth, where the
    // one-dimensional form sums two and half of the third.
    return fractalSum(vertex, H, lacunarity, std::ceil(octaves), octaves - std::trunc(octaves),
                      [this](Vec3 at) { return Noise(at.x, at.y, at.z); });
}

}  // namespace snooker
