/*
 * Keeps the GL objects for shader programs, textures and meshes, each made on first use and found
 * by the address of the shared content behind it. A texture's levels are computed on other threads
 * when beginMaking() or prepare() starts them, or inside bind() as a last resort, and are uploaded
 * on the calling thread. A mesh is uploaded again when its version has changed. Uploads refer to
 * their content weakly, so sweep() can tell which have lost their owners; programs are not swept.
 */
#include "engine/render/gpu.hpp"

#include <GLES3/gl3.h>

#include <cstddef>
#include <future>
#include <unordered_map>

namespace engine {
namespace {

/// The GL side of a texture or a mesh. The weak pointer also keeps the content's address, by which
/// this is found, from being given to another.
struct Upload {
    Upload() = default;
    // A copy would delete the same GL names a second time. The maps therefore build their entries
    // in place.
    Upload(const Upload&) = delete;
    Upload& operator=(const Upload&) = delete;

    std::weak_ptr<const void> content;
};

struct TextureUpload : Upload {
    TextureUpload() { glGenTextures(1, &id); }
    ~TextureUpload() { glDeleteTextures(1, &id); }

    GLuint id = 0;
    PixelSize size;
};

struct MeshUpload : Upload {
    MeshUpload() {
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(2, buffers);
    }
    ~MeshUpload() {
        glDeleteVertexArrays(1, &vertexArray);
        glDeleteBuffers(2, buffers);
    }

    GLuint vertexArray = 0;
    GLuint buffers[2] = {};
    // The content version last uploaded. Content still at version 0 would count as uploaded
    // already, so a mesh to be drawn needs a higher one.
    unsigned version = 0;
    GLsizei indexCount = 0;
    Bounds bounds;
};

void premultiply(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.pixels()) {
        // Full alpha changes nothing. Otherwise 127 is added so that the division rounds to the
        // nearest: 101 at alpha 128 gives 13055 / 255, which is 51, where plain division would
        // give 50.
        if (pixel.a == 255) continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
        }
    }
}

/// Where a pixel of the next level reads the level above along one side: the nearest pixel before
/// its centre, and the share of the next one in 256ths. A software renderer's blit reads there,
/// with the place rounded to 256ths of a pixel.
struct Tap {
    int first;
    int second;
    int share;
};
Tap tapAt(int index, int from, int to) {
    constexpr float kSteps = 256;
    const float u = (static_cast<float>(index) + 0.5F) * (1.0F / static_cast<float>(to));
    // Works in 256ths of a pixel, and takes off 128 because a pixel's centre lies half a pixel in.
    // Going from 4 to 2, index 0 gives 256 - 128 = 128, which is pixel 0 with half of pixel 1;
    // index 1 gives 640, which is pixel 2 with half of pixel 3.
    const int fixed = static_cast<int>(std::lround(u * static_cast<float>(from) * kSteps)) - 128;
    const int clamped = std::max(fixed, 0);
    const int first = std::min(clamped >> 8, from - 1);
    // The last pixel has no next one, so it is taken whole, and the second index stays within the
    // row. This also serves a side that is already 1 long.
    const int share = first == from - 1 ? 0 : clamped & 255;
    return {first, std::min(first + 1, from - 1), share};
}

/// Between two bytes by a share in 256ths, rounded to the nearest.
std::uint8_t between(int from, int to, int share) {
    return static_cast<std::uint8_t>(from + (((to - from) * share + 128) >> 8));
}

Pixel between(Pixel from, Pixel to, int share) {
    return {between(from.r, to.r, share), between(from.g, to.g, share),
            between(from.b, to.b, share), between(from.a, to.a, share)};
}

/// A texture's levels as they are uploaded. They are made on the maker's thread: a software
/// renderer makes mipmaps slowly, and on the thread that draws.
std::vector<Bitmap> levelsOf(Bitmap bitmap, TextureOptions options) {
    // Comes before the halving, so that the colour of transparent pixels does not bleed into the
    // smaller levels. Data textures keep their channels as they are.
    if (!options.isData) premultiply(bitmap);
    std::vector<Bitmap> levels{std::move(bitmap)};
    // Goes on until both sides are 1, as GL needs a full chain for mipmapped sampling: 5x2 gives
    // 2x1 and then 1x1.
    while (options.mipmaps && (levels.back().width() > 1 || levels.back().height() > 1)) {
        levels.push_back(halved(levels.back()));
    }
    return levels;
}

