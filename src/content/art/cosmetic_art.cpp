#include "content/art/cosmetic_art.hpp"

#include "engine/render/gpu.hpp"

#include <future>
#include <map>
#include <mutex>

namespace snooker::art {
namespace {

/// A painting that may be begun before it is asked for. It is taken once: a later making, under a
/// new GL context, paints anew, as the texture would without it.
class Ahead {
public:
    explicit Ahead(Texture::Maker paint) : paint_(std::move(paint)) {}

    void begin() {
        const std::scoped_lock lock(mutex_);
        if (!begun_.valid()) begun_ = std::async(std::launch::async, paint_);
    }

    Bitmap take() {
        std::future<Bitmap> begun;
        {
            const std::scoped_lock lock(mutex_);
            begun = std::move(begun_);
        }
        return begun.valid() ? begun.get() : paint_();
    }

private:
    const Texture::Maker paint_;
    std::mutex mutex_;
    std::future<Bitmap> begun_;
};

struct Paintings {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<Ahead>, std::less<>> byName;
};

Paintings& paintings() {
    static Paintings all;
    return all;
}

}  // namespace

Texture paintedAhead(std::string_view name, Texture::Maker paint, TextureOptions options) {
    Paintings& all = paintings();
    std::shared_ptr<Ahead> ahead;
    {
        const std::scoped_lock lock(all.mutex);
        auto& known = all.byName[std::string(name)];
        if (!known) known = std::make_shared<Ahead>(std::move(paint));
        ahead = known;
    }
    return Texture::named(
        name, [ahead] { return ahead->take(); }, options);
}

void beginPainting(const Texture& texture) {
    // Without a GL context nothing is drawn, and what the context holds is not made again.
    if (!Gpu::exists() || gpu().holds(texture)) return;
    Paintings& all = paintings();
    std::shared_ptr<Ahead> ahead;
    {
        const std::scoped_lock lock(all.mutex);
        const auto found = all.byName.find(texture.name());
        if (found == all.byName.end()) return;
        ahead = found->second;
    }
    ahead->begin();
}

}  // namespace snooker::art
