/*
 * Checks the geometry produced by the built-in primitives and by JSON descriptions that combine
 * them. The shape tests walk the vertices and indices and check sizes, normals and edge marks, so
 * they hold for any tessellation. The description test relies on the primitives themselves,
 * comparing a combined mesh with the sum of its parts.
 */
#include "platform/MeshData.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

// Every primitive fits the unit box, has unit normals, and indexes only its own vertices.
TEST(MeshDataTest, PrimitivesAreUnitSizedAndWellFormed) {
    // Sphere(4, 2) is a very coarse variant, which shows that the size and the normals do not
    // depend on a fine mesh.
    const std::vector<std::pair<const char*, MeshData>> shapes = {
        {"box", MeshData::Box()},
        {"bevelled", MeshData::BevelledBox({0.1f, 0.3f, 0.05f})},
        {"sphere", MeshData::Sphere()},
        {"gem", MeshData::Sphere(4, 2)},
        {"cylinder", MeshData::Cylinder()},
        {"plane", MeshData::Plane()},
        {"quad", MeshData::Quad()}};
    for (const auto& [name, mesh] : shapes) {
        ASSERT_FALSE(mesh.indices.empty()) << name;
        // The indices describe a list of triangles, so they must come in threes.
        EXPECT_EQ(mesh.indices.size() % 3, 0u) << name;
        // The bounds start inverted, so the first vertex replaces both.
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (const auto& v : mesh.vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
            EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4) << name;
        }
        EXPECT_LE(hi.x, 0.5f + 1e-5f) << name;
        EXPECT_GE(lo.x, -0.5f - 1e-5f) << name;
        // The limits above would also accept a shape that is too small, so the full width of 1 is
        // checked as well.
        EXPECT_NEAR(hi.x - lo.x, 1.0f, 1e-4) << name;
        for (std::uint32_t i : mesh.indices)
            ASSERT_LT(i, mesh.vertices.size()) << name;
    }
}

// A bevelled box marks its rounded edges (for the edge light) and keeps its faces flat.
TEST(MeshDataTest, BevelledBoxMarksItsEdges) {
    const MeshData mesh = MeshData::BevelledBox({0.1f, 0.1f, 0.1f});
    int edges = 0, flats = 0;
    for (const auto& v : mesh.vertices) {
        if (v.edge > 0) {
            ++edges;
            continue;
        }
        ++flats;
        // A flat-face vertex faces straight along one axis.
        const glm::vec3 n = glm::abs(v.normal);
        // The normal has unit length, so a largest component of 1 leaves nothing for the other two
        // axes. Taking absolute values covers the faces on the negative sides.
        EXPECT_NEAR(std::max({n.x, n.y, n.z}), 1.0f, 1e-4);
    }
    // Both kinds must occur, otherwise the checks in the loop could pass without having tested
    // anything.
    EXPECT_GT(edges, 0);
    EXPECT_GT(flats, 0);
    for (const auto& v : MeshData::Box().vertices)
        EXPECT_EQ(v.edge, 0.0f);
}

TEST(MeshDataTest, DescriptionsCombinePartsAndRefuseUnknownPrimitives) {
    MeshData mesh;
    const auto two = nlohmann::json::parse(R"({"parts": [
        {"primitive": "box", "position": [2, 0, 0]},
        {"primitive": "sphere", "segments": 8, "rings": 4, "scale": [2, 2, 2]}]})");
    ASSERT_TRUE(MeshData::FromJson(two, "Meshes/two", mesh));
    // Parts are appended without merging vertices, so the counts add up.
    EXPECT_EQ(mesh.vertices.size(),
              MeshData::Box().vertices.size() + MeshData::Sphere(8, 4).vertices.size());
    float maxX = -1e9f;
    for (const auto& v : mesh.vertices)
        maxX = std::max(maxX, v.position.x);
    // The box at x = 2 reaches 2 + 0.5 = 2.5, while the sphere scaled by 2 reaches just 1. The
    // maximum therefore shows that the position was applied.
    EXPECT_NEAR(maxX, 2.5f, 1e-5);

    test::LogCapture log;
    MeshData untouched = MeshData::Plane();
    EXPECT_FALSE(MeshData::FromJson(nlohmann::json::parse(R"({"parts": [{"primitive": "torus"}]})"),
                                    "Meshes/bad", untouched));
    EXPECT_TRUE(log.Contains("Meshes/bad"));
    // A plane has four vertices, so the refused description left the target mesh as it was.
    EXPECT_EQ(untouched.vertices.size(), 4u);
    // A description without any parts is refused too, rather than giving an empty mesh.
    EXPECT_FALSE(MeshData::FromJson(nlohmann::json::object(), "Meshes/empty", untouched));
}

}  // namespace
}  // namespace cadence