/// Fills the bound texture.
PixelSize upload(const std::vector<Bitmap>& levels, TextureOptions options) {
    for (std::size_t level = 0; level < levels.size(); ++level) {
        const Bitmap& bitmap = levels[level];
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA8, bitmap.width(),
                     bitmap.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels().data());
    }
    const GLint wrap = options.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    const GLint mipmapped =
        options.blendsMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    // Without mipmaps the filter must not be a mipmapped one, since GL treats a texture that lacks
    // the levels its filter needs as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? mipmapped : GL_LINEAR);
    return {levels.front().width(), levels.front().height()};
}

template <class T>
void fillBuffer(GLenum target, GLuint buffer, const std::vector<T>& items) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(),
                 GL_STATIC_DRAW);
}

void upload(const MeshData& data, MeshUpload& mesh) {
    // The vertex array records the index buffer binding and the attribute pointers, so it has to
    // be bound before the buffers are filled.
    glBindVertexArray(mesh.vertexArray);
    fillBuffer(GL_ARRAY_BUFFER, mesh.buffers[0], data.vertices);
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.buffers[1], data.indices);
    // The offset is passed as a pointer because GL reads it relative to the bound array buffer.
    // The indices below must match the input locations in the shaders.
    const auto attribute = [](GLuint index, GLint floats, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, offsetof(Vertex, position));
    attribute(1, 3, offsetof(Vertex, normal));
    attribute(2, 2, offsetof(Vertex, uv));
    attribute(3, 4, offsetof(Vertex, color));
    // Unbound so that a later index buffer binding cannot change this mesh.
    glBindVertexArray(0);
    mesh.indexCount = static_cast<GLsizei>(data.indices.size());
    mesh.bounds = data.bounds();
}

}  // namespace

Bitmap halved(const Bitmap& level) {
    Bitmap half(std::max(level.width() / 2, 1), std::max(level.height() / 2, 1));
    for (int y = 0; y < half.height(); ++y) {
        const Tap row = tapAt(y, level.height(), half.height());
        for (int x = 0; x < half.width(); ++x) {
            const Tap column = tapAt(x, level.width(), half.width());
            // Blends along x within one source row; the two rows are then blended along y. For
            // even sides this is the mean of a 2x2 block, rounded at each step.
            const auto inRow = [&](int source) {
                return between(level.at(column.first, source), level.at(column.second, source),
                               column.share);
            };
            half.at(x, y) = between(inRow(row.first), inRow(row.second), row.share);
        }
    }
    return half;
}

struct Gpu::Objects {
    const MeshUpload& uploaded(const Mesh& mesh) {
        MeshUpload& held = meshes[mesh.content_.get()];
        if (held.version != mesh.content_->version) {
            held.content = mesh.content_;
            upload(mesh.data(), held);
            held.version = mesh.content_->version;
        }
        return held;
    }

    static std::vector<Bitmap> levelsOf(const std::shared_ptr<Texture::Content>& content) {
        return engine::levelsOf(content->make(), content->options);
    }

    static void fill(TextureUpload& held, const std::shared_ptr<Texture::Content>& content,
                     const std::vector<Bitmap>& levels) {
        glBindTexture(GL_TEXTURE_2D, held.id);
        held.size = upload(levels, content->options);
        // Besides serving sweep(), this marks the entry as filled: bind() takes an expired
        // pointer, as a new entry has, to mean that there is no picture yet.
        held.content = content;
    }

    /// Its levels: those begun early if there are any, or else made now.
    std::future<std::vector<Bitmap>> making(const std::shared_ptr<Texture::Content>& content,
                                            std::launch launch) {
        const auto begun = early.find(content.get());
        if (begun == early.end())
            return std::async(launch, [content] { return levelsOf(content); });
        // Moved out before the erase, because destroying a future from std::async waits for its
        // task and loses the result.
        std::future<std::vector<Bitmap>> levels = std::move(begun->second.levels);
        early.erase(begun);
        return levels;
    }

