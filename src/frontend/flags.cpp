#include "frontend/flags.hpp"

#include "engine/platform/assets.hpp"

#include <map>
#include <mutex>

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

std::string assetOf(int countryNumber) {
    return fmt::format("flags/{}.png", country(countryNumber).code);
}

}  // namespace

Bitmap flagPicture(int countryNumber) {
    // A shop paints a dozen pictures from flags at once, on as many threads, beside the flags
    // themselves: each file is read once.
    static std::mutex mutex;
    static std::map<int, Bitmap> read;
    const std::scoped_lock lock(mutex);
    auto found = read.find(countryNumber);
    if (found == read.end()) {
        found = read.emplace(countryNumber,
                             withoutMargin(Bitmap::fromPng(assetPath(assetOf(countryNumber)))))
                    .first;
    }
    return found->second;
}

Texture flagOf(int countryNumber) {
    if (!isCountry(countryNumber)) return {};
    return Texture::named(assetOf(countryNumber),
                          [countryNumber] { return flagPicture(countryNumber); });
}

}  // namespace snooker
