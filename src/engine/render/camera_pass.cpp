#include "engine/render/camera_pass.hpp"

#include "engine/core/game_clock.hpp"
#include "engine/core/object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/fingerprint.hpp"
#include "engine/render/frame_target.hpp"
#include "engine/render/gpu.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"

#include <GLES3/gl3.h>

#include <tuple>

namespace engine {
namespace {

// Texture units. A sampler that its material does not set reads the white one.
constexpr int kWhiteUnit = 0;
constexpr int kDepthUnit = 1;
constexpr int kFirstMaterialUnit = 2;

/// False when the whole box lies beyond one of the view's six planes.
bool mayBeSeen(const Bounds& box, const Mat4& toClip) {
    glm::bvec3 allBelow(true);
    glm::bvec3 allAbove(true);
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner = glm::mix(box.min, box.max, glm::bvec3(i & 1, i & 2, i & 4));
        const Vec4 clip = toClip * Vec4(corner, 1);
        allBelow = allBelow && glm::lessThan(Vec3(clip), Vec3(-clip.w));
        allAbove = allAbove && glm::greaterThan(Vec3(clip), Vec3(clip.w));
    }
    return !glm::any(allBelow) && !glm::any(allAbove);
}

void switchTo(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void applyModes(const DrawModes& modes) {
    switchTo(GL_BLEND, modes.blend != Blend::Opaque);
    glBlendFunc(GL_ONE, modes.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    switchTo(GL_CULL_FACE, modes.cull != Cull::None);
    glCullFace(modes.cull == Cull::Front ? GL_FRONT : GL_BACK);
    switchTo(GL_DEPTH_TEST, modes.testsDepth);
    glDepthMask(modes.blend == Blend::Opaque || modes.isSolid ? GL_TRUE : GL_FALSE);
}

void applyProperties(const Material& material, const Program& program) {
    program.clearProperties();
    int unit = kFirstMaterialUnit;
    for (const auto& property : material.properties()) {
        const std::string& name = property.first;
        if (!program.has(name)) continue;
        const auto apply = [&]<class T>(const T& value) {
            if constexpr (std::is_same_v<T, Texture>) {
                gpu().bind(value, unit);
                program.set(name, unit++);
            } else {
                program.set(name, value);
            }
        };
        std::visit(apply, property.second);
    }
}

}  // namespace

bool CameraPass::Item::isOpaque() const {
    return material.modes().blend == Blend::Opaque;
}

auto CameraPass::Item::rank() const {
    return std::tuple(!isOpaque(), material.modes().queue, isOpaque() ? distance : -distance);
}

CameraPass::Lighting CameraPass::gatherLights() {
    Lighting lighting;
    if (Light::all().empty()) {
        lighting = {{{normalized({-0.35F, 0.8F, -0.5F}), 0}}, {{0.8F, 0.8F, 0.8F, 0}}, Vec3(0.22F)};
    }
    for (const Light* light : Light::all()) {
        const Vec3 color{light->color.r, light->color.g, light->color.b};
        const Vec3 linear = color * color * light->intensity;
        if (light->kind == Light::Kind::Ambient) {
            lighting.ambient += linear;
        } else if (light->kind == Light::Kind::Point) {
            lighting.places.emplace_back(light->object().position(), 1);
            lighting.colors.emplace_back(linear, 1 / (light->range * light->range));
        } else {
            lighting.places.emplace_back(-light->object().forward(), 0);
            lighting.colors.emplace_back(linear, 0);
        }
    }
    lighting.places.resize(Light::kMostLights, Vec4(kUp, 0));
    lighting.colors.resize(Light::kMostLights, Vec4(0));
    return lighting;
}

CameraPass::CameraPass(const Camera& camera)
    : camera_(camera),
      view_(camera.viewMatrix()),
      viewProjection_(camera.projectionMatrix() * view_),
      lighting_(gatherLights()),
      items_(gatherItems()) {}

void CameraPass::describe(Fingerprint& print) const {
    print.add(&camera_);
    print.add(viewProjection_);
    print.add(camera_.object().position());
    print.add(camera_.object().forward());
    print.add(camera_.viewport);
    print.add(camera_.background);
    print.add(camera_.clearsBackground);
    print.add(camera_.depthTexture);
    print.add(lighting_.places);
    print.add(lighting_.colors);
    print.add(lighting_.ambient);
    for (const Item& item : items_) {
        const auto [mesh, version] = item.shape.mesh.identity();
        print.add(mesh);
        print.add(version);
        print.add(item.shape.matrix);
        describeMaterial(item.material, print);
    }
}

void CameraPass::gatherTextures(std::vector<Texture>& textures) const {
    for (const Item& item : items_) {
        const Program& program = gpu().program(item.material.shader());
        for (const auto& [name, value] : item.material.properties()) {
            const Texture* texture = std::get_if<Texture>(&value);
            if (texture && program.has(name)) textures.push_back(*texture);
        }
    }
}

void CameraPass::describeMaterial(const Material& material, Fingerprint& print) {
    print.add(material.identity());
    print.add(&material.shader().source());
    const DrawModes& modes = material.modes();
    print.add(modes.blend);
    print.add(modes.cull);
    print.add(modes.testsDepth);
    print.add(modes.queue);
    print.add(modes.isSolid);
    for (const auto& [name, value] : material.properties()) {
        print.add(std::hash<std::string>{}(name));
        print.add(value.index());
        std::visit(
            [&]<class T>(const T& held) {
                if constexpr (std::is_same_v<T, Texture>) {
                    print.add(held.identity());
                } else {
                    print.add(held);
                }
            },
            value);
    }
    if (gpu().program(material.shader()).has("uTime")) print.add(gameClock().time());
}

std::vector<CameraPass::Item> CameraPass::gatherItems() const {
    std::vector<Item> items;
    for (Visual* visual : Visual::all()) {
        if (!visual->material || !camera_.layers.has(visual->object().layer)) continue;
        const Visual::Placed shape = visual->shapeFor(camera_);
        const Bounds box = gpu().boundsOf(shape.mesh);
        if (!shape.mesh || !mayBeSeen(box, viewProjection_ * shape.matrix)) continue;
        const float distance = (view_ * shape.matrix * Vec4(box.center(), 1)).z;
        items.push_back({shape, visual->material, distance});
        for (const Material& extra : visual->extraMaterials) {
            if (extra) items.push_back({shape, extra, distance});
        }
    }
    std::ranges::stable_sort(items, {}, &Item::rank);
    return items;
}

void CameraPass::clear() const {
    const glm::ivec4 area(viewport_);
    glViewport(area.x, area.y, area.z, area.w);
    glScissor(area.x, area.y, area.z, area.w);
    switchTo(GL_SCISSOR_TEST, camera_.viewport != Rect{0, 0, 1, 1});
    glDepthMask(GL_TRUE);
    glClearColor(camera_.background.r, camera_.background.g, camera_.background.b, 1);
    glClear(camera_.clearsBackground ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT
                                     : GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void CameraPass::draw(const Item& item) {
    if (item.material != material_) {
        if (!material_ || item.material.shader() != material_.shader()) {
            program_ = &gpu().use(item.material.shader());
            describeView(*program_);
        }
        material_ = item.material;
        applyModes(material_.modes());
        applyProperties(material_, *program_);
    }
    program_->set("uModel", item.shape.matrix);
    program_->set("uWorldToModel", glm::inverse(item.shape.matrix));
    gpu().draw(item.shape.mesh);
}

void CameraPass::describeView(const Program& program) const {
    const Object& eye = camera_.object();
    program.set("uViewProjection", viewProjection_);
    program.set("uClipToWorld", glm::inverse(viewProjection_));
    program.set("uEye", camera_.orthographic ? Vec4(-eye.forward(), 0) : Vec4(eye.position(), 1));
    program.set("uViewport", viewport_);
    program.set("uTime", static_cast<float>(gameClock().time()));
    program.set("uSceneDepth", kDepthUnit);
    program.set("uLightPlaces", lighting_.places);
    program.set("uLightColors", lighting_.colors);
    program.set("uAmbient", lighting_.ambient);
}

void CameraPass::run(FrameTarget& target) {
    const Vec2 size(target.size().width, target.size().height);
    const Vec2 corner = glm::round(camera_.viewport.min() * size);
    viewport_ = {corner, glm::round(camera_.viewport.max() * size) - corner};
    if (viewport_.z < 1 || viewport_.w < 1) return;
    const auto blended = std::ranges::partition_point(items_, &Item::isOpaque);
    clear();
    gpu().bind({}, kWhiteUnit);
    gpu().bind({}, kDepthUnit);
    for (auto item = items_.begin(); item != blended; ++item) draw(*item);
    if (camera_.depthTexture) target.captureDepth(kDepthUnit);
    for (auto item = blended; item != items_.end(); ++item) draw(*item);
}

}  // namespace engine
