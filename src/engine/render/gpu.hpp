// What the GL context holds of shaders, textures and meshes, for the code that draws.
#pragma once

#include "engine/core/screen.hpp"
#include "engine/core/service.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/shader.hpp"
#include "engine/render/texture.hpp"

#include <map>

namespace engine {

/// A linked shader. Setting a uniform that it lacks does nothing.
class Program {
public:
    /// Throws std::runtime_error with the compiler's message.
    explicit Program(const Shader::Source& source);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void use() const;
    [[nodiscard]] bool has(std::string_view uniform) const { return locationOf(uniform) >= 0; }

    // The program must be in use.
    void set(std::string_view uniform, int value) const;
    void set(std::string_view uniform, float value) const;
    void set(std::string_view uniform, Vec2 value) const;
    void set(std::string_view uniform, Vec3 value) const;
    void set(std::string_view uniform, Vec4 value) const;
    void set(std::string_view uniform, Color value) const;
    void set(std::string_view uniform, const Mat4& value) const;
    void set(std::string_view uniform, const std::vector<Vec4>& values) const;

    /// Sets the uniforms whose names begin with "_", a material's properties, to zero.
    void clearProperties() const;

private:
    struct Uniform {
        int location;
        unsigned type;
    };

    [[nodiscard]] int locationOf(std::string_view uniform) const;

    unsigned id_ = 0;
    std::map<std::string, Uniform, std::less<>> uniforms_;
};

/// A texture's next mipmap, each pixel read between the four nearest of the level above as GL's own
/// mipmaps read them, and rounded alike.
Bitmap halved(const Bitmap& level);

/// Lives inside the Renderer, and so no longer than the context. A screen that is being built may
/// begin its pictures here, while the code that draws takes them. Everything is uploaded on its
/// first use, and again under a later context.
class Gpu : public Service<Gpu> {
public:
    Gpu();
    ~Gpu();

    /// The shader's program, linked when first asked for.
    const Program& program(Shader shader);
    /// Makes the shader's program the one in use.
    const Program& use(Shader shader);
    /// Makes those of the textures that it lacks, side by side on all cores. A screen full of new
    /// pictures would otherwise make them one after another, as each is bound.
    /// False if it lacked none.
    bool prepare(const std::vector<Texture>& textures);
    /// Begins to make those of the textures that it lacks, on other cores, and goes on. Whatever
    /// later needs one takes what was made, so that a screen's first picture need not wait for
    /// pictures that could be made while the screen was being built.
    void beginMaking(const std::vector<Texture>& textures);
    [[nodiscard]] bool holds(const Texture& texture) const;
    /// Binds a texture to a unit and tells its size.
    PixelSize bind(const Texture& texture, int unit = 0);
    /// Draws with the program in use: position, normal, uv and colour are attributes 0 to 3.
    void draw(const Mesh& mesh);
    [[nodiscard]] Bounds boundsOf(const Mesh& mesh);

    /// Frees the textures and meshes whose last handle has gone.
    void sweep();

private:
    struct Objects;
    std::unique_ptr<Objects> objects_;
};

inline Gpu& gpu() {
    return Gpu::current();
}

}  // namespace engine
