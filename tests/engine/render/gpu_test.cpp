#include "engine/render/gpu.hpp"

#include "engine/platform/window.hpp"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

namespace engine {
namespace {

/// Every level that GL makes for that picture, read back through a framebuffer.
std::vector<Bitmap> madeByGl(const Bitmap& picture) {
    GLuint texture = 0;
    GLuint framebuffer = 0;
    glGenTextures(1, &texture);
    glGenFramebuffers(1, &framebuffer);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width(), picture.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, picture.pixels().data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    std::vector<Bitmap> levels;
    int width = picture.width();
    int height = picture.height();
    for (int level = 1; width > 1 || height > 1; ++level) {
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
        Bitmap read(width, height);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, read.pixels().data());
        levels.push_back(std::move(read));
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
    return levels;
}

Bitmap noise(int width, int height) {
    std::mt19937 random(static_cast<unsigned>(width * 1000 + height));
    std::uniform_int_distribution<int> byte(0, 255);
    Bitmap picture(width, height);
    for (Pixel& pixel : picture.pixels()) {
        pixel = {static_cast<std::uint8_t>(byte(random)), static_cast<std::uint8_t>(byte(random)),
                 static_cast<std::uint8_t>(byte(random)), static_cast<std::uint8_t>(byte(random))};
    }
    return picture;
}

/// The most that any channel of any pixel differs by.
int largestDifference(const Bitmap& one, const Bitmap& other) {
    int largest = 0;
    for (std::size_t index = 0; index < one.pixels().size(); ++index) {
        const Pixel a = one.pixels()[index];
        const Pixel b = other.pixels()[index];
        for (const int difference : {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}) {
            largest = std::max(largest, std::abs(difference));
        }
    }
    return largest;
}

// The mipmaps are made beside the pictures, off the thread that draws: the pictures must show as
// they did when GL made them. They are the same to the bit where a side is even or small; where
// GL's place of reading is rounded on a long odd side, a few pixels may be one step off.
TEST(Gpu, MipmapsAreThoseThatGlMakes) {
    struct Case {
        int width;
        int height;
        int tolerance;
    };
    const Window window({.size = {8, 8}, .offscreen = true});
    for (const auto [width, height, tolerance] : {Case{64, 64, 0},
                                                  {1280, 720, 0},
                                                  {576, 256, 0},
                                                  {128, 96, 0},
                                                  {37, 22, 0},
                                                  {5, 3, 0},
                                                  {1, 9, 0},
                                                  {333, 97, 1},
                                                  {1023, 511, 1}}) {
        const Bitmap picture = noise(width, height);
        const std::vector<Bitmap> expected = madeByGl(picture);
        Bitmap level = picture;
        for (std::size_t index = 0; index < expected.size(); ++index) {
            level = halved(level);
            ASSERT_EQ(level.width(), expected[index].width());
            ASSERT_EQ(level.height(), expected[index].height());
            EXPECT_LE(largestDifference(level, expected[index]), tolerance)
                << width << "x" << height << " at level " << index + 1;
        }
    }
}

}  // namespace
}  // namespace engine
