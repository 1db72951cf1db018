/*
 * Runs a tile together with its side tiles, from creation to recycling. Create brings up the side
 * tiles, ties a single one to this tile and prepares sliding; IsRange later judges the ball
 * against that layout, and Hit answers a landing with vibration and an effect. Distances are taken
 * from live positions, since a sliding tile leaves its chart x. The main tile is in charge of the
 * side tiles, so it also gives them back in Recycle.
 */
#include "gameplay/road/ObjRoadCube.h"

#include <algorithm>
#include <cmath>

#include "data/Const.h"
#include "data/DataManager.h"
#include "gameplay/chart/RoadLayout.h"
#include "gameplay/colour/ColorMgr.h"
#include "gameplay/effects/GameEffects.h"
#include "gameplay/level/LevelObjects.h"
#include "gameplay/road/LeftRightMove.h"
#include "gameplay/round/RoundContext.h"
#include "platform/GameObject.h"

namespace cadence {
namespace {

constexpr int kSlidingTile = 7;
constexpr int kColourTile = 6;

// Falls back to the chart x when the note has no road object at the moment.
float WorldX(const RoundContext& round, const MusicNoteData& node) {
    const IObjRoad* road = round.objects().Road(node);
    return road ? road->transform().position().x : node.TileX();
}

}  // namespace

LeftRightMove* ObjRoadCube::move() const {
    return gameObject().GetComponent<LeftRightMove>();
}

bool ObjRoadCube::IsRange() {
    const float ball = round->CarrierPosition().x;
    const std::size_t sides = nodeData->cubeList.size();
    // With two side tiles the ball's x does not matter.
    if (sides == 2) return true;
    if (sides == 1 && datas.size() == 2) {
        // datas[0] has the larger x, so v is the ball's distance from a point kPairHalfOffset to
        // its left. If Create found no object for the side tile, datas is empty and the
        // single-tile test below applies.
        const float v = ball - WorldX(*round, *datas[0]) + road::kPairHalfOffset;
        return -road::kWall < v && v < road::kWall;
    }
    const float d = ball - transform().position().x;
    return -road::kTileHalfWidth < d && d < road::kTileHalfWidth;
}

void ObjRoadCube::Create() {
    offset = 0;
    datas.clear();
    const NoteList& sides = nodeData->cubeList;
    // A side tile stops here, with datas left empty; the main tile does the pairing and the
    // sliding.
    if (isSon) return;
    LevelObjects& shown = round->objects();
    for (const auto& side : sides)
        shown.CreatRoad(*side, false, -1, true);
    IObjRoad* pair = sides.size() == 1 ? shown.Road(*sides[0]) : nullptr;
    // One side tile slides along with this one.
    if (pair) pair->gameObject().SetParent(&gameObject(), true);

    LeftRightMove* slider = move();
    if (nodeData->IsHit == kSlidingTile && slider && sides.size() < 2) {
        if (pair) {
            const bool right = WorldX(*round, *sides[0]) - transform().position().x > 0;
            // The offsets narrow the slide on the side tile's side: with it on the right, the
            // slider turns at kWall - kTileHalfWidth but still reaches -kWall on the left. They
            // must be set before SetMovePoint, which computes its turning points from them.
            slider->rightOffset = right ? road::kTileHalfWidth : 0.0f;
            slider->leftOffset = right ? 0.0f : road::kTileHalfWidth;
        }
        SetMovePoint();
    }
    if (pair) {
        datas = {nodeData, sides[0]};
        // For tiles at x = -1 and x = 1 the one at 1 comes first. The side tile is a child of this
        // one, so sliding shifts both alike and the order holds.
        std::sort(datas.begin(), datas.end(), [this](const auto& a, const auto& b) {
            return WorldX(*round, *a) > WorldX(*round, *b);
        });
    }
}

void ObjRoadCube::SetMovePoint() {
    if (LeftRightMove* slider = move()) slider->SetMovePoint(nodeData->StartTime, *round);
}

void ObjRoadCube::Hit() {
    DataManager::Vibrate(Const::Vibrate_Time_Fierce);
    const MusicNoteData* from = nodeData->PreData;
    if (!isSon && from && from->IsHit == kColourTile) ColorMgr::Instance()->RefreshColorIndex();
    // A second landing here (a revive) replaces the first one's effect instead of losing it.
    GameEffects::Recycle(Effect);
    GameObject* carrier = round->carrier();
    // Coming off a note with an EndTime, the landing is accepted at any x, so the effect goes
    // where the ball is rather than onto a tile.
    if (from && from->EndTime != 0) {
        if (carrier) {
            const Transform& t = carrier->transform();
            Effect =
                GameEffects::SpawnAt(*round, GameEffects::kRoadLanding, t.position(), t.rotation());
        }
        return;
    }
    const float ball = round->CarrierPosition().x;
    const Transform* target = &transform();
    // The ball may have landed on a side tile: look for the one beneath it, and keep this tile as
    // the target if none is close enough.
    if (std::abs(target->position().x - ball) > road::kTileHalfWidth) {
        for (const auto& side : nodeData->cubeList) {
            const IObjRoad* road = round->objects().Road(*side);
            if (road && std::abs(road->transform().position().x - ball) <= road::kTileHalfWidth) {
                target = &road->transform();
                break;
            }
        }
    }
    Effect = GameEffects::SpawnAt(*round, GameEffects::kTileLanding, target->position(),
                                  target->rotation());
}

void ObjRoadCube::Recycle() {
    GameEffects::Recycle(Effect);
    if (!isSon) {
        for (const auto& side : nodeData->cubeList)
            round->objects().RecycleRoad(*side);
    }
    IObjGame::Recycle();
}

}  // namespace cadence
