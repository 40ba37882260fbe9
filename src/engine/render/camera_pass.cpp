/*
 * Draws what one camera sees. Constructing a pass fixes its matrices, lights and sorted list of
 * visible items; that list can then be summed up in fingerprints, searched for textures, or drawn
 * by run. Each item carries, where it can be told, the screen area it may touch, so that run can
 * redraw just a part of the picture. Opaque items come first in the list and blended ones after,
 * and both the drawing and the capture of depth between them depend on that order.
 */
#include "engine/render/camera_pass.hpp"

#include "engine/core/game_clock.hpp"
#include "engine/core/object.hpp"
#include "engine/core/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/fingerprint.hpp"
#include "engine/render/frame_target.hpp"
#include "engine/render/gpu.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"

#include <GLES3/gl3.h>

#include <array>
#include <limits>
#include <tuple>

namespace engine {
namespace {

// Texture units. A sampler that its material does not set reads the white one.
constexpr int kWhiteUnit = 0;
constexpr int kDepthUnit = 1;
// Materials' textures count up from here, so they do not displace the white and depth textures on
// the units below.
constexpr int kFirstMaterialUnit = 2;

/// False when the whole box lies beyond one of the view's six planes.
bool mayBeSeen(const Bounds& box, const Mat4& toClip) {
    // A component stays true only while each corner so far lies beyond the same plane. Comparing
    // with w instead of dividing by it also works for corners behind the eye. A box outside near a
    // corner of the view may still pass, which costs a draw but loses nothing.
    glm::bvec3 allBelow(true);
    glm::bvec3 allAbove(true);
    for (int i = 0; i < 8; ++i) {
        // The bits of `i` choose the corner: 5 takes the maximum of x and z and the minimum of y.
        const Vec3 corner = glm::mix(box.min, box.max, glm::bvec3(i & 1, i & 2, i & 4));
        const Vec4 clip = toClip * Vec4(corner, 1);
        allBelow = allBelow && glm::lessThan(Vec3(clip), Vec3(-clip.w));
        allAbove = allAbove && glm::greaterThan(Vec3(clip), Vec3(clip.w));
    }
    return !glm::any(allBelow) && !glm::any(allAbove);
}

/// A box on the screen is widened by this many pixels each way, for the samples and the filtering
/// at its edges.
constexpr float kAreaMargin = 2;

/// Nearer the eye than this, in clip space, a corner's place on the screen cannot be told.
constexpr float kNearestW = 1e-3F;

/// The camera's viewport in real pixels of a target of that size: corner and size.
Vec4 pixelViewport(const Camera& camera, Vec2 size) {
    // Rounds both edges, not the size, so viewports that share an edge leave no gap: split at 0.3
    // of 101 pixels, one ends at 30 and the next runs from 30 to 101.
    const Vec2 corner = glm::round(camera.viewport.min() * size);
    return {corner, glm::round(camera.viewport.max() * size) - corner};
}

Rect overlapOf(Rect a, Rect b) {
    const Vec2 low = glm::max(a.min(), b.min());
    // Rectangles that do not meet give a size of 0, never a negative one.
    const Vec2 high = glm::max(glm::min(a.max(), b.max()), low);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool isEmptyRect(Rect rect) {
    // Put as a negation so that a NaN side counts as empty too.
    return !(rect.width > 0 && rect.height > 0);
}

void switchTo(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void applyModes(const DrawModes& modes) {
    switchTo(GL_BLEND, modes.blend != Blend::Opaque);
    // The source is added unscaled, so shaders of blended materials have to output colour already
    // multiplied by alpha.
    glBlendFunc(GL_ONE, modes.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    switchTo(GL_CULL_FACE, modes.cull != Cull::None);
    glCullFace(modes.cull == Cull::Front ? GL_FRONT : GL_BACK);
    switchTo(GL_DEPTH_TEST, modes.testsDepth);
    // Blended surfaces leave the depth alone, unless marked solid, so that they do not hide what
    // is drawn after them. OpenGL also writes no depth while the depth test is off.
    glDepthMask(modes.blend == Blend::Opaque || modes.isSolid ? GL_TRUE : GL_FALSE);
}

// The program must already be in use. Materials can share it, so the values of the previous one
// are cleared first. A property that the shader lacks is skipped and takes up no texture unit.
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

// Opaque items sort before blended ones, then by queue. Within a queue, opaque ones go from near
// to far, so that hidden pixels fail the depth test early, and blended ones from far to near:
// distances 8 and 3 rank as -8 and -3. The return type is deduced, so this must stay defined above
// gatherItems.
auto CameraPass::Item::rank() const {
    return std::tuple(!isOpaque(), material.modes().queue, isOpaque() ? distance : -distance);
}

CameraPass::Lighting CameraPass::gatherLights() {
    Lighting lighting;
    // A scene with no light at all gets one directional light and some ambient. A single light of
    // any kind, even ambient, turns this off.
    if (Light::all().empty()) {
        lighting = {{{normalized({-0.35F, 0.8F, -0.5F}), 0}}, {{0.8F, 0.8F, 0.8F, 0}}, Vec3(0.22F)};
    }
    for (const Light* light : Light::all()) {
        const Vec3 color{light->color.r, light->color.g, light->color.b};
        // Squaring approximates the step from sRGB to linear light: 0.5 becomes 0.25.
        const Vec3 linear = color * color * light->intensity;
        if (light->kind == Light::Kind::Ambient) {
            lighting.ambient += linear;
        } else if (light->kind == Light::Kind::Point) {
            // A w of 1 marks a position, and 0 a direction towards the light. The colour's w holds
            // the inverse square of the range, 0.01 for a range of 10, and 0 for light that has no
            // range.
            lighting.places.emplace_back(light->object().position(), 1);
            lighting.colors.emplace_back(linear, 1 / (light->range * light->range));
        } else {
            lighting.places.emplace_back(-light->object().forward(), 0);
            lighting.colors.emplace_back(linear, 0);
        }
    }
    // Brings both arrays to the same fixed length for the shader. Missing lights are filled in as
    // black; those beyond the limit are dropped, in the order of Light::all(), while ambient
    // lights take no place.
    lighting.places.resize(Light::kMostLights, Vec4(kUp, 0));
    lighting.colors.resize(Light::kMostLights, Vec4(0));
    return lighting;
}

// gatherItems reads the camera, `view_` and `viewProjection_`, and members are initialised in the
// order of their declaration, so `items_` has to be declared after them.
CameraPass::CameraPass(const Camera& camera)
    : camera_(camera),
      view_(camera.viewMatrix()),
      viewProjection_(camera.projectionMatrix() * view_),
      lighting_(gatherLights()),
      items_(gatherItems()) {}

// Items are added in drawing order, so a change of order alone changes the fingerprint as well.
void CameraPass::describe(Fingerprint& print) const {
    describeEye(print);
    for (const Item& item : items_) {
        const auto [mesh, version] = item.shape.mesh.identity();
        print.add(mesh);
        print.add(version);
        print.add(item.shape.matrix);
        describeMaterial(item.material, print);
    }
}

// One fingerprint for each item, without the camera's and the lights' share, which describeEye
// covers. Visual and slot together tell which item it is.
std::vector<CameraPass::Drawn> CameraPass::drawnItems() const {
    std::vector<Drawn> drawn;
    drawn.reserve(items_.size());
    for (const Item& item : items_) {
        Fingerprint print;
        const auto [mesh, version] = item.shape.mesh.identity();
        print.add(mesh);
        print.add(version);
        print.add(item.shape.matrix);
        print.add(item.distance);  // Its place in the order of drawing.
        describeMaterial(item.material, print);
        drawn.push_back({item.visual, item.slot, std::move(print), item.area});
    }
    return drawn;
}

// Holds what bears on the view as a whole: camera, clearing and lights.
void CameraPass::describeEye(Fingerprint& print) const {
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
}

// Appends without clearing the list, and a texture used by several items is added once for each.
// Textures whose name the shader lacks are left out, as applyProperties would not bind them
// either.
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
        // The index tells the type of the value, so equal bytes held as different types do not
        // look the same.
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
    // A shader that reads the clock changes its picture without any change in the material, so the
    // time becomes part of the fingerprint.
    if (gpu().program(material.shader()).has("uTime")) print.add(gameClock().time());
}

std::vector<CameraPass::Item> CameraPass::gatherItems() const {
    std::vector<Item> items;
    for (Visual* visual : Visual::all()) {
        // A visual without a main material is left out entirely, its extra materials included.
        if (!visual->material || !camera_.layers.has(visual->object().layer)) continue;
        const Visual::Placed shape = visual->shapeFor(camera_);
        const Bounds box = gpu().boundsOf(shape.mesh);
        if (!shape.mesh || !mayBeSeen(box, viewProjection_ * shape.matrix)) continue;
        // Depth along the view of the box's centre, not of its nearest point; rank sorts by it.
        const float distance = (view_ * shape.matrix * Vec4(box.center(), 1)).z;
        const Mat4 toClip = viewProjection_ * shape.matrix;
        items.push_back(
            {shape, visual->material, distance, visual, 0, areaOf(box, toClip, visual->material)});
        // Slot 0 is the main material, and extras count from 1. Empty ones are counted too, so a
        // slot keeps matching its place in `extraMaterials`.
        int slot = 0;
        for (const Material& extra : visual->extraMaterials) {
            ++slot;
            if (extra) {
                items.push_back({shape, extra, distance, visual, slot, areaOf(box, toClip, extra)});
            }
        }
    }
    // Stable, so items of equal rank keep the order of Visual::all() and do not swap from one
    // frame to the next while that order holds.
    std::ranges::stable_sort(items, {}, &Item::rank);
    return items;
}

// The pixels that the item may touch, within the camera's viewport. No value means that they
// cannot be told, and run then draws the item whatever part is asked for.
std::optional<Rect> CameraPass::areaOf(const Bounds& box, const Mat4& toClip,
                                       const Material& material) const {
    // A shader that moves its vertices by itself, or by the clock, may draw outside the box.
    if (!material.shader().source().staysOnItsMesh) return std::nullopt;
    if (gpu().program(material.shader()).has("uTime")) return std::nullopt;
    // What lies in front of the near plane is bounded by the corners there and by the points where
    // the box's edges cross it, as a cue that reaches past the eye does.
    std::array<Vec4, 8> corners{};
    for (int i = 0; i < 8; ++i) {
        corners[i] = toClip * Vec4(glm::mix(box.min, box.max, glm::bvec3(i & 1, i & 2, i & 4)), 1);
    }
    // Zero on the near plane and negative on the eye's side of it, as clip z runs from -w to w.
    const auto beyondNear = [](const Vec4& clip) { return clip.z + clip.w; };
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    bool isBounded = true;
    const auto take = [&](const Vec4& clip) {
        // One point too near the eye makes the whole area unknown. The floor on w below only keeps
        // the division harmless until that is returned.
        isBounded = isBounded && clip.w >= kNearestW;
        const Vec2 shown = Vec2(clip) / std::max(clip.w, kNearestW);
        low = glm::min(low, shown);
        high = glm::max(high, shown);
    };
    for (int i = 0; i < 8; ++i) {
        if (beyondNear(corners[i]) >= 0) take(corners[i]);
        for (const int side : {1, 2, 4}) {
            // Each edge is visited once, from the end whose bit is clear.
            if ((i & side) != 0) continue;
            const float from = beyondNear(corners[i]);
            const float to = beyondNear(corners[i | side]);
            // The ends lie on different sides, so the divisor is not zero. Values of -1 and 3 put
            // the crossing at -1 / (-1 - 3) = 0.25 of the way.
            if ((from < 0) != (to < 0))
                take(glm::mix(corners[i], corners[i | side], from / (from - to)));
        }
    }
    // If no point was taken, `low` and `high` still hold their starting extremes and the
    // comparison fails.
    if (!isBounded || !(high.x >= low.x)) return std::nullopt;
    const PixelSize size = screen().pixels();
    const Vec4 port = pixelViewport(camera_, Vec2(size.width, size.height));
    const Vec2 toPixels = Vec2(port.z, port.w) / 2.0F;
    // Takes -1..1 to pixels: in a viewport 800 wide that starts at 0, a `low.x` of 0 gives 400,
    // less the margin 398. Rounding goes outward on both sides so that no touched pixel is lost.
    const Vec2 from = glm::floor(Vec2(port) + (low + 1.0F) * toPixels - kAreaMargin);
    const Vec2 to = glm::ceil(Vec2(port) + (high + 1.0F) * toPixels + kAreaMargin);
    return overlapOf({from.x, from.y, to.x - from.x, to.y - from.y},
                     {port.x, port.y, port.z, port.w});
}

// Needs `viewport_` from run. Depth is cleared even when the colour is kept, so what an earlier
// camera drew cannot hide this one's items.
void CameraPass::clear(std::optional<Rect> within) const {
    const glm::ivec4 area(viewport_);
    glViewport(area.x, area.y, area.z, area.w);
    const Rect port{viewport_.x, viewport_.y, viewport_.z, viewport_.w};
    const Rect cut = within ? overlapOf(port, *within) : port;
    glScissor(static_cast<GLint>(cut.x), static_cast<GLint>(cut.y), static_cast<GLsizei>(cut.width),
              static_cast<GLsizei>(cut.height));
    // glClear heeds the scissor but not the viewport, so without the cut it would wipe the whole
    // target.
    switchTo(GL_SCISSOR_TEST, within || camera_.viewport != Rect{0, 0, 1, 1});
    // glClear also obeys the depth mask, which a blended material may have left off.
    glDepthMask(GL_TRUE);
    glClearColor(camera_.background.r, camera_.background.g, camera_.background.b, 1);
    glClear(camera_.clearsBackground ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT
                                     : GL_DEPTH_BUFFER_BIT);
    // A part drawn again keeps its cut for all that is drawn in it.
    if (!within) glDisable(GL_SCISSOR_TEST);
}

// Sorting can put items of one material side by side, so program, view and material are set only
// when they change. This relies on `material_` and `program_` matching what OpenGL has in use.
void CameraPass::draw(const Item& item) {
    if (item.material != material_) {
        if (!material_ || item.material.shader() != material_.shader()) {
            program_ = &gpu().use(item.material.shader());
            // Uniforms belong to a program, so the view is described again after each switch of
            // shader, before the material's own properties.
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
    // With w at 1 this is the eye's position; with 0, the direction towards the viewer, which is
    // the same everywhere in an orthographic view.
    program.set("uEye", camera_.orthographic ? Vec4(-eye.forward(), 0) : Vec4(eye.position(), 1));
    program.set("uViewport", viewport_);
    program.set("uTime", static_cast<float>(gameClock().time()));
    program.set("uSceneDepth", kDepthUnit);
    program.set("uLightPlaces", lighting_.places);
    program.set("uLightColors", lighting_.colors);
    program.set("uAmbient", lighting_.ambient);
}

// Draws the camera's view, or only the part `within`, given in the target's real pixels.
// `viewport_` is set first, since clear and describeView read it. A viewport of less than a pixel,
// or one that misses the part, returns before anything is cleared.
void CameraPass::run(FrameTarget& target, std::optional<Rect> within) {
    viewport_ = pixelViewport(camera_, Vec2(target.size().width, target.size().height));
    if (viewport_.z < 1 || viewport_.w < 1) return;
    if (within &&
        isEmptyRect(overlapOf({viewport_.x, viewport_.y, viewport_.z, viewport_.w}, *within))) {
        return;
    }
    // A binary search, valid because rank puts every opaque item before the blended ones.
    const auto blended = std::ranges::partition_point(items_, &Item::isOpaque);
    clear(within);
    gpu().bind({}, kWhiteUnit);
    // Gives `uSceneDepth` a texture to read even if no depth is captured below.
    gpu().bind({}, kDepthUnit);
    const auto reaches = [&within](const Item& item) {
        return !within || !item.area || !isEmptyRect(overlapOf(*item.area, *within));
    };
    for (auto item = items_.begin(); item != blended; ++item) {
        if (reaches(*item)) draw(*item);
    }
    // Taken between the two loops, so it holds the opaque items' depth and nothing of the blended
    // ones.
    if (camera_.depthTexture) target.captureDepth(kDepthUnit);
    for (auto item = blended; item != items_.end(); ++item) {
        if (reaches(*item)) draw(*item);
    }
}

}  // namespace engine
