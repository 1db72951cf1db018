/*
 * Turns chart nodes into scene objects and remembers which object shows which node. Two parallel
 * lists, one for roads and one for items, are indexed by the node's Slot, so Reset has to size
 * them for the level before anything can be shown. Showing a node works out its position, recycles
 * the object that showed it, picks a data record, spawns that record's template from the pool,
 * then hands the object its node, round and position before calling its Create. An object spawned
 * while the level is first built skips the MoveEff call.
 */
#include "gameplay/level/LevelObjects.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/DataManager.h"
#include "data/ItemDataManager.h"
#include "data/RoadDataManager.h"
#include "gameplay/items/IObjItem.h"
#include "gameplay/road/IObjRoad.h"
#include "gameplay/round/RoundContext.h"
#include "gameplay/round/SceneObjMgr.h"
#include "platform/GameObject.h"
#include "platform/IndexedFormat.h"
#include "platform/Log.h"
#include "platform/ObjectPool.h"

namespace cadence {
namespace {

// The two constants share a value but not a role: kItemBase is added to IsHit to form a record id,
// while kLongItem is compared with the id of the record found. An IsHit of 0 therefore gives the
// long item.
constexpr int kItemBase = 5000;
constexpr int kLongItem = 5000;
constexpr float kEndRoadLead = 12.0f;  // the end road starts this many seconds early

// A value that is not in the enum's name table gives "None", so a name can be built for any node.
std::string_view TypeName(EType type) {
    for (const auto& name : TableEnum<EType>::kNames)
        if (name.value == static_cast<int>(type)) return name.name;
    return "None";
}

// The name of a shown object: its template, the node's kind, row, time and jump.
std::string ShownName(std::string_view path, const std::string& kind, const MusicNoteData& node) {
    // With no slash in the path, find_last_of gives npos, and npos + 1 wraps to 0, so the whole
    // path is used.
    return std::string(path.substr(path.find_last_of('/') + 1)) + "eType :" + kind +
           "Index :" + std::to_string(node.Index) + " startTime:" + FormatArgument(node.StartTime) +
           "jumpTime :" + FormatArgument(node.JumpTime);
}

// Where a node lies on the road; x is given for nodes that are not long roads.
glm::vec3 RoadPosition(const RoundContext& round, const MusicNoteData& node, float x) {
    // Distance along z is time multiplied by speed: at speed 10, a node starting at 3 seconds lies
    // at z = 30. A RoadLength node is centred at x = 0 and uses RealStartTime instead of
    // StartTime.
    const float speed = round.speed();
    const float roadY = round.roadY();
    if (node.eType == EType::RoadLength) return {0.0f, roadY, node.RealStartTime * speed};
    return {x, roadY, node.StartTime * speed};
}

// Spawns `path` and takes its component T; none (with an error) when either is missing.
template <class T>
T* SpawnShown(const std::string& path, std::string_view what, std::int64_t key) {
    // An empty path is how callers report a missing record. It skips the spawn and ends in the
    // same error as a failed one.
    GameObject* object = path.empty() ? nullptr : ObjectPool::Current().Spawn(path, nullptr);
    T* shown = object ? object->GetComponent<T>() : nullptr;
    if (!shown) {
        Log::Error(FormatIndexed("no {0} template for record {1} ({2})", what, key, path));
        // The object was spawned but lacks the component, so it goes back to the pool. Nobody else
        // holds it, and it would otherwise stay in the scene.
        if (object) ObjectPool::Current().Recycle(object);
    }
    return shown;
}

}  // namespace

// Drops the handles without recycling the objects behind them. A negative count is treated as 0,
// which leaves no valid slot.
void LevelObjects::Reset(int slotCount) {
    roads_.assign(static_cast<std::size_t>(std::max(slotCount, 0)), {});
    items_.assign(roads_.size(), {});
}

template <class T>
T* LevelObjects::Shown(const std::vector<Handle<T>>& shown, const MusicNoteData& node) {
    // A negative Slot becomes a huge index in this cast, but the sign test below rejects it before
    // the list is read.
    const auto slot = static_cast<std::size_t>(node.Slot);
    return node.Slot >= 0 && slot < shown.size() ? shown[slot].Get() : nullptr;
}

// Returns the list entry rather than the object, so a null result means the slot is out of range,
// while an empty entry is still returned and can be filled.
template <class T>
Handle<T>* LevelObjects::Entry(std::vector<Handle<T>>& shown, const MusicNoteData& node) {
    const auto slot = static_cast<std::size_t>(node.Slot);
    return node.Slot >= 0 && slot < shown.size() ? &shown[slot] : nullptr;
}

void LevelObjects::Place(IObjGame& shown, MusicNoteData& node, const glm::vec3& position) {
    // The node must already be owned by a shared_ptr, otherwise shared_from_this throws. The
    // object then shares ownership of its node.
    shown.nodeData = node.shared_from_this();
    IObjGame::JoinRound(shown.gameObject(), round_);
    shown.transform().SetPosition(position);
}

IObjRoad* LevelObjects::Road(const MusicNoteData& node) const {
    return Shown(roads_, node);
}

IObjItem* LevelObjects::Item(const MusicNoteData& node) const {
    return Shown(items_, node);
}

void LevelObjects::RecycleRoad(const MusicNoteData& node) {
    Handle<IObjRoad>* entry = Entry(roads_, node);
    if (!entry) return;
    if (IObjRoad* old = entry->Get()) old->Recycle();
    entry->Reset();
}

void LevelObjects::RecycleItem(const MusicNoteData& node) {
    Handle<IObjItem>* entry = Entry(items_, node);
    if (!entry) return;
    if (IObjItem* old = entry->Get()) old->Recycle();
    entry->Reset();
}

IObjRoad* LevelObjects::CreatRoad(MusicNoteData& node, bool isInit, int selectid, bool isSon) {
    const glm::vec3 position = RoadPosition(round_, node, node.TileX());
    // The old object goes first, so the node is left without a tile when the spawn below fails.
    RecycleRoad(node);
    Handle<IObjRoad>* entry = Entry(roads_, node);
    if (!entry) {
        Log::Error("a node outside the level cannot be shown as a tile");
        return nullptr;
    }
    const int id = selectid == -1 ? DataManager::SelectRoad() : selectid;
    const ActorData* record = RoadDataManager::Instance().GetItem(id);
    // RoadCube nodes take the record's resObj template, other types resObjLength.
    const std::string path =
        !record ? std::string()
                : (node.eType == EType::RoadCube ? record->resObj : record->resObjLength);
    IObjRoad* road = SpawnShown<IObjRoad>(path, "road", id);
    if (!road) return nullptr;
    *entry = road;
    road->gameObject().SetName(ShownName(path, std::string(TypeName(node.eType)), node));
    Place(*road, node, position);
    // The last long road also places the end road. With RealEndTime 112 and speed 5 it starts at z
    // = (112 - 12) * 5 = 500. If the node runs from 100 to 110, and from 100 in real time, the
    // last argument is 10 + 12 - 12 = 10, which is not multiplied by speed.
    if (node.eType == EType::RoadLength && node.Index == round_.level().RoadLastIndex) {
        if (SceneObjMgr* scene = SceneObjMgr::Instance()) {
            const float speed = round_.speed();
            scene->SetEndRoad(true,
                              {0.0f, round_.roadY(), (node.RealEndTime - kEndRoadLead) * speed},
                              (node.EndTime - node.StartTime) +
                                  (node.RealEndTime - node.RealStartTime) - kEndRoadLead);
        }
    }
    // Set before Create so that Create can already read it.
    road->isSon = isSon;
    road->Create();
    if (!isInit) road->MoveEff();
    return road;
}

void LevelObjects::CreateItem(MusicNoteData& node, bool isInit) {
    const glm::vec3 position = RoadPosition(round_, node, node.ItemX());
    RecycleItem(node);
    Handle<IObjItem>* entry = Entry(items_, node);
    if (!entry) {
        Log::Error("a node outside the level cannot be shown as an item");
        return;
    }
    // Wide: a chart may hold any IsHit, and the sum must not wrap onto another record.
    const std::int64_t key = std::int64_t{node.IsHit} + kItemBase;
    // An IsHit of 3 gives key 5003. The largest int gives a key beyond the int range, which is
    // treated as having no record instead of being cast.
    const ActorData* record = key <= std::numeric_limits<int>::max()
                                  ? ItemDataManager::Instance().GetItem(static_cast<int>(key))
                                  : nullptr;
    // The long template needs both the long item's record and a node with an EndTime above 0.
    // Without an end time the same record uses its ordinary template.
    const std::string path =
        !record
            ? std::string()
            : (record->Id == kLongItem && node.EndTime > 0 ? record->resObjLength : record->resObj);
    IObjItem* item = SpawnShown<IObjItem>(path, "item", key);
    if (!item) return;
    *entry = item;
    item->gameObject().SetActive(true);
    item->gameObject().SetName(ShownName(path, std::to_string(node.IsHit), node));
    Place(*item, node, position);
    item->Create();
    if (!isInit) item->MoveEff();
}

}  // namespace cadence
