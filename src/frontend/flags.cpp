#include "frontend/flags.hpp"

#include "engine/platform/assets.hpp"

namespace snooker {
namespace {

/// The files hold each flag inside a clear margin.
Bitmap withoutMargin(const Bitmap& file) {
    constexpr int kMargin = 25;
    Bitmap flag(std::max(file.width() - 2 * kMargin, 1), std::max(file.height() - 2 * kMargin, 1));
    flag.draw(file, -kMargin, -kMargin);
    return flag;
}

}  // namespace

Texture flagOf(int countryNumber) {
    if (!isCountry(countryNumber)) return {};
    const std::string asset = fmt::format("flags/{}.png", country(countryNumber).code);
    return Texture::named(asset, [asset] { return withoutMargin(Bitmap::fromPng(assetPath(asset))); });
}

}  // namespace snooker