    struct Early {
        std::shared_ptr<Texture::Content> content;  ///< Kept for the key's sake.
        std::future<std::vector<Bitmap>> levels;
    };

    std::unordered_map<const Shader::Source*, Program> programs;
    std::unordered_map<const void*, TextureUpload> textures;
    std::unordered_map<const void*, MeshUpload> meshes;
    std::unordered_map<const void*, Early> early;
    // Bound in place of an empty Texture. Being a member, it keeps its content alive, so sweep()
    // does not drop its upload.
    Texture white{[] { return Texture().bitmap(); }, {.mipmaps = false}};
};

Gpu::Gpu() : objects_(std::make_unique<Objects>()) {}
Gpu::~Gpu() = default;

const Program& Gpu::program(Shader shader) {
    // Builds the program only if the source has none yet. The reference stays good as the map
    // grows, since unordered_map does not move its elements.
    return objects_->programs.try_emplace(&shader.source(), shader.source()).first->second;
}

const Program& Gpu::use(Shader shader) {
    const Program& linked = program(shader);
    linked.use();
    return linked;
}

bool Gpu::holds(const Texture& texture) const {
    return objects_->textures.contains(texture.content_.get());
}

void Gpu::beginMaking(const std::vector<Texture>& textures) {
    for (const Texture& texture : textures) {
        const auto& content = texture.content_;
        if (!content || holds(texture) || objects_->early.contains(content.get())) continue;
        // Both the entry and the task hold the content strongly, so it outlives the Texture that
        // asked for it and its address stays a valid key.
        objects_->early[content.get()] = {content, std::async(std::launch::async, [content] {
                                              return Objects::levelsOf(content);
                                          })};
    }
}

bool Gpu::prepare(const std::vector<Texture>& textures) {
    // Keyed by content, so a texture listed twice is made once. All the tasks are started before
    // any is waited for, which lets them run side by side; the uploads then follow one by one on
    // this thread.
    std::map<std::shared_ptr<Texture::Content>, std::future<std::vector<Bitmap>>> making;
    for (const Texture& texture : textures) {
        const auto& content = texture.content_;
        if (!content || holds(texture) || making.contains(content)) continue;
        making[content] = objects_->making(content, std::launch::async);
    }
    for (auto& [content, levels] : making) {
        Objects::fill(objects_->textures[content.get()], content, levels.get());
    }
    return !making.empty();
}

PixelSize Gpu::bind(const Texture& texture, int unit) {
    const auto& content = (texture ? texture : objects_->white).content_;
    TextureUpload& held = objects_->textures[content.get()];
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, held.id);
    if (held.content.expired()) {
        // Levels begun early are waited for here. Otherwise the deferred task runs inside get(),
        // on this thread, and holds up the drawing meanwhile.
        Objects::fill(held, content, objects_->making(content, std::launch::deferred).get());
    }
    return held.size;
}

void Gpu::draw(const Mesh& mesh) {
    if (!mesh) return;
    const MeshUpload& held = objects_->uploaded(mesh);
    glBindVertexArray(held.vertexArray);
    // The null pointer is an offset of 0 into the index buffer that the vertex array holds.
    glDrawElements(GL_TRIANGLES, held.indexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

Bounds Gpu::boundsOf(const Mesh& mesh) {
    // The bounds are stored with the upload, so asking for them may upload the mesh and needs a
    // current GL context.
    return mesh ? objects_->uploaded(mesh).bounds : Bounds{};
}

// Erasing an entry deletes its GL objects, so this too must run where the context is current.
void Gpu::sweep() {
    const auto isOrphan = [](const auto& entry) { return entry.second.content.expired(); };
    std::erase_if(objects_->textures, isOrphan);
    std::erase_if(objects_->meshes, isOrphan);
    // Begun for a texture that nobody holds any more, such as a menu's that closed at once.
    std::erase_if(objects_->early,
                  [](const auto& entry) { return entry.second.content.use_count() == 1; });
}

}  // namespace engine
