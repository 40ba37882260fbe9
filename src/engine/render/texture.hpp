// A picture to draw with. It is a cheap handle, and its pixels are made when first drawn.
#pragma once

#include "engine/render/bitmap.hpp"

#include <memory>

namespace engine {

struct TextureOptions {
    bool repeats = false;  ///< Otherwise its edge goes on outside 0..1.
    bool mipmaps = true;
    /// A picture reaches the shader with its alpha premultiplied; data arrives as it is.
    bool isData = false;
    /// Reading only the nearest mipmap is faster, and as good for a fine, even pattern.
    bool blendsMipmaps = true;
};

/// Copies share one picture. An empty handle draws as plain white.
class Texture {
public:
    /// Must be pure: it may run on another thread, beside other makers.
    using Maker = std::function<Bitmap()>;

    Texture() = default;
    /// The process's one texture of that name. `make` is kept from the first call and may run at
    /// any later time, so it captures by value and the name covers all that it depends on.
    static Texture named(std::string_view name, Maker make, TextureOptions options = {});
    /// A texture that goes with its last handle.
    explicit Texture(Maker make, TextureOptions options = {});

    /// A PNG file by its full path.
    static Texture png(const std::string& path);
    /// An SVG file of the assets, such as "art/trophy.svg", rendered at that size.
    static Texture svg(const std::string& asset, int width, int height);

    explicit operator bool() const { return content_ != nullptr; }
    bool operator==(const Texture&) const = default;

    /// Which picture it is: the same for all its copies.
    [[nodiscard]] const void* identity() const { return content_.get(); }
    /// Empty unless it is a named one.
    [[nodiscard]] std::string_view name() const;
    /// Makes its pixels anew; they are not kept in memory once the GPU has them.
    [[nodiscard]] Bitmap bitmap() const;

private:
    friend class Gpu;

    struct Content {
        std::string name;
        Maker make;
        TextureOptions options;
    };

    std::shared_ptr<Content> content_;
};

}  // namespace engine
