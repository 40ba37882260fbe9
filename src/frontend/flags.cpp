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

/// A flag cue's tile asks for its flag twice running, for the wrap and for the badge.
Bitmap readFlag(const std::string& asset) {
    static std::pair<std::string, Bitmap> last;
    if (last.first != asset) last = {asset, withoutMargin(Bitmap::fromPng(assetPath(asset)))};
    return last.second;
}

}  // namespace

Texture flagOf(int countryNumber) {
    if (!isCountry(countryNumber)) return {};
    const std::string asset = fmt::format("flags/{}.png", country(countryNumber).code);
    return Texture::named(asset, [asset] { return readFlag(asset); });
}

}  // namespace snooker
