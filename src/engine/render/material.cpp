/*
 * Builds materials as handles to one shared state, which all access goes through, so a change made
 * by one copy shows in the others until clone() parts them.
 */
#include "engine/render/material.hpp"

#include "engine/core/ref.hpp"

namespace engine {

Material::Material(Shader shader, DrawModes modes)
    : state_(std::make_shared<State>(State{shader, modes, {{"_Color", colors::White}}})) {}

Material Material::lit(Color color, float gloss) {
    // Chosen once, here: a later setColor with another alpha leaves the blend mode as it is.
    const Blend blend = color.a < 1 ? Blend::Alpha : Blend::Opaque;
    return Material(Shader::lit(), {.blend = blend}).setColor(color).set("_Gloss", gloss);
}

Material Material::unlit(Color color, Texture texture) {
    return Material(Shader::unlit(), {.blend = Blend::Alpha, .cull = Cull::None})
        .setColor(color)
        .setMainTexture(std::move(texture));
}

Material Material::clone() const {
    Material copy;
    copy.state_ = std::make_shared<State>(state());
    return copy;
}

Material& Material::set(std::string_view property, Value value) {
    // Replaces the type along with the value, so get() with the former type then returns its
    // default.
    state().properties.insert_or_assign(std::string(property), std::move(value));
    return *this;
}

Material::State& Material::state() const {
    if (!state_) throw DeadReference();
    return *state_;
}

}  // namespace engine
