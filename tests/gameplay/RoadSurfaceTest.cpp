#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/DataManager.h"
#include "data/RoadDataManager.h"
#include "gameplay/ball/AutoPlayBot.h"
#include "gameplay/road/RoadMgr.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/MeshData.h"
#include "platform/MeshRenderer.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/Tweens.h"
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

using MeshCorners = std::unordered_map<std::string, std::vector<glm::vec3>>;

// A mesh's corners in its own space, read once.
const std::vector<glm::vec3>& Corners(MeshCorners& known, const std::string& mesh) {
    auto [entry, added] = known.try_emplace(mesh);
    MeshData data;
    const auto* doc = added ? Resources::Current().LoadJson("Meshes/" + mesh) : nullptr;
    if (!doc || !MeshData::FromJson(*doc, mesh, data) || data.vertices.empty())
        return entry->second;
    glm::vec3 lo = data.vertices.front().position;
    glm::vec3 hi = lo;
    for (const auto& v : data.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    for (int i = 0; i < 8; ++i)
        entry->second.push_back({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z});
    return entry->second;
}

// Every drawn mesh whose top lies at the road's height, with its footprint.
// Roads and items streamed in grow from nothing far ahead for a fifth of a second; they are
// looked at once grown.
void Collect(const GameObject& object, MeshCorners& meshes, std::vector<Surface>& out) {
    if (!object.activeSelf() || Tweens::Current().IsTweening(&object)) return;
    const auto* renderer = object.GetComponent<MeshRenderer>();
    if (renderer && renderer->enabled() && renderer->drawn()) {
        const std::vector<glm::vec3>& corners = Corners(meshes, renderer->mesh);
        const glm::mat4 world = object.transform().WorldMatrix();
        Surface s{object.name() + " (" + renderer->mesh + ")", -1e9f, glm::vec2(1e9f),
                  glm::vec2(-1e9f)};
        for (const glm::vec3& corner : corners) {
            const glm::vec3 p(world * glm::vec4(corner, 1.0f));
            s.top = std::max(s.top, p.y);
            s.min = glm::min(s.min, glm::vec2(p.x, p.z));
            s.max = glm::max(s.max, glm::vec2(p.x, p.z));
        }
        if (!corners.empty() && std::abs(s.top) < kRoadBand) out.push_back(s);
    }
    for (std::size_t i = 0; i < object.childCount(); ++i)
        Collect(*object.child(i), meshes, out);
}

std::vector<Surface> RoadSurfaces(const World& world, MeshCorners& meshes) {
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
void FindFlickering(const std::vector<Surface>& surfaces, std::set<std::string>& found) {
    for (std::size_t i = 0; i < surfaces.size(); ++i) {
        for (std::size_t j = i + 1; j < surfaces.size(); ++j) {
            const Surface& a = surfaces[i];
            const Surface& b = surfaces[j];
            if (Overlap(a, b) && std::abs(a.top - b.top) < kMinGap)
                found.insert(a.name + " at " + std::to_string(a.top) + " and " + b.name + " at " +
                             std::to_string(b.top));
        }
    }
}

// A round on each road outfit, looked at every half second until its last tile has passed:
// tiles lie on long roads and the end road over the last one; in a new player's round the
// guide's roads lead onto the start road. Wherever two of these overlap, one lies clearly
// above the other.
TEST(RoadSurfaceTest, OverlappingRoadSurfacesNeverShareAHeight) {
    const std::vector<Note> chart{{256, 1000, 2000, 2}, {256, 3000, 0, 2},    {256, 3500, 0, 2},
                                  {256, 4000, 0, 2},    {256, 5000, 6000, 2}, {256, 7000, 0, 2}};
    for (const int road : {2000, 2001, 2002, 2003}) {  // the test road table's outfits
        const bool newPlayer = road == 2000;           // the guide once is enough
        SCOPED_TRACE("road outfit " + std::to_string(road));
        test::GameplayWorld world(newPlayer);
        ASSERT_NE(RoadDataManager::Instance().GetItem(road), nullptr);
        DataManager::SetSelectRoad(road);
        ASSERT_TRUE(world.BuildLevel(1, chart));
        const auto bot = AutoPlayBot::Attach(world.engine(), {});
        world.Start();
        MeshCorners meshes;
        std::set<std::string> seen;
        std::set<std::string> flickering;
        for (int look = 0; RoadMgr::Instance()->GameTime < 7.5f; ++look) {
            ASSERT_LT(look, 200) << "the round does not get past its last tile";
            world.Frames(30);
            const std::vector<Surface> surfaces = RoadSurfaces(world.engine().world(), meshes);
            for (const Surface& s : surfaces)
                seen.insert(s.name);
            FindFlickering(surfaces, flickering);
        }
        EXPECT_EQ(flickering, std::set<std::string>{});
        // The round showed what the check is about.
        std::vector<const char*> parts{"start (road_cap)", "end (road_cap)", "body (road_strip)",
                                       "model (end_road)"};
        if (newPlayer)
            parts.insert(parts.end(), {"IntoTheSong (road_strip)", "Right (road_strip)"});
        for (const char* part : parts)
            EXPECT_TRUE(seen.contains(part)) << part;
    }
}

}  // namespace
}  // namespace cadence
