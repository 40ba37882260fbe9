// How a surface is drawn: a shader, the values of its properties and the way it is blended.
#pragma once

#include "engine/render/shader.hpp"
#include "engine/render/texture.hpp"

#include <map>
#include <variant>

namespace engine {

enum class Blend { Opaque, Alpha, Additive };
enum class Cull { Back, Front, None };

struct DrawModes {
    /// Opaque surfaces are drawn first. The others follow them, from far to near.
    Blend blend = Blend::Opaque;
    Cull cull = Cull::Back;
    bool testsDepth = true;
    /// Among the opaque, and among the blended, a lower queue is drawn first.
    int queue = 0;
    /// A blended surface that writes depth as the opaque do: a solid thing with a soft outline.
    bool isSolid = false;
};

/// Copies share one material; clone() makes an independent one. A default-made handle is "no
/// material": it draws nothing, and any other use of it throws as a dead Ref does.
class Material {
public:
    /// A property is the shader's uniform of the same name.
    using Value = std::variant<float, Vec4, Color, Texture>;
    using Properties = std::map<std::string, Value, std::less<>>;

    Material() = default;
    explicit Material(Shader shader, DrawModes modes = {});

    static Material lit(Color color, float gloss = 0.3F);
    /// Blended by its alpha and seen from both sides: for lines, markers and decals.
    static Material unlit(Color color, Texture texture = {});

    [[nodiscard]] Material clone() const;
    explicit operator bool() const { return state_ != nullptr; }
    bool operator==(const Material&) const = default;

    /// Which material it is: the same for all its copies.
    [[nodiscard]] const void* identity() const { return state_.get(); }
    [[nodiscard]] Shader shader() const { return state().shader; }
    void setShader(Shader shader) { state().shader = shader; }
    [[nodiscard]] DrawModes& modes() const { return state().modes; }

    Material& set(std::string_view property, Value value);
    /// The property's value, or T's default when it has none of that type.
    template <class T>
    [[nodiscard]] T get(std::string_view property) const {
        const auto found = properties().find(property);
        const T* value = found == properties().end() ? nullptr : std::get_if<T>(&found->second);
        return value != nullptr ? *value : T{};
    }
    [[nodiscard]] const Properties& properties() const { return state().properties; }

    [[nodiscard]] Color color() const { return get<Color>("_Color"); }
    Material& setColor(Color color) { return set("_Color", color); }
    [[nodiscard]] Texture mainTexture() const { return get<Texture>("_MainTex"); }
    Material& setMainTexture(Texture texture) { return set("_MainTex", std::move(texture)); }

private:
    struct State {
        Shader shader;
        DrawModes modes;
        Properties properties;
    };

    [[nodiscard]] State& state() const;

    std::shared_ptr<State> state_;
};

}  // namespace engine
