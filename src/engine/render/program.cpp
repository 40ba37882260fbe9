/*
 * Builds a linked GL program from a shader's source and sets its uniforms by name. link() compiles
 * one body, the defines followed by the file with its includes pasted in, once for each stage. The
 * constructor then lists the active uniforms, and locationOf() and clearProperties() work from
 * that list. The setters write to whichever program is current, so use() must come before them.
 */
#include "engine/platform/assets.hpp"
#include "engine/render/gpu.hpp"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <sstream>
#include <stdexcept>

namespace engine {
namespace {

// GLSL ES demands the version line before all else, so this goes ahead of the defines. Fragment
// shaders have no default precision for floats.
constexpr std::string_view kPreamble =
    "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";
constexpr std::string_view kInclude = "#include \"";

// Pastes included files in place, and theirs in turn. A directive counts only at the very start of
// its line, and a file included twice is pasted twice.
std::string readWithIncludes(const std::string& file) {
    std::istringstream stream(readAsset("shaders/" + file));
    std::string text;
    for (std::string line; std::getline(stream, line);) {
        if (line.starts_with(kInclude)) {
            // In `#include "a.glsl"` the name starts at 10 and the last quote is at 16, which
            // leaves the 6 characters of a.glsl.
            line =
                readWithIncludes(line.substr(kInclude.size(), line.rfind('"') - kInclude.size()));
        }
        text += line + '\n';
    }
    return text;
}

/// Attaches one stage, and tells what the compiler has against it.
std::string attachStage(GLuint program, GLenum stage, const std::string& body) {
    const std::string text = fmt::format("{}#define {}\n{}", kPreamble,
                                         stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", body);
    const char* source = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    // The compile status is not asked for here: a stage that failed makes the link fail, and
    // link() then reports this log.
    glCompileShader(shader);
    char complaint[1024] = {};
    glGetShaderInfoLog(shader, sizeof complaint, nullptr, complaint);
    glAttachShader(program, shader);
    // GL only marks the shader for deletion while it is attached, so it lasts as long as the
    // program does.
    glDeleteShader(shader);
    return complaint;
}

GLuint link(const Shader::Source& source) {
    std::string body;
    for (const std::string& define : source.defines) body += "#define " + define + '\n';
    body += readWithIncludes(source.file);

    const GLuint program = glCreateProgram();
    std::string complaints = attachStage(program, GL_VERTEX_SHADER, body);
    complaints += attachStage(program, GL_FRAGMENT_SHADER, body);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return program;

    char complaint[1024] = {};
    // Must be read before the program is deleted, for the log goes with it.
    glGetProgramInfoLog(program, sizeof complaint, nullptr, complaint);
    glDeleteProgram(program);
    throw std::runtime_error(
        fmt::format("cannot build the shader {}: {}{}", source.name, complaints, complaint));
}

}  // namespace

Program::Program(const Shader::Source& source) : id_(link(source)) {
    GLint count = 0;
    glGetProgramiv(id_, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[128] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(id_, static_cast<GLuint>(i), sizeof name, nullptr, &size, &type, name);
        const std::string_view listed = name;  // An array is listed as "name[0]".
        // An array is stored under its bare name, with the location of its first element, which is
        // where glUniform4fv starts writing.
        uniforms_.emplace(listed.substr(0, listed.find('[')),
                          Uniform{glGetUniformLocation(id_, name), type});
    }
}

Program::~Program() {
    glDeleteProgram(id_);
}

void Program::use() const {
    glUseProgram(id_);
}

// Gives -1 for a uniform that the program lacks or that the compiler dropped as unused. GL ignores
// writes to -1, so callers may set it regardless.
int Program::locationOf(std::string_view uniform) const {
    const auto found = uniforms_.find(uniform);
    return found == uniforms_.end() ? -1 : found->second.location;
}

void Program::set(std::string_view uniform, int value) const {
    glUniform1i(locationOf(uniform), value);
}

void Program::set(std::string_view uniform, float value) const {
    glUniform1f(locationOf(uniform), value);
}

void Program::set(std::string_view uniform, Vec2 value) const {
    glUniform2f(locationOf(uniform), value.x, value.y);
}

void Program::set(std::string_view uniform, Vec3 value) const {
    glUniform3f(locationOf(uniform), value.x, value.y, value.z);
}

void Program::set(std::string_view uniform, Vec4 value) const {
    glUniform4f(locationOf(uniform), value.x, value.y, value.z, value.w);
}

void Program::set(std::string_view uniform, Color value) const {
    set(uniform, Vec4(value.r, value.g, value.b, value.a));
}

void Program::set(std::string_view uniform, const Mat4& value) const {
    glUniformMatrix4fv(locationOf(uniform), 1, GL_FALSE, &value[0].x);
}

void Program::set(std::string_view uniform, const std::vector<Vec4>& values) const {
    // front() of an empty vector is undefined.
    if (values.empty()) return;
    glUniform4fv(locationOf(uniform), static_cast<GLsizei>(values.size()), &values.front().x);
}

// Uniforms keep their values in the program from draw to draw, so a property that the next user
// does not set would still hold the last one's. Those whose names start with an underscore go back
// to zero, samplers to texture unit 0; other types are left alone.
void Program::clearProperties() const {
    for (const auto& [name, uniform] : uniforms_) {
        if (!name.starts_with('_')) continue;
        if (uniform.type == GL_FLOAT) glUniform1f(uniform.location, 0);
        if (uniform.type == GL_FLOAT_VEC4) glUniform4f(uniform.location, 0, 0, 0, 0);
        if (uniform.type == GL_SAMPLER_2D) glUniform1i(uniform.location, 0);
    }
}

}  // namespace engine
