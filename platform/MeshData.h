#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace cadence {

// Triangles of one mesh in its own space, ready for a GPU buffer. Primitives are unit sized
// and centred on the origin; objects give them their size through their scale.
struct MeshData {
    struct Vertex {
        glm::vec3 position;
        glm::vec3 normal;
        float edge;  // 1 on a bevel, 0 on a flat face: lets the shader light edges apart
    };
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    // A box whose edges are rounded by `bevel` (per axis, in the unit box's own units), so
    // that a stretched box keeps even-looking edges.
    static MeshData BevelledBox(glm::vec3 bevel, int bevelSteps = 2);
    static MeshData Box() { return BevelledBox(glm::vec3(0.0f), 0); }
    // Diameter 1; few segments make a gem (4 and 2 is an octahedron).
    static MeshData Sphere(int segments = 32, int rings = 16);
    // Diameter 1 and height 1 along y, capped.
    static MeshData Cylinder(int segments = 32);
    // 1 by 1 in the xz plane, facing up.
    static MeshData Plane();
    // 1 by 1 in the xy plane, facing -z (towards a camera looking down +z).
    static MeshData Quad();

    // Appends `part`, moved by `transform`.
    void Append(const MeshData& part, const glm::mat4& transform);

    // A mesh description: {"parts": [{"primitive": "bevelledBox", "bevel": [x, y, z],
    // "segments": n, "rings": n, "position": [..], "rotation": [..], "scale": [..]}, ...]}.
    // Unknown primitives are an error naming `source`; nothing is built then.
    static bool FromJson(const nlohmann::json& description, const std::string& source,
                         MeshData& out);
};

}  // namespace cadence
