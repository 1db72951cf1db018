#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "gameplay/chart/MusicNoteData.h"
#include "platform/Object.h"

namespace cadence {

class IObjGame;
class IObjItem;
class IObjRoad;
class RoundContext;

// The scene objects showing a level's nodes, by node (its Slot), and how a node is shown: as
// a tile or long road, or as an item, spawned from the object pool and placed in the world.
class LevelObjects {
public:
    explicit LevelObjects(RoundContext& round) : round_(round) {}

    // Forgets every object; room for the nodes of a level of `slotCount` nodes.
    void Reset(int slotCount);

    // The object currently showing the node as a tile / as an item, or null.
    IObjRoad* Road(const MusicNoteData& node) const;
    IObjItem* Item(const MusicNoteData& node) const;

    // Shows the node as a tile of road record `selectid` (-1: the player's road), replacing
    // the object that showed it before. Null when the template cannot be spawned.
    IObjRoad* CreatRoad(MusicNoteData& node, bool isInit, int selectid, bool isSon);
    // Shows the node as an item of record IsHit + 5000, replacing the object that showed it.
    void CreateItem(MusicNoteData& node, bool isInit);
    // Gives the node's tile / item back to the pool and forgets it.
    void RecycleRoad(const MusicNoteData& node);
    void RecycleItem(const MusicNoteData& node);

private:
    // Gives the shown object its node and round and puts it where the node lies.
    void Place(IObjGame& shown, MusicNoteData& node, const glm::vec3& position);
    template <class T>
    static T* Shown(const std::vector<Handle<T>>& shown, const MusicNoteData& node);
    template <class T>
    static Handle<T>* Entry(std::vector<Handle<T>>& shown, const MusicNoteData& node);

    RoundContext& round_;
    std::vector<Handle<IObjRoad>> roads_;
    std::vector<Handle<IObjItem>> items_;
};

}  // namespace cadence
