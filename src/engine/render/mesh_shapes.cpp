/*
 * Makes the vertices and triangles of basic shapes. Apart from polygon, which cuts a flat outline
 * into ears, the shapes come down to grid: it asks a function for the vertex at each column and
 * row and joins neighbours into triangles. The lathe and the extrusion first turn their profile or
 * path into stations, which carry normals, mitres and lengths. A point given twice in a row there
 * makes a sharp corner, because its two stations keep separate normals.
 */
#include "engine/render/mesh_shapes.hpp"

#include <numeric>

namespace engine::shapes {
namespace {

/// A point of a profile or a path, with the way the line runs there.
struct Station {
    Vec2 point;
    Vec2 left;    ///< The unit normal, to the left of the way.
    float mitre;  ///< What stretches `left` so that an offset keeps its distance from both spans.
    // Distance along the line from its first point, for texture coordinates.
    float length;
};

Vec2 leftOf(Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    // A way of (1, 0) gives (0, 1). Repeated points give zero, which lets the span on the other
    // side alone decide the normal.
    return glm::length(way) < 1e-6F ? Vec2(0) : glm::normalize(Vec2(-way.y, way.x));
}

std::vector<Station> stationsOf(std::span<const Vec2> points) {
    // Needs at least one point, or the subtraction wraps around.
    const std::size_t last = points.size() - 1;
    // A closed line repeats its first point at the end. Both ends then look past the repeat to the
    // same neighbours and get the same normal, but keep different lengths, so the texture does not
    // run backward at the seam.
    const bool closed = last > 1 && points.front() == points.back();
    std::vector<Station> stations;
    float length = 0;
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec2 before = points[i > 0 ? i - 1 : closed ? last - 1 : 0];
        const Vec2 after = points[i < last ? i + 1 : closed ? 1 : last];
        if (i > 0) length += glm::distance(before, points[i]);
        const Vec2 in = leftOf(before, points[i]);
        const Vec2 out = leftOf(points[i], after);
        // Opposite normals, where the line doubles back, have no middle to normalize.
        const Vec2 left = in + out == Vec2(0) ? out : glm::normalize(in + out);
        const float cosine = std::max(glm::dot(left, in), glm::dot(left, out));
        // A right angle gives 1 / 0.707, about 1.41; the floor of 0.25 stops the stretch at 4.
        stations.push_back({points[i], left, 1 / std::max(cosine, 0.25F), length});
    }
    return stations;
}

/// The two stations of a sharp corner keep their own normals, but must meet on the mitre.
Vec2 mitreOffset(const std::vector<Station>& stations, std::size_t i) {
    const Station& here = stations[i];
    const auto isTwin = [&](std::size_t other) {
        return other < stations.size() && stations[other].point == here.point;
    };
    // For i = 0, i - 1 wraps to the largest value, which isTwin rejects by its size check.
    if (!isTwin(i - 1) && !isTwin(i + 1)) return here.left * here.mitre;
    const Vec2 other = stations[isTwin(i + 1) ? i + 1 : i - 1].left;
    // The sum divided by 1 + cosine lies at distance 1 from both spans: normals (0, 1) and (1, 0)
    // give (1, 1). The floor keeps a near reversal from dividing by almost zero.
    return (here.left + other) / std::max(1 + glm::dot(here.left, other), 0.125F);
}

MeshData grid(std::size_t across, std::size_t down,
              const std::function<Vertex(std::size_t, std::size_t)>& vertexAt) {
    MeshData mesh;
    for (std::size_t row = 0; row < down; ++row) {
        for (std::size_t column = 0; column < across; ++column) {
            mesh.vertices.push_back(vertexAt(column, row));
        }
    }
    const auto addTriangle = [&mesh](std::size_t a, std::size_t b, std::size_t c) {
        const auto at = [&mesh](std::size_t i) { return mesh.vertices[i].position; };
        // Drops triangles without area, as between the twin rows of a sharp edge or at the centre
        // of a cylinder's lid.
        if (at(a) == at(b) || at(b) == at(c) || at(c) == at(a)) return;
        for (const std::size_t i : {a, b, c}) mesh.indices.push_back(static_cast<std::uint32_t>(i));
    };
    for (std::size_t row = 0; row + 1 < down; ++row) {
        for (std::size_t column = 0; column + 1 < across; ++column) {
            // Vertices lie row by row: with 3 across, row 1 starts at 3 and its first cell becomes
            // 3, 4, 7 and 3, 7, 6. Rows must run down and columns to the right as seen from the
            // front, or the winding faces inward.
            const std::size_t corner = row * across + column;
            addTriangle(corner, corner + 1, corner + across + 1);
            addTriangle(corner, corner + across + 1, corner + across);
        }
    }
    return mesh;
}

/// Positive when a, b, c turn anticlockwise.
float turnOf(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Whether the corner at `i` of a clockwise ring can be cut off as a triangle.
bool isEar(std::span<const Vec2> outline, const std::vector<std::uint32_t>& ring, std::size_t i) {
    const Vec2 a = outline[ring[(i + ring.size() - 1) % ring.size()]];
    const Vec2 b = outline[ring[i]];
    const Vec2 c = outline[ring[(i + 1) % ring.size()]];
    // In a clockwise ring, an anticlockwise turn is a notch, whose triangle would lie outside the
    // outline. A straight corner passes.
    if (turnOf(a, b, c) > 0) return false;
    return std::none_of(ring.begin(), ring.end(), [&](std::uint32_t index) {
        const Vec2 p = outline[index];
        // Points at the same place as a corner do not block the ear, so an outline may touch
        // itself. Others block it even from its border.
        return p != a && p != b && p != c && turnOf(a, b, p) <= 0 && turnOf(b, c, p) <= 0 &&
               turnOf(c, a, p) <= 0;
    });
}

}  // namespace

MeshData sheet(int columns, int rows, const std::function<Vertex(Vec2)>& vertexAt) {
    const Vec2 cells(columns, rows);
    // Cells need one more vertex than their number: 4 columns put u at 0, 0.25, 0.5, 0.75 and 1.
    // Both counts must be at least 1, since they divide.
    return grid(static_cast<std::size_t>(columns) + 1, static_cast<std::size_t>(rows) + 1,
                [&](std::size_t x, std::size_t y) { return vertexAt(Vec2(x, y) / cells); });
}

MeshData plane(Vec2 size, int columns, int rows) {
    return sheet(columns, rows, [size](Vec2 uv) {
        return Vertex{{(uv.x - 0.5F) * size.x, 0, (0.5F - uv.y) * size.y}, kUp, uv};
    });
}

MeshData box(Vec3 size) {
    constexpr Vec3 kFaceTurns[] = {{0, 0, 0},    {180, 0, 0},   {-90, 0, 0},
                                   {-90, 90, 0}, {-90, 180, 0}, {-90, 270, 0}};
    MeshData mesh;
    for (const Vec3 turn : kFaceTurns) {
        mesh.append(plane(Vec2(1)).move(kUp / 2.0F).turn(fromEuler(turn)));
    }
    for (Vertex& vertex : mesh.vertices) {
        // Turning leaves small rounding errors. The sign snaps a corner to exactly 1 or -1 on each
        // axis, so neighbouring faces meet: a height of 3 gives y = 1.5 or -1.5.
        vertex.position = glm::sign(vertex.position) * size / 2.0F;
        vertex.normal = glm::round(vertex.normal);
    }
    return mesh;
}

MeshData sphere(float radius, int segments) {
    // Rows span 180 degrees and columns 360, so half as many rows keep the cells at the equator
    // about square.
    return sheet(segments, segments / 2, [radius](Vec2 uv) {
        const float ring = std::sin(uv.y * kPi);
        const float angle = uv.x * 2 * kPi;
        const Vec3 normal{-ring * std::sin(angle), std::cos(uv.y * kPi), ring * std::cos(angle)};
        return Vertex{normal * radius, normal, uv};
    });
}

MeshData cylinder(float radius, float height, int segments) {
    const float top = height / 2;
    // Runs from the top centre out and down, so that the left of the way points outward. The
    // doubled rim points keep the lids flat shaded against the side.
    const Vec2 profile[] = {{0, top},       {radius, top},  {radius, top},
                            {radius, -top}, {radius, -top}, {0, -top}};
    return lathe(profile, segments);
}

MeshData lathe(std::span<const Vec2> profile, int segments) {
    const std::vector<Station> rings = stationsOf(profile);
    // The last column lies on the first but has u = 1, so that the texture closes without running
    // back.
    const auto across = static_cast<std::size_t>(segments) + 1;
    return grid(across, rings.size(), [&](std::size_t column, std::size_t row) {
        const Station& ring = rings[row];
        const float u = static_cast<float>(column) / static_cast<float>(segments);
        const Vec3 outward{-std::sin(u * 2 * kPi), 0, std::cos(u * 2 * kPi)};
        return Vertex{outward * ring.point.x + kUp * ring.point.y,
                      outward * ring.left.x + kUp * ring.left.y,
                      {u, ring.length / rings.back().length}};
    });
}

MeshData extrusion(std::span<const Vec2> profile, std::span<const Vec3> path) {
    std::vector<Vec2> plan;
    // The plan ignores height: the path's y lifts the section, which itself stays upright.
    for (const Vec3 point : path) plan.emplace_back(point.x, point.z);
    const std::vector<Station> along = stationsOf(plan);
    const std::vector<Station> section = stationsOf(profile);
    return grid(along.size(), section.size(), [&](std::size_t column, std::size_t row) {
        const Station& edge = section[row];
        // Profile x counts to the right of the path: along +z the left is (-1, 0), so x = 2 lands
        // 2 toward +x.
        const Vec2 offset = -mitreOffset(along, column) * edge.point.x;
        const Vec2 facing = -along[column].left * edge.left.x;
        return Vertex{path[column] + Vec3(offset.x, edge.point.y, offset.y),
                      {facing.x, edge.left.y, facing.y},
                      {along[column].length, edge.length}};
    });
}

MeshData polygon(std::span<const Vec2> outline, float y) {
    MeshData mesh;
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        mesh.vertices.push_back({{outline[i].x, y, outline[i].y}, kUp, outline[i]});
        // Sums to twice the signed area, notches included, so its sign tells which way the outline
        // runs.
        area += turnOf(outline[0], outline[i], outline[(i + 1) % outline.size()]);
    }
    std::vector<std::uint32_t> ring(outline.size());
    std::iota(ring.begin(), ring.end(), 0U);
    // isEar expects a clockwise ring, which also makes the triangles face up.
    if (area > 0) std::reverse(ring.begin(), ring.end());

    // Cutting the ear with the shortest base first avoids slivers.
    while (ring.size() >= 3) {
        const auto before = [&](std::size_t i) {
            return ring[(i + ring.size() - 1) % ring.size()];
        };
        const auto after = [&](std::size_t i) { return ring[(i + 1) % ring.size()]; };
        // Stays 0 if no corner passes, as can happen when an outline crosses itself. That corner
        // is then cut anyway, so the ring shrinks each time and the loop ends.
        std::size_t best = 0;
        float shortest = INFINITY;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const float base = glm::distance(outline[before(i)], outline[after(i)]);
            if (base < shortest && isEar(outline, ring, i)) {
                shortest = base;
                best = i;
            }
        }
        // Must come before the erase, as the neighbours are looked up in the ring. An outline of n
        // corners gives n - 2 triangles.
        mesh.indices.insert(mesh.indices.end(), {before(best), ring[best], after(best)});
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(best));
    }
    return mesh;
}

}  // namespace engine::shapes
