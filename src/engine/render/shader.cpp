/*
 * Keeps one table of shader sources for the process and hands out handles that point into it. A
 * std::map does not move its entries when others are added, and none is erased here, so the
 * handles stay valid.
 */
#include "engine/render/shader.hpp"

#include <map>

namespace engine {
namespace {

std::map<std::string, Shader::Source, std::less<>>& library() {
    static std::map<std::string, Shader::Source, std::less<>> sources{
        {"Lit", {"Lit", "lit.glsl", {}}},
        {"Unlit", {"Unlit", "unlit.glsl", {}}},
    };
    return sources;
}

}  // namespace

Shader Shader::define(std::string name, std::string file, std::vector<std::string> defines,
                      bool staysOnItsMesh) {
    // Copies the name, which the next line moves into the key. For a name already taken,
    // try_emplace leaves the old entry and returns that.
    Source source{name, std::move(file), std::move(defines), staysOnItsMesh};
    return Shader(library().try_emplace(std::move(name), std::move(source)).first->second);
}

std::optional<Shader> Shader::find(std::string_view name) {
    const auto found = library().find(name);
    if (found == library().end()) return std::nullopt;
    return Shader(found->second);
}

Shader Shader::lit() {
    return Shader(library().at("Lit"));
}

Shader Shader::unlit() {
    return Shader(library().at("Unlit"));
}

}  // namespace engine
