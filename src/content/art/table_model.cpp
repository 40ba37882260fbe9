/*
 * Assembles the table from one child object for each mesh and gives each its material. The bed and
 * cushions share the cloth material, which is also kept in a listed component on the table, so
 * that `presentCloth` can find it later without a reference to the scene.
 */
#include "content/art/table_model.hpp"

#include "content/art/backdrop.hpp"
#include "content/art/cloths.hpp"
#include "content/art/club_light.hpp"
#include "content/art/surfaces.hpp"
#include "content/art/table_meshes.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace snooker::art {
namespace {

/// Lets the balls find the cloth whose colour they mirror.
struct TableCloth : Listed<TableCloth> {
    Material material;
};

}  // namespace

Material addTable(Scene& scene) {
    Material cloth(clubShader("cloth.glsl"), {.queue = queues::Bed});
    cloth.setMainTexture(clothTexture(1));
    const Material wood = polished(colors::White, mahogany(), {.gloss = 0.8F, .blur = 0.22F});
    const Material leather = polished(Color::hex(0x35200F), {}, {.gloss = 0.4F, .blur = 0.5F});
    const Material brass =
        polished(Color::hex(0xD6B05C), {}, {.gloss = 1, .blur = 0.45F, .metal = 1});
    Material net(Shader::unlit(), {.queue = queues::Furniture});
    net.setMainTexture(pocketNet());

    Object& table = scene.add("TableModel");
    table.add<TableCloth>().material = cloth;
    // The name serves both the child object and its mesh, so each part needs a different one.
    const auto addPart = [&table](const std::string& name, MeshData (*make)(), Material material) {
        table.addChild(name).add<MeshRenderer>(Mesh::named(name, make), std::move(material));
    };
    addPart("Table bed", bedMesh, cloth);
    addPart("Table cushions", cushionMesh, cloth);
    addPart("Table rails", railMesh, wood);
    addPart("Table leathers", leatherMesh, leather);
    addPart("Table brass", brassMesh, brass);
    addPart("Table nets", netMesh, net);
    // Cloned so that the change of queue stays off the rails, which use `wood` too.
    Material frame = wood.clone();
    frame.modes().queue = queues::Furniture;
    table.addChild("Table frame").add<Backdrop>(Mesh::named("Table frame", frameMesh), frame);
    return cloth;
}

Texture presentCloth() {
    // Asks the material at the time of the call, so no texture is remembered here. With several
    // tables the last one listed answers, and the check for none must come before `back()`.
    return TableCloth::all().empty() ? Texture() : TableCloth::all().back()->material.mainTexture();
}

}  // namespace snooker::art
