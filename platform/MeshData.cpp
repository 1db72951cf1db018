/*
 * Builds triangle meshes for simple shapes of unit size centred on the origin, and joins them into
 * one mesh from a JSON description. FromJson creates each part with a primitive function, turns
 * its position, rotation and scale into a matrix, and has Append copy the part through that matrix
 * into the result. Vertices are repeated where normals differ, so hard edges stay sharp. The edge
 * value is 1 on bevels and on the rims of cylinder caps, and 0 elsewhere.
 */
#include "platform/MeshData.h"

#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace cadence {
namespace {

constexpr float kPi = 3.14159265358979f;

// The grid positions along one axis of a face: the flat middle plus `steps` rings in each
// bevel, so rounded edges get vertices of their own.
std::vector<float> AxisStops(float bevel, int steps) {
    std::vector<float> stops{-0.5f};
    for (int i = 1; i <= steps; ++i)
        stops.push_back(-0.5f + bevel * static_cast<float>(i) / static_cast<float>(steps));
    // Counts down so that the stops keep rising: a bevel of 0.1 with 2 steps gives -0.5, -0.45,
    // -0.4, 0.4, 0.45, 0.5. With 0 steps only the two ends remain.
    for (int i = steps; i >= 1; --i)
        stops.push_back(0.5f - bevel * static_cast<float>(i) / static_cast<float>(steps));
    stops.push_back(0.5f);
    return stops;
}

glm::vec3 Vec3(const nlohmann::json& j, glm::vec3 fallback) {
    // A key left out arrives here as null and so takes the fallback, as does a list of the wrong
    // length.
    if (!j.is_array() || j.size() != 3) return fallback;
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

}  // namespace

MeshData MeshData::BevelledBox(glm::vec3 bevel, int bevelSteps) {
    // Staying below 0.5 keeps the inner box from turning inside out, so the lower bound of the
    // clamp further down never passes the upper one.
    bevel = glm::clamp(bevel, glm::vec3(0.0f), glm::vec3(0.49f));
    // A flat box has four vertices per face, left where the grid puts them, whatever the bevel
    // says.
    const bool flat = bevelSteps <= 0 || bevel == glm::vec3(0.0f);
    MeshData mesh;
    // Each face: a grid over the face of the unit cube, pulled onto the rounded box by
    // clamping to the inner box and pushing out along the ellipsoid of the bevel radii.
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            // Taking the axes in cyclic order makes u, v and the face axis right-handed, which the
            // triangle order below relies on.
            const int u = (axis + 1) % 3;
            const int v = (axis + 2) % 3;
            const auto us = AxisStops(bevel[u], flat ? 0 : bevelSteps);
            const auto vs = AxisStops(bevel[v], flat ? 0 : bevelSteps);
            // Each face adds vertices of its own, so its indices start from the count reached so
            // far.
            const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
            for (float b : vs) {
                for (float a : us) {
                    glm::vec3 p(0.0f);
                    p[axis] = 0.5f * side;
                    p[u] = a;
                    p[v] = b;
                    const glm::vec3 inner = glm::clamp(p, bevel - 0.5f, 0.5f - bevel);
                    glm::vec3 out = p - inner;
                    glm::vec3 normal(0.0f);
                    normal[axis] = side;
                    float edge = 0.0f;
                    if (!flat) {
                        const glm::vec3 unit = out / glm::max(bevel, glm::vec3(1e-6f));
                        // Dividing by the radii turns the ellipsoid into a unit sphere, where
                        // normalizing finds the surface point; multiplying by them turns it back.
                        // With a bevel of 0.1 the corner (0.5, 0.5, 0.5) has its inner point at
                        // 0.4 and moves to about 0.458 on each axis.
                        const glm::vec3 dir = glm::normalize(unit);
                        out = dir * bevel;
                        // The normal of an ellipsoid is the sphere direction divided by the radii
                        // once more; it equals dir only when the radii are the same.
                        normal = glm::normalize(dir / glm::max(bevel, glm::vec3(1e-6f)));
                        // Marks vertices whose normal leans away from the face axis; the tolerance
                        // keeps rounding errors in the flat middle from counting.
                        edge = 1.0f - std::abs(normal[axis]) > 1e-3f ? 1.0f : 0.0f;
                    }
                    mesh.vertices.push_back({inner + out, normal, edge});
                }
            }
            const auto row = static_cast<std::uint32_t>(us.size());
            for (std::uint32_t j = 0; j + 1 < vs.size(); ++j) {
                for (std::uint32_t i = 0; i + 1 < row; ++i) {
                    // Vertices lie row by row, with u running fastest. In rows of 6, the cell i =
                    // 2, j = 1 has its corners at base + 8, 9, 14 and 15.
                    const std::uint32_t a = base + j * row + i;
                    const std::uint32_t b = a + 1;
                    const std::uint32_t c = a + row;
                    const std::uint32_t d = c + 1;
                    // Counter-clockwise seen from outside for both sides of the axis.
                    if (side > 0)
                        mesh.indices.insert(mesh.indices.end(), {a, b, d, a, d, c});
                    else
                        mesh.indices.insert(mesh.indices.end(), {a, d, b, a, c, d});
                }
            }
        }
    }
    return mesh;
}

