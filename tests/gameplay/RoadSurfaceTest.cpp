#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/DataManager.h"
#include "data/RoadDataManager.h"
#include "gameplay/ball/AutoPlayBot.h"
#include "gameplay/round/GameMgr.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/MeshData.h"
#include "platform/MeshRenderer.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/World.h"
#include "tests/gameplay/GameplayWorld.h"

namespace cadence {
namespace {

using test::Note;

// Two overlapping tops closer than this flicker through each other in the depth buffer as
// the camera moves, far down the road first.
constexpr float kMinGap = 0.002f;
// Tops this close to the road's height are road surfaces (the floor and the scenery's ground
// lie well below, items and the ball above).
constexpr float kRoadBand = 0.05f;
// Pieces that only touch at an edge do not overlap.
constexpr float kTouch = 0.01f;

struct Surface {
    std::string name;
    float top;
    glm::vec2 min;  // x and z
    glm::vec2 max;
};

// A mesh's corners in its own space.
std::vector<glm::vec3> Corners(const std::string& mesh) {
    MeshData data;
    const auto* doc = Resources::Current().LoadJson("Meshes/" + mesh);
    if (!doc || !MeshData::FromJson(*doc, mesh, data) || data.vertices.empty()) return {};
    glm::vec3 lo = data.vertices.front().position;
    glm::vec3 hi = lo;
    for (const auto& v : data.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    std::vector<glm::vec3> corners;
    for (int i = 0; i < 8; ++i)
        corners.push_back({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z});
    return corners;
}

// Every drawn mesh whose top lies at the road's height, with its footprint.
void Collect(const GameObject& object,
             std::unordered_map<std::string, std::vector<glm::vec3>>& meshes,
             std::vector<Surface>& out) {
    if (!object.activeSelf()) return;
    const auto* renderer = object.GetComponent<MeshRenderer>();
    if (renderer && renderer->enabled() && renderer->drawn()) {
        auto [entry, added] = meshes.try_emplace(renderer->mesh);
        if (added) entry->second = Corners(renderer->mesh);
        const glm::mat4 world = object.transform().WorldMatrix();
        Surface s{object.name() + " (" + renderer->mesh + ")", -1e9f, glm::vec2(1e9f),
                  glm::vec2(-1e9f)};
        for (const glm::vec3& corner : entry->second) {
            const glm::vec3 p(world * glm::vec4(corner, 1.0f));
            s.top = std::max(s.top, p.y);
            s.min = glm::min(s.min, glm::vec2(p.x, p.z));
            s.max = glm::max(s.max, glm::vec2(p.x, p.z));
        }
        if (!entry->second.empty() && std::abs(s.top) < kRoadBand) out.push_back(s);
    }
    for (std::size_t i = 0; i < object.childCount(); ++i)
        Collect(*object.child(i), meshes, out);
}

std::vector<Surface> RoadSurfaces(const World& world) {
    std::unordered_map<std::string, std::vector<glm::vec3>> meshes;
    std::vector<Surface> surfaces;
    for (std::size_t s = 0; s < world.sceneCount(); ++s)
        for (std::size_t i = 0; i < world.scene(s).rootCount(); ++i)
            Collect(*world.scene(s).root(i), meshes, surfaces);
    return surfaces;
}

bool Overlap(const Surface& a, const Surface& b) {
    return a.min.x + kTouch < b.max.x && b.min.x + kTouch < a.max.x && a.min.y + kTouch < b.max.y &&
           b.min.y + kTouch < a.max.y;
}

// The pairs of road surfaces that overlap with too little between their heights.
std::vector<std::string> Flickering(const std::vector<Surface>& surfaces) {
    std::vector<std::string> found;
    for (std::size_t i = 0; i < surfaces.size(); ++i) {
        for (std::size_t j = i + 1; j < surfaces.size(); ++j) {
            const Surface& a = surfaces[i];
            const Surface& b = surfaces[j];
            if (Overlap(a, b) && std::abs(a.top - b.top) < kMinGap)
                found.push_back(a.name + " at " + std::to_string(a.top) + " and " + b.name +
                                " at " + std::to_string(b.top));
        }
    }
    return found;
}

// A new player's round on each road outfit, looked at every half second: the guide leads
// onto the start road, tiles lie on long roads and the end road over the last one. Wherever
// two of these overlap, one lies clearly above the other.
TEST(RoadSurfaceTest, OverlappingRoadSurfacesNeverShareAHeight) {
    const std::vector<Note> chart{{256, 1000, 2000, 2}, {256, 3000, 0, 2},    {256, 3500, 0, 2},
                                  {256, 4000, 0, 2},    {256, 5000, 6000, 2}, {256, 7000, 0, 2}};
    for (const int road : {2000, 2001, 2002, 2003}) {  // the test road table's outfits
        SCOPED_TRACE("road outfit " + std::to_string(road));
        test::GameplayWorld world(/*firstGame=*/true);
        ASSERT_NE(RoadDataManager::Instance().GetItem(road), nullptr);
        DataManager::SetSelectRoad(road);
        ASSERT_TRUE(world.BuildLevel(1, chart));
        const auto bot = AutoPlayBot::Attach(world.engine(), {});
        world.Start();
        std::vector<std::string> seen;
        std::vector<std::string> flickering;
        while (!GameMgr::Instance()->IsGameOver() && !world.screens.results) {
            world.Frames(30);
            const std::vector<Surface> surfaces = RoadSurfaces(world.engine().world());
            for (const Surface& s : surfaces)
                seen.push_back(s.name);
            for (std::string& pair : Flickering(surfaces))
                flickering.push_back(std::move(pair));
            ASSERT_LT(seen.size(), 100000u) << "the round does not end";
        }
        std::sort(flickering.begin(), flickering.end());
        flickering.erase(std::unique(flickering.begin(), flickering.end()), flickering.end());
        EXPECT_EQ(flickering, std::vector<std::string>{});
        // The round showed what the check is about: the guide's roads, long roads with their
        // caps, tiles and the end road.
        for (const char* part : {"IntoTheSong (road_strip)", "Right (road_strip)",
                                 "start (road_cap)", "end (road_cap)", "model (end_road)"})
            EXPECT_NE(std::find(seen.begin(), seen.end(), part), seen.end()) << part;
    }
}

}  // namespace
}  // namespace cadence
