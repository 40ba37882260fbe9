// A picture in memory, read from a file, rendered from SVG or painted by code.
#pragma once

#include "engine/core/math.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Eight bits a channel, sRGB, alpha not premultiplied.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel from(Color color);
    [[nodiscard]] Color color() const;
    bool operator==(const Pixel&) const = default;
};

/// Rows run from the top down, and so does v: uv (0, 0) is the top left corner. What cannot be
/// read or written throws std::runtime_error.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color fill = colors::Clear);

    static Bitmap fromPng(const std::string& path);
    /// The drawing fitted into that size, keeping its shape; a side of 0 follows from the other.
    static Bitmap fromSvg(std::string_view text, int width, int height);
    static Bitmap fromSvgFile(const std::string& path, int width, int height);
    /// Asks `colorAt` for the uv of each pixel's centre.
    static Bitmap paint(int width, int height, const std::function<Color(Vec2)>& colorAt);

    void savePng(const std::string& path) const;

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] Pixel& at(int x, int y) { return pixels_[indexOf(x, y)]; }
    [[nodiscard]] Pixel at(int x, int y) const { return pixels_[indexOf(x, y)]; }
    [[nodiscard]] std::vector<Pixel>& pixels() { return pixels_; }
    [[nodiscard]] const std::vector<Pixel>& pixels() const { return pixels_; }

    /// The colour between the four nearest pixels; the edge goes on outside 0..1.
    [[nodiscard]] Color sample(Vec2 uv) const;
    /// Lays `picture` over this one with its top left corner at that pixel.
    void draw(const Bitmap& picture, int left, int top);

private:
    [[nodiscard]] std::size_t indexOf(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace engine
