/*
 * Prepares chart nodes and shows them on the road as pooled objects. Init brings a parsed row's
 * times to seconds; from then on a node's place follows from its time multiplied by the move speed
 * and from its lane. CreatRoad and CreateItem take the same path: find the position, recycle the
 * object shown before, choose a record and its template, spawn it, then fill in the component and
 * call Create. Both dereference the SceneGame and RoadMgr instances, so these must exist first.
 */
#include "gameplay/chart/MusicNoteData.h"

#include <cstdint>
#include <limits>

#include "data/DataManager.h"
#include "data/ItemDataManager.h"
#include "data/RoadDataManager.h"
#include "gameplay/chart/RoadLayout.h"
#include "gameplay/items/IObjItem.h"
#include "gameplay/level/SceneGame.h"
#include "gameplay/road/IObjRoad.h"
#include "gameplay/road/RoadMgr.h"
#include "gameplay/round/SceneObjMgr.h"
#include "platform/GameObject.h"
#include "platform/IndexedFormat.h"
#include "platform/Log.h"
#include "platform/ObjectPool.h"

namespace cadence {
namespace {

constexpr int kItemBase = 5000;
constexpr int kLongItem = 5000;
constexpr float kEndRoadLead = 12.0f;  // the end road starts this many seconds early

std::string_view TypeName(EType type) {
    for (const auto& name : TableEnum<EType>::kNames)
        if (name.value == static_cast<int>(type)) return name.name;
    return "None";
}

std::string TemplateName(std::string_view path) {
    // Without a slash the search gives npos, and adding 1 wraps it to 0, so the whole path is
    // returned.
    return std::string(path.substr(path.find_last_of('/') + 1));
}

// Where a node lies on the road; x is given for nodes that are not long roads.
glm::vec3 RoadPosition(const MusicNoteData& node, float x) {
    const float speed = static_cast<float>(SceneGame::Instance()->mParam.MoveSpeed);
    const float roadY = RoadMgr::Instance()->RoadY;
    // Long roads lie at the centre and start at RealStartTime, so their span must be derived
    // before they are placed. With a speed of 10 and a RealStartTime of 5, z is 50.
    if (node.eType == EType::RoadLength) return {0.0f, roadY, node.RealStartTime * speed};
    return {x, roadY, node.StartTime * speed};
}

// Spawns `path` and takes its component T; none (with an error) when either is missing.
template <class T>
T* SpawnShown(const std::string& path, std::string_view what, std::int64_t key) {
    GameObject* object = path.empty() ? nullptr : ObjectPool::Current().Spawn(path, nullptr);
    T* shown = object ? object->GetComponent<T>() : nullptr;
    if (!shown) {
        Log::Error(FormatIndexed("no {0} template for record {1} ({2})", what, key, path));
        // An object that lacks the component goes back to the pool, as the caller gets null and
        // could not return it.
        if (object) ObjectPool::Current().Recycle(object);
    }
    return shown;
}

}  // namespace

void MusicNoteData::Init(int index) {
    // A second pass would divide the times again, turning 2500 ms into 2.5 s and then 0.0025 s.
    if (inited) return;
    inited = true;
    cubeList.clear();
    Index = index;
    StartTime /= 1000;
    EndTime /= 1000;
}

float MusicNoteData::TileX() const {
    return road::TileX(Line);
}

float MusicNoteData::ItemX() const {
    return road::ItemX(Line);
}

// The copy's times are taken as they are, so a copy made after Init is already in seconds and must
// not go through Init itself. Its Slot stays -1 until the caller numbers it. As a RoadCube it is
// placed by StartTime and lane, even when copied from a long note.
std::shared_ptr<MusicNoteData> MusicNoteData::CopyAsTile() const {
    auto copy = std::make_shared<MusicNoteData>();
    copy->StartTime = StartTime;
    copy->EndTime = EndTime;
    copy->IsHit = IsHit;
    copy->Index = Index;
    copy->Line = Line;
    copy->eType = EType::RoadCube;
    return copy;
}

// A `selectid` of -1 takes the road DataManager has selected. On failure the result is null and
// the node shows nothing, since the old object is already recycled.
IObjRoad* MusicNoteData::CreatRoad(bool isInit, int selectid, bool isSon) {
    const glm::vec3 position = RoadPosition(*this, TileX());
    if (IObjRoad* old = roadObj.Get()) old->Recycle();
    roadObj.Reset();
    const int id = selectid == -1 ? DataManager::SelectRoad() : selectid;
    const ActorData* record = RoadDataManager::Instance().GetItem(id);
    const std::string path =
        !record ? std::string()
                : (eType == EType::RoadCube ? record->resObj : record->resObjLength);
    IObjRoad* road = SpawnShown<IObjRoad>(path, "road", id);
    if (!road) return nullptr;
    roadObj = road;
    road->gameObject().SetName(TemplateName(path) + "eType :" + std::string(TypeName(eType)) +
                               "Index :" + std::to_string(Index) + " startTime:" +
                               FormatArgument(StartTime) + "jumpTime :" + FormatArgument(JumpTime));
    // The node must be owned by a shared_ptr, or shared_from_this throws. Node, position and isSon
    // are set before Create so that they are in place when it runs.
    road->nodeData = shared_from_this();
    road->transform().SetPosition(position);
    // The last long road also places the end road, 12 s before its own end. For a note from 50 s
    // to 53 s whose road spans 53 to 75, at speed 10, z is 630 and the last argument is 3 + 22 -
    // 12 = 13, the seconds from the note's start to that point.
    if (eType == EType::RoadLength && Index == RoadLastIndex) {
        if (SceneObjMgr* scene = SceneObjMgr::Instance()) {
            const float speed = static_cast<float>(SceneGame::Instance()->mParam.MoveSpeed);
            scene->SetEndRoad(
                true, {0.0f, RoadMgr::Instance()->RoadY, (RealEndTime - kEndRoadLead) * speed},
                (EndTime - StartTime) + (RealEndTime - RealStartTime) - kEndRoadLead);
        }
    }
    road->isSon = isSon;
    road->Create();
    if (!isInit) road->MoveEff();
    return road;
}

void MusicNoteData::CreateItem(bool isInit) {
    const glm::vec3 position = RoadPosition(*this, ItemX());
    if (IObjItem* old = itemObj.Get()) old->Recycle();
    itemObj.Reset();
    // Wide: a chart may hold any IsHit, and the sum must not wrap onto another record.
    const std::int64_t key = std::int64_t{IsHit} + kItemBase;
    // Only the upper bound needs a check, because adding the base cannot take the key below the
    // int range.
    const ActorData* record = key <= std::numeric_limits<int>::max()
                                  ? ItemDataManager::Instance().GetItem(static_cast<int>(key))
                                  : nullptr;
    // The record with Id 5000 has a long form, used when the note has an end time; other records
    // use resObj even then.
    const std::string path =
        !record ? std::string()
                : (record->Id == kLongItem && EndTime > 0 ? record->resObjLength : record->resObj);
    IObjItem* item = SpawnShown<IObjItem>(path, "item", key);
    if (!item) return;
    itemObj = item;
    item->gameObject().SetActive(true);
    item->gameObject().SetName(
        TemplateName(path) + "eType :" + std::to_string(IsHit) + "Index :" + std::to_string(Index) +
        " startTime:" + FormatArgument(StartTime) + "jumpTime :" + FormatArgument(JumpTime));
    item->nodeData = shared_from_this();
    item->transform().SetPosition(position);
    item->Create();
    if (!isInit) item->MoveEff();
}

// Columns the table reader may fill. Values worked out while building, such as Index and JumpTime,
// are left out, so a chart cannot set them. The array is static, which keeps the returned span
// valid.
std::span<const TableField<MusicNoteData>> MusicNoteData::TableFields() {
    using M = MusicNoteData;
    static constexpr TableField<M> kFields[] = {
        Field<&M::Line>("Line"),
        Field<&M::StartTime>("StartTime"),
        Field<&M::EndTime>("EndTime"),
        Field<&M::Duration>("Duration"),
        Field<&M::Item>("Item"),
        Field<&M::Condition>("Condition"),
        Field<&M::Action>("Action"),
        Field<&M::SoundEffects>("SoundEffects"),
        Field<&M::Volume>("Volume"),
        Field<&M::IsHit>("IsHit"),
        Field<&M::Gunbolt>("Gunbolt"),
        Field<&M::eType>("eType"),
        Field<&M::bossTargetNum>("bossTargetNum"),
        Field<&M::discolor>("discolor"),
        Field<&M::Event>("Event"),
        Field<&M::Skin>("Skin"),
    };
    return kFields;
}

}  // namespace cadence
