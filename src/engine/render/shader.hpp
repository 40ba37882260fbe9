// Shaders by name. Each is a GLSL file of assets/shaders, or a variant of one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A file holds both stages, under `#ifdef VERTEX` and `#ifdef FRAGMENT`, and may `#include "x"`
/// another file of its folder. The version line and the default precision are put before it. It is
/// compiled when first drawn with.
class Shader {
public:
    struct Source {
        std::string name;
        std::string file;                  ///< Such as "lit.glsl".
        std::vector<std::string> defines;  ///< Each follows a `#define`.
        /// Its vertices are the mesh's own, moved by the model matrix alone, so that the mesh's box
        /// bounds all that it draws. One that makes its own shape, as a camera-facing square does,
        /// is not.
        bool staysOnItsMesh = true;
    };

    /// Makes a shader known under a name for the rest of the process. The first definition holds.
    static Shader define(std::string name, std::string file, std::vector<std::string> defines = {},
                         bool staysOnItsMesh = true);
    static std::optional<Shader> find(std::string_view name);

    /// "Lit": colour and texture under the scene's lights, with a highlight by "_Gloss" (0..1).
    static Shader lit();
    /// "Unlit": colour and texture as they are.
    static Shader unlit();

    [[nodiscard]] const std::string& name() const { return source_->name; }
    [[nodiscard]] const Source& source() const { return *source_; }
    bool operator==(const Shader&) const = default;

private:
    explicit Shader(const Source& source) : source_(&source) {}

    const Source* source_;
};

}  // namespace engine