MeshData MeshData::Sphere(int segments, int rings) {
    MeshData mesh;
    for (int r = 0; r <= rings; ++r) {
        const float theta = kPi * static_cast<float>(r) / static_cast<float>(rings);
        // Runs one past the last segment, so the first column is repeated at the full turn and the
        // index loop needs no wrap-around. Each pole is likewise a whole row of vertices at one
        // point. With 32 segments and 16 rings that makes 33 * 17 = 561 vertices.
        for (int s = 0; s <= segments; ++s) {
            const float phi = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            const glm::vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta),
                              std::sin(theta) * std::sin(phi));
            mesh.vertices.push_back({n * 0.5f, n, 0.0f});
        }
    }
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rings); ++r) {
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            const std::uint32_t a = r * row + s;
            const std::uint32_t c = a + row;
            mesh.indices.insert(mesh.indices.end(), {a, a + 1, c + 1, a, c + 1, c});
        }
    }
    return mesh;
}

MeshData MeshData::Cylinder(int segments) {
    MeshData mesh;
    const auto n = static_cast<std::uint32_t>(segments);
    for (std::uint32_t s = 0; s <= n; ++s) {
        const float phi = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(n);
        const glm::vec3 dir(std::cos(phi), 0.0f, std::sin(phi));
        // Bottom and top vertices alternate, so segment s starts at index 2 * s and its right-hand
        // neighbours are at + 2 and + 3.
        mesh.vertices.push_back({dir * 0.5f + glm::vec3(0, -0.5f, 0), dir, 0.0f});
        mesh.vertices.push_back({dir * 0.5f + glm::vec3(0, 0.5f, 0), dir, 0.0f});
    }
    for (std::uint32_t s = 0; s < n; ++s) {
        const std::uint32_t a = 2 * s;
        mesh.indices.insert(mesh.indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
    // The caps get their own vertices, because their normals point along y while those of the wall
    // point outwards.
    for (float y : {-0.5f, 0.5f}) {
        const auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
        const glm::vec3 normal(0.0f, y * 2.0f, 0.0f);
        mesh.vertices.push_back({glm::vec3(0.0f, y, 0.0f), normal, 0.0f});
        for (std::uint32_t s = 0; s <= n; ++s) {
            const float phi = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(n);
            mesh.vertices.push_back(
                {glm::vec3(0.5f * std::cos(phi), y, 0.5f * std::sin(phi)), normal, 1.0f});
        }
        for (std::uint32_t s = 0; s < n; ++s) {
            // The rim follows directly after the centre vertex, hence the + 1. The two caps face
            // opposite ways, so their triangles run in opposite order.
            const std::uint32_t a = centre + 1 + s;
            if (y > 0)
                mesh.indices.insert(mesh.indices.end(), {centre, a + 1, a});
            else
                mesh.indices.insert(mesh.indices.end(), {centre, a, a + 1});
        }
    }
    return mesh;
}

MeshData MeshData::Plane() {
    MeshData mesh;
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    for (float z : {-0.5f, 0.5f})
        for (float x : {-0.5f, 0.5f})
            mesh.vertices.push_back({glm::vec3(x, 0.0f, z), up, 0.0f});
    // Both triangles run counter-clockwise seen from above, matching the upward normal.
    mesh.indices = {0, 2, 3, 0, 3, 1};
    return mesh;
}

MeshData MeshData::Quad() {
    MeshData mesh;
    const glm::vec3 back(0.0f, 0.0f, -1.0f);
    for (float y : {-0.5f, 0.5f})
        for (float x : {-0.5f, 0.5f})
            mesh.vertices.push_back({glm::vec3(x, y, 0.0f), back, 0.0f});
    mesh.indices = {0, 3, 2, 0, 1, 3};
    return mesh;
}

void MeshData::Append(const MeshData& part, const glm::mat4& transform) {
    // Taken before the copy, so the part's indices can be shifted past the vertices already here.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    // The inverse transpose keeps normals at right angles to the surface under uneven scale.
    // Scaling x by 2 turns the direction (1, 1, 0) into (0.5, 1, 0), which is then normalized. The
    // matrix must be invertible, so no scale factor may be 0.
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (const Vertex& v : part.vertices)
        vertices.push_back({glm::vec3(transform * glm::vec4(v.position, 1.0f)),
                            glm::normalize(normals * v.normal), v.edge});
    // A mirroring transform turns the triangles inside out; flip them back.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
    for (std::size_t i = 0; i < part.indices.size(); i += 3) {
        indices.push_back(base + part.indices[i]);
        // With x scaled by -1, a triangle 0, 1, 2 is stored as 0, 2, 1, plus base.
        indices.push_back(base + part.indices[mirrored ? i + 2 : i + 1]);
        indices.push_back(base + part.indices[mirrored ? i + 1 : i + 2]);
    }
}

bool MeshData::FromJson(const nlohmann::json& description, const std::string& source,
                        MeshData& out) {
    const auto parts = description.find("parts");
    if (parts == description.end() || !parts->is_array() || parts->empty()) {
        Log::Error(source + ": a mesh needs a list of \"parts\"");
        return false;
    }
    // Parts are gathered in a local mesh, so out keeps its old content when a later part is
    // rejected.
    MeshData mesh;
    for (const auto& part : *parts) {
        // A part that names no primitive gets an empty name and ends in the unknown-primitive
        // error.
        const std::string primitive = part.value("primitive", "");
        MeshData shape;
        if (primitive == "box")
            shape = Box();
        else if (primitive == "bevelledBox")
            shape = BevelledBox(Vec3(part.value("bevel", nlohmann::json()), glm::vec3(0.05f)),
                                part.value("steps", 2));
        else if (primitive == "sphere")
            shape = Sphere(part.value("segments", 32), part.value("rings", 16));
        else if (primitive == "cylinder")
            shape = Cylinder(part.value("segments", 32));
        else if (primitive == "plane")
            shape = Plane();
        else if (primitive == "quad")
            shape = Quad();
        else {
            Log::Error(source + ": unknown primitive \"" + primitive + "\"");
            return false;
        }
        const glm::vec3 degrees = Vec3(part.value("rotation", nlohmann::json()), glm::vec3(0.0f));
        // Applied from right to left: scale, then rotation (x, then y, then z), then position.
        // With scale 2, 90 degrees about y and position (0, 1, 0), the point (0.5, 0, 0) goes to
        // (1, 0, 0), then (0, 0, -1), then (0, 1, -1).
        const glm::mat4 transform =
            glm::translate(glm::mat4(1.0f),
                           Vec3(part.value("position", nlohmann::json()), glm::vec3(0.0f))) *
            glm::mat4_cast(glm::quat(glm::radians(degrees))) *
            glm::scale(glm::mat4(1.0f),
                       Vec3(part.value("scale", nlohmann::json()), glm::vec3(1.0f)));
        mesh.Append(shape, transform);
    }
    out = std::move(mesh);
    return true;
}

}  // namespace cadence
