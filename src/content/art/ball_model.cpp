#include "content/art/ball_model.hpp"

#include "content/art/ball_skins.hpp"
#include "content/art/club_light.hpp"
#include "content/art/surfaces.hpp"
#include "content/art/table_model.hpp"
#include "engine/render/mesh_shapes.hpp"
#include "shared/balls.hpp"

#include <glm/ext/matrix_transform.hpp>

namespace snooker::art {
namespace {

constexpr float kShadowSize = 1.75F;

/// The square that ball.glsl draws a ball of radius 1 on.
Mesh ballMesh() {
    return Mesh::named("ball", [] {
        MeshData square = shapes::plane(Vec2(2));
        square.customBounds = Bounds{Vec3(-1), Vec3(1)};
        return square;
    });
}

/// A faint cloudiness in the resin: all that shows a plain ball turning.
Texture resin() {
    return tile("resin", 128, 64, [](Vec2 uv) {
        const float cloud = tileNoise(uv, 7, 4) + 0.5F * tileNoise(uv, 18, 9);
        const float awayFromPoles = std::sin(uv.y * kPi);
        return shaded(colors::White, 0.93F + 0.05F * cloud * awayFromPoles);
    });
}

/// A body's spin is capped and says little of its rolling, so the model turns by itself. It does
/// so as it is drawn, and costs a game without pictures nothing.
class RollingBall : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    Placed shapeFor(const Camera& /*camera*/) override {
        const Vec3 place = object().position();
        const float radius = kBallModelRadius * object().scale().x;
        const Vec3 way = atHeight(place - lastPlace_.value_or(place), 0);
        lastPlace_ = place;
        if (const Vec3 axis = normalized(glm::cross(kUp, way)); axis != kZero) {
            turn_ = glm::normalize(angleAxis(toDegrees(glm::length(way) / radius), axis) * turn_);
        }
        material.set("_Cloth", presentCloth());
        return {mesh,
                glm::scale(glm::translate(Mat4(1), place) * glm::mat4_cast(turn_), Vec3(radius))};
    }

private:
    std::optional<Vec3> lastPlace_;
    Quat turn_ = angleAxis(90, kRight);
};

MeshRenderer& dress(Object& ball, Color color, Texture skin) {
    // The shader draws the ball on a square of its own that faces the camera, not on its mesh.
    constexpr bool kStaysOnItsMesh = false;
    Material material(
        clubShader("ball.glsl", {}, kStaysOnItsMesh),
        {.blend = Blend::Alpha, .cull = Cull::None, .queue = queues::Balls, .isSolid = true});
    material.setColor(color).setMainTexture(std::move(skin));
    return ball.add<RollingBall>(ballMesh(), material);
}

Texture shadowShape() {
    return Texture::named("ball shadow", [] {
        return Bitmap::paint(64, 64, [](Vec2 uv) {
            const float radius = 2 * glm::distance(uv, Vec2(0.5F));
            const float core = 1 - glm::smoothstep(0.25F, 0.66F, radius);
            const float halo = 1 - glm::smoothstep(0.2F, 1.0F, radius);
            return colors::Black.withAlpha(0.48F * core + 0.3F * halo);
        });
    });
}

class BedShadow : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    Placed shapeFor(const Camera& /*camera*/) override {
        constexpr float kTolerance = 0.2F;
        const Vec3 place = object().position();
        if (std::abs(place.y - layout::kBedHeight) > kTolerance) return {};
        // That of a point low in the ball, so that the darkest part stays where it touches.
        const Vec3 center = shadowOf(atHeight(place, layout::kBedHeight + 0.3F));
        return {mesh, glm::scale(glm::translate(Mat4(1), center), Vec3(kShadowSize))};
    }
};

}  // namespace

Color ballColor(int number) {
    constexpr std::uint32_t kColours[] = {0xFFD21F, 0x12CF7A, 0xA35A22,
                                          0x1F5CF0, 0xFF93B4, 0x151517};
    return Color::hex(isColour(number) ? kColours[number - kYellow] : 0xDC141E);
}

MeshRenderer& dressBall(Object& ball, int number) {
    return dress(ball, ballColor(number), resin());
}

MeshRenderer& dressCueBall(Object& ball) {
    return dress(ball, colors::White, clubBall().texture);
}

Template ballShadow() {
    return [material = shadowMaterial(shadowShape())](Object& shadow) {
        shadow.name = "Shadow";
        shadow.add<BedShadow>(Mesh::plane(), material);
    };
}

std::vector<BallPlace> ballsSetUp(float radius) {
    using layout::kSpots;
    std::vector<BallPlace> balls{{0, layout::kDeeCenter + Vec3(-2.2F, 0, -2)}};
    for (int number = kYellow; number <= kBlack; ++number) {
        balls.push_back({number, kSpots[number - kYellow]});
    }
    const Vec3 apex = kSpots[kPink - kYellow] + kRight * (2.1F * radius);
    int number = kFirstRed;
    for (float row = 0; number <= kLastRed; ++row) {
        for (float across = -row; across <= row; across += 2) {
            balls.push_back({number++, apex + Vec3(row * std::sqrt(3.0F), 0, across) * radius});
        }
    }
    return balls;
}

}  // namespace snooker::art
