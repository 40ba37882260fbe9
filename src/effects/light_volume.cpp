/*
 * Builds a box mesh round a volume and feeds its material the numbers that the shape is drawn
 * from. Enabling makes the mesh and the material copy; after that, each late frame compares the
 * current settings with the stored ones and calls UpdateVolume only on a difference. The
 * subclasses supply the fit of the box, the material values and any limits, while the base class
 * does the rest.
 */
#include "effects/light_volume.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace snooker {
namespace {

constexpr std::array<Vec3, 8> kCorners{{
    {-1, -1, -1},
    {1, -1, -1},
    {1, 1, -1},
    {1, -1, 1},
    {1, 1, 1},
    {-1, 1, -1},
    {-1, 1, 1},
    {-1, -1, 1},
}};
// These index kCorners by position, so reordering the corners breaks the faces.
constexpr std::array<std::uint32_t, 36> kTriangles{0, 2, 1, 0, 5, 2, 3, 6, 7, 3, 4, 6,
                                                   1, 4, 3, 1, 2, 4, 7, 5, 0, 7, 6, 5,
                                                   7, 1, 3, 7, 0, 1, 5, 4, 2, 5, 6, 4};
constexpr Vec3 kForcedScale{1, 1, 1};
constexpr float kWidestCone = 89;

template <class Vector>
bool isNear(Vector a, Vector b) {
    // The distance is compared squared, so vectors less than about 0.00001 apart count as equal.
    return glm::dot(a - b, a - b) < 1e-10F;
}

}  // namespace

void LightVolume::onCreate() {
    if (!volumetricMaterial) setEnabled(false);
}

void LightVolume::onEnable() {
    auto& renderer = object().get<MeshRenderer>();
    // CreateCube reads unitVerts, so they must be filled first.
    SetupUnitVerts();
    renderer.mesh = meshInstance = CreateCube();
    renderer.material = materialInstance = volumetricMaterial.clone();
    if (Camera* camera = Camera::main()) camera->depthTexture = true;
    UpdateVolume();
}

void LightVolume::onLateFrame() {
    if (previous_ && previous_->isLike(settings()) && isNear(object().localScale(), kForcedScale))
        return;
    // Limits come before the settings are stored: a cone angle of 120 is saved as 89, and the next
    // frame sees no change.
    limitShape();
    previous_ = settings();
    object().setLocalScale(kForcedScale);
    UpdateVolume();
}

void LightVolume::UpdateVolume() {
    if (meshInstance) {
        const auto [scale, offset, extents] = fit();
        ScaleMesh(meshInstance, scale, offset);
        MeshData data = meshInstance.data();
        // The bounds are symmetric about the object's origin, so the extents must reach the
        // farthest side of an off-centre box.
        data.customBounds = Bounds{-extents, extents};
        meshInstance.setData(std::move(data));
    }
    if (materialInstance) {
        describeShape(materialInstance);
        // The scale is sent as its reciprocal, so 2 arrives as 0.5.
        materialInstance.set("_TextureData", Vec4(-textureMovement, 1 / textureScale))
            .set("_Visibility", visibility)
            .setColor(volumeColor)
            .setMainTexture(texture);
    }
}

void LightVolume::SetupUnitVerts() {
    for (std::size_t i = 0; i < kCorners.size(); ++i) unitVerts[i] = kCorners[i] * halfUnit_;
}

Mesh LightVolume::CreateCube() const {
    MeshData cube{.indices = {kTriangles.begin(), kTriangles.end()}};
    for (const Vec3 corner : unitVerts) cube.vertices.push_back({corner});
    return Mesh(std::move(cube));
}

// Positions are worked out from unitVerts and not from the mesh's present ones, so repeated calls
// don't pile up. A mesh with more than eight vertices makes at() throw.
void LightVolume::ScaleMesh(Mesh& mesh, Vec3 scaleFactor, Vec3 addVector) const {
    MeshData data = mesh.data();
    for (std::size_t i = 0; i < data.vertices.size(); ++i) {
        data.vertices[i].position = unitVerts.at(i) * scaleFactor + addVector;
    }
    mesh.setData(std::move(data));
}

Mesh LightVolume::CopyMesh(const Mesh& mesh) {
    return Mesh(MeshData{mesh.data().vertices, mesh.data().indices});
}

LightVolume::Settings LightVolume::settings() const {
    const Vec4 color{volumeColor.r, volumeColor.g, volumeColor.b, volumeColor.a};
    return {shapeSettings(), visibility, color, texture, textureScale, textureMovement};
}

bool LightVolume::Settings::isLike(const Settings& other) const {
    return isNear(shape.size, other.shape.size) && shape.numbers == other.shape.numbers &&
           visibility == other.visibility && isNear(color, other.color) &&
           texture == other.texture && textureScale == other.textureScale &&
           isNear(textureMovement, other.textureMovement);
}

void BoxVolume::describeShape(Material& material) const {
    material.set("_BoxMin", Vec4(-boxSize / 2.0F, 0)).set("_BoxMax", Vec4(boxSize / 2.0F, 0));
}

LightVolume::Fit ConeVolume::fit() const {
    const Vec3 size{baseWidth(), coneHeight, baseWidth()};
    // The apex sits at the origin, so a cone of height 2 has its box from 0 down to -2. The
    // extents are the full size, since half of it would stop at -1.
    return {size, -kUp * (coneHeight / 2), size};
}

void ConeVolume::describeShape(Material& material) const {
    material.set("_ConeData",
                 Vec4(baseWidth() / 2, coneHeight, startOffset, std::cos(toRadians(coneAngle))));
}

void ConeVolume::limitShape() {
    coneHeight = std::max(coneHeight, 0.0F);
    // The tangent in baseWidth grows without bound towards 90 degrees.
    coneAngle = std::min(coneAngle, kWidestCone);
}

void SphereVolume::describeShape(Material& material) const {
    material.set("_RadiusSqr", radius * radius);
}

}  // namespace snooker
