/*
 * Turns the text of a note chart into the shared nodes a level is streamed from. BuildNodes parses
 * the rows, puts a start node before them and sorts them into the lists of LevelNodes, while
 * gathering each long road and the short tiles after it into a group. ControlRoadNode then derives
 * the long roads' spans from those groups. A last pass over the tiles adds side tiles and jump
 * times, which needs the finished tile list because a short tile lasts until the next one.
 */
#include "gameplay/chart/LevelBuilder.h"

#include <map>
#include <unordered_set>

#include "data/TableParser.h"
#include "platform/GameDebug.h"
#include "platform/IndexedFormat.h"

namespace cadence {
namespace {

constexpr int kBarrier = 5;
constexpr float kLastGroupTail = 15.0f;  // the last long road runs on this long

bool IsRoadNote(int isHit) {
    return isHit == 2 || isHit == 6 || isHit == 7;
}

}  // namespace

std::optional<NoteList> LevelBuilder::BuildNodes(std::string_view text, std::string_view name,
                                                 LevelNodes& level) {
    std::optional<std::vector<MusicNoteData>> rows = TableParser::ParseValue<MusicNoteData>(text);
    if (!rows || rows->empty()) {
        GameDebug::LogError("(GameScene) Note {0} Text Parser Error!!!!", name);
        return std::nullopt;
    }
    const int count = static_cast<int>(rows->size());
    NoteList all;
    all.reserve(rows->size() + 1);
    NoteList roadNotes;
    NoteList& roadLoad = level.RoadLoadNoteDatas;
    NoteList& roadLength = level.RoadLengthNoteDatas;
    roadLoad.clear();
    roadLength.clear();
    level.ItemNoteDatas.clear();
    level.BarrierNoteDatas.clear();
    int slots = 0;
    // Rows and tile copies draw from one counter, so each Slot is unique in the level and the
    // final count is an upper bound for them.
    auto numbered = [&slots](std::shared_ptr<MusicNoteData> node) {
        node->Slot = slots++;
        return node;
    };

    // The start node opens the first group, so short tiles ahead of the first long note have a
    // group to join and back() below is valid. Its times stay 0, and 0 is entered in groupStarts
    // to match.
    auto start = numbered(std::make_shared<MusicNoteData>());
    start->Line = 256;
    all.push_back(start);
    roadLength.push_back(start);
    std::vector<RoadTypeControl> groups{{start, {}}};
    std::unordered_set<float> groupStarts{0.0f};
    std::unordered_set<float> currentTiles;  // start times of the current group's tiles
    GameDebug::Log("RoadLenght :{0}", start->Index);

    for (int i = 1; i <= count; ++i) {
        auto row = numbered(
            std::make_shared<MusicNoteData>(std::move((*rows)[static_cast<std::size_t>(i - 1)])));
        // Init must come before the comparisons below, since it turns the row's times into
        // seconds. A row out of order is reported but still kept.
        row->Init(i);
        if (all.size() > 1 && row->StartTime < all.back()->StartTime) {
            GameDebug::LogError(std::string(name) + "的点文件中" + FormatArgument(row->StartTime) +
                                "小于上一个点的时间" + FormatArgument(all.back()->StartTime));
        }
        row->Count = count;
        all.push_back(row);
        if (row->IsHit == kBarrier) {
            level.BarrierNoteDatas.push_back(row);
            continue;
        }
        if (!IsRoadNote(row->IsHit)) {
            level.ItemNoteDatas.push_back(row);
            continue;
        }
        roadNotes.push_back(row);
        if (row->EndTime != 0) {
            // A second long note at the same time opens no group. It stays in roadNotes, so the
            // last pass can still show it as a side tile.
            if (!groupStarts.insert(row->StartTime).second) continue;
            groups.push_back({row, {}});
            currentTiles.clear();
            GameDebug::Log("RoadLenght :{0}", row->StartTime);
            roadLength.push_back(row);
            // The row itself becomes the long road, so the tile in front of it needs a node of its
            // own. The copy keeps the row's Index, which stops the last pass from adding the row
            // beside itself.
            roadLoad.push_back(numbered(row->CopyAsTile()));
        } else {
            row->eType = EType::RoadCube;
            if (!currentTiles.insert(row->StartTime).second) continue;
            GameDebug::Log("RoadCube :{0}", row->StartTime);
            groups.back().musicNotes.push_back(row);
            roadLoad.push_back(row);
        }
    }
    level.RoadLastIndex = roadLength.back()->Index;
    ControlRoadNode(groups, all);

    // Road notes by start time, in chart order within one time.
    std::map<float, NoteList> byStart;
    for (const auto& n : roadNotes)
        byStart[n->StartTime].push_back(n);
    for (std::size_t k = 0; k < roadLoad.size(); ++k) {
        MusicNoteData& r = *roadLoad[k];
        // Exact float lookup works here because the tile and the map key carry the same StartTime
        // value.
        if (const auto same = byStart.find(r.StartTime); same != byStart.end()) {
            // Side tiles are nodes of their own: a note at this time may also be a long road,
            // a tile of another group or a side tile of that tile, and a node shows one object.
            for (const auto& n : same->second)
                if (n->Index != r.Index) r.cubeList.push_back(numbered(n->CopyAsTile()));
        }
        // A long note from 3 s to 5 s gives a jump of 2 s; short tiles at 6 s and 6.5 s give the
        // first 0.5 s. A short tile at the very end keeps 0.
        if (r.EndTime != 0)
            r.JumpTime = r.EndTime - r.StartTime;
        else if (k + 1 < roadLoad.size())
            r.JumpTime = roadLoad[k + 1]->StartTime - r.StartTime;
    }
    level.SlotCount = slots;
    return all;
}

// A long road begins where its note ends and runs to the group's first short tile, or to the next
// group when it has none. A note ending at 5 s with its first tile at 8 s spans 5 to 8. The last
// road instead ends 15 s after the last node of any kind, so `nodes` must not be empty.
void LevelBuilder::ControlRoadNode(std::vector<RoadTypeControl>& groups, const NoteList& nodes) {
    for (std::size_t g = 0; g < groups.size(); ++g) {
        MusicNoteData& road = *groups[g].LengthMusicNoteData;
        road.RealStartTime = road.EndTime;
        road.eType = EType::RoadLength;
        if (g + 1 == groups.size())
            road.RealEndTime = nodes.back()->StartTime + kLastGroupTail;
        else if (!groups[g].musicNotes.empty())
            road.RealEndTime = groups[g].musicNotes.front()->StartTime;
        else
            road.RealEndTime = groups[g + 1].LengthMusicNoteData->StartTime;
    }
}

}  // namespace cadence
