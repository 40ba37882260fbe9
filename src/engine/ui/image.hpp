// A picture or a drawn shape in a widget's rectangle.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"

#include <optional>

namespace engine {

/// A corner radius that makes a disc or a pill of any rectangle.
inline constexpr float kRound = 1e6F;

enum class Gradient { Downward, Rightward, Radial };

/// A rounded rectangle. Lengths are logical pixels.
struct Look {
    Color fill = colors::White;
    std::optional<Color> fillEnd = std::nullopt;  ///< Makes the fill a gradient.
    Gradient gradient = Gradient::Downward;
    Vec2 focus{0.5F, 0.5F};  ///< Where a radial gradient starts, 0..1 from the bottom left.
    float radius = 0;
    float borderWidth = 0;
    Color border = colors::Clear;
    Color shadow = colors::Clear;
    float shadowBlur = 0;
    Vec2 shadowOffset{0, 0};

    [[nodiscard]] constexpr Look rounded(float to) const {
        Look changed = *this;
        changed.radius = to;
        return changed;
    }
    [[nodiscard]] constexpr Look bordered(Color color, float width = 1) const {
        Look changed = *this;
        changed.border = color;
        changed.borderWidth = width;
        return changed;
    }
};

enum class Direction { Right, Left, Up, Down };

/// Write its fields at any time. A disabled Image is not shown.
class Image : public Component {
public:
    enum class Fit { Stretch, Contain, Cover };

    explicit Image(const Look& firstLook = {}) : look(firstLook) {}
    explicit Image(Texture picture) : texture(std::move(picture)), needsTexture(true) {}

    Look look;
    /// Multiplies the fill, and so takes the shape's corners and border.
    Texture texture;
    Fit fit = Fit::Stretch;
    /// Shows nothing while it has no texture.
    bool needsTexture = false;
    /// Tints all of it.
    Color color = colors::White;
    /// The share that is shown, 0..1, growing in `fillDirection`.
    float fillAmount = 1;
    Direction fillDirection = Direction::Right;
};

}  // namespace engine
