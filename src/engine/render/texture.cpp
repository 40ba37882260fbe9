/*
 * A texture is a shared record of how to make its pixels, and bitmap() runs that maker anew on
 * each call. png() and svg() build a name and go through named().
 */
#include "engine/render/texture.hpp"

#include "engine/platform/assets.hpp"

#include <fmt/core.h>

#include <map>
#include <mutex>

namespace engine {

Texture::Texture(Maker make, TextureOptions options)
    : content_(std::make_shared<Content>(Content{{}, std::move(make), options})) {}

Texture Texture::named(std::string_view name, Maker make, TextureOptions options) {
    static std::map<std::string, Texture, std::less<>> known;
    static std::mutex mutex;  // One texture's maker may ask for another.
    const std::scoped_lock lock(mutex);
    // The maker and options of a later call are dropped.
    if (const auto found = known.find(name); found != known.end()) return found->second;
    // The maker is stored but not run under the lock, so one that calls named() cannot deadlock
    // here.
    Texture texture(std::move(make), options);
    texture.content_->name = name;
    known.emplace(name, texture);
    return texture;
}

Texture Texture::png(const std::string& path) {
    return named(path, [path] { return Bitmap::fromPng(path); });
}

Texture Texture::svg(const std::string& asset, int width, int height) {
    // The size is in the name, so 64x64 and 128x128 are two textures.
    return named(fmt::format("{} {}x{}", asset, width, height),
                 [=] { return Bitmap::fromSvgFile(assetPath(asset), width, height); });
}

std::string_view Texture::name() const {
    return content_ ? std::string_view(content_->name) : std::string_view();
}

Bitmap Texture::bitmap() const {
    return content_ ? content_->make() : Bitmap(1, 1, colors::White);
}

}  // namespace engine
