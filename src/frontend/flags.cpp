#include "frontend/flags.hpp"

#include "engine/platform/assets.hpp"

namespace snooker {
namespace {

/// The files hold each flag inside a clear margin, and far larger than any screen shows it. A
/// software renderer is slow to make the mipmaps of so large a picture.
Bitmap withoutMargin(const Bitmap& file) {
    constexpr Vec2 kMargin{25, 25};
    constexpr int kWidth = 128;
    constexpr int kHeight = 96;
    const Vec2 size(file.width(), file.height());
    return Bitmap::paint(kWidth, kHeight, [&](Vec2 uv) {
        return file.sample((kMargin + uv * (size - 2.0F * kMargin)) / size);
    });
}

}  // namespace

Texture flagOf(int countryNumber) {
    if (!isCountry(countryNumber)) return {};
    const std::string asset = fmt::format("flags/{}.png", country(countryNumber).code);
    return Texture::named(asset,
                          [asset] { return withoutMargin(Bitmap::fromPng(assetPath(asset))); });
}

}  // namespace snooker
