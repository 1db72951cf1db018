/*
 * Steers the ball by moving a simulated finger. Attach hooks Feed into the engine's input stage;
 * Feed gathers lateral intervals to be inside or outside of from the road, item and barrier lists,
 * Solve turns them into one x, and DragBy converts the distance from the carrier into pointer
 * motion. Passes picks which judgements to fail and remembers the answer by node, so successive
 * frames agree. Feed refreshes round_ first, and the helpers that read it rely on that. The
 * first-play guide branches off into FeedGuide but ends in the same DragBy.
 */
#include "gameplay/ball/AutoPlayBot.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "data/DataManager.h"
#include "gameplay/ball/Player.h"
#include "gameplay/chart/RoadLayout.h"
#include "gameplay/guide/GuideCourse.h"
#include "gameplay/items/IObjItem.h"
#include "gameplay/items/ItemMgr.h"
#include "gameplay/level/LevelObjects.h"
#include "gameplay/level/SceneGame.h"
#include "gameplay/road/ObjRoadCube.h"
#include "gameplay/road/RoadMgr.h"
#include "gameplay/round/SceneObjMgr.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"

namespace cadence {
namespace {

constexpr float kReach = 1.65f;         // stays off the walls
constexpr float kTileAim = 1.0f;        // inside the 1.13 half-width
constexpr float kPairAim = 1.55f;       // inside the 1.7 pair range
constexpr float kItemAim = 0.85f;       // inside the 1.0 item range
constexpr float kBarrierClear = 0.85f;  // outside the 0.7 barrier reach
constexpr float kMissBy = 1.35f;        // outside a tile's half-width
constexpr float kMissAside = 0.1f;      // how far beyond that a missing bot aims
constexpr double kPassChance = 0.9;     // random mode
// Solve drops the lowest number first, so a landing outlasts a barrier and a barrier outlasts an
// item.
constexpr int kTilePriority = 3;
constexpr int kBarrierPriority = 2;
constexpr int kItemPriority = 1;
constexpr int kAheadPriority = 0;
// Time to cross the whole road at the finger's speed, with room to spare.
constexpr float kBarrierLookAhead = 0.3f;
constexpr float kNever = std::numeric_limits<float>::infinity();
// The guide is read a little ahead, as a player sees the road coming.
constexpr float kGuideLookAhead = 3.0f;
constexpr float kGuideMargin = 0.2f;

// The item may have no object yet, or an inactive one. Callers check this before they dereference
// shown.Item(node).
bool IsShown(const LevelObjects& shown, const MusicNoteData& node) {
    const IObjItem* item = shown.Item(node);
    return item && item->gameObject().activeInHierarchy();
}

bool IsLongItem(const MusicNoteData& node) {
    return node.IsHit == 0 && node.EndTime > 0;
}

}  // namespace

// A number must use up the rest of the text: "die-at=12" gives dieAt 12, while "die-at=12x" and
// "die-at=" give none. "guide-die=" leaves the mode at Perfect, so Passes accepts everything after
// the guide.
std::optional<AutoPlayBot::Options> AutoPlayBot::Parse(std::string_view text) {
    auto number = [](std::string_view digits, auto& out) {
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
        return ec == std::errc() && end == digits.data() + digits.size() && !digits.empty();
    };
    Options options;
    if (text == "perfect") return options;
    if (text.starts_with("guide-die=")) {
        if (!number(text.substr(10), options.guideDie) || options.guideDie < 0) return std::nullopt;
        return options;
    }
    if (text.starts_with("die-at=")) {
        options.mode = Mode::DieAt;
        if (!number(text.substr(7), options.dieAt) || options.dieAt < 0) return std::nullopt;
        return options;
    }
    if (text == "random") {
        options.mode = Mode::Random;
        return options;
    }
    if (text.starts_with("random:")) {
        options.mode = Mode::Random;
        if (!number(text.substr(7), options.seed)) return std::nullopt;
        return options;
    }
    return std::nullopt;
}

std::shared_ptr<AutoPlayBot> AutoPlayBot::Attach(Engine& engine, Options options) {
    // The constructor is private, so std::make_shared cannot call it.
    std::shared_ptr<AutoPlayBot> bot(new AutoPlayBot(options));
    // The hook holds only a weak reference. The caller must keep the returned pointer, because
    // once the bot is gone the hook does nothing.
    const std::weak_ptr<AutoPlayBot> weak = bot;
    engine.AddStageHook(FrameStage::Input, [weak](float dt) {
        if (auto b = weak.lock()) b->Feed(dt);
    });
    return bot;
}

bool AutoPlayBot::Passes(const MusicNoteData* node, bool isTile) {
    if (options_.mode == Mode::Perfect) return true;
    // Decided once per node: a judgement is looked at over several frames.
    auto [it, fresh] = decided_.try_emplace(node, true);
    if (!fresh) return it->second;
    // Random mode draws for tiles, items and barriers alike, in the order they are first seen.
    // DieAt mode can fail only a tile, and passes everything else.
    if (options_.mode == Mode::Random) {
        it->second = std::bernoulli_distribution(kPassChance)(random_);
    } else if (isTile && !missedOnce_) {
        const NoteList& tiles = round_->level().RoadLoadNoteDatas;
        const auto n = static_cast<std::size_t>(options_.dieAt);
        // The target is recognised by its node's address in the road list. Once it has been found,
        // missedOnce_ stops further comparisons, and nodes seen later keep the default of true.
        missedOnce_ = n < tiles.size() && tiles[n].get() == node;
        it->second = !missedOnce_;
    }
    return it->second;
}

std::string AutoPlayBot::UnreachableTarget() const {
    if (options_.mode != Mode::DieAt) return {};
    const NoteList& tiles = SceneGame::Instance()->mParam.RoadLoadNoteDatas;
    const int n = options_.dieAt;
    if (n == 0) return "tile 0 is where the ball first takes off; it is never landed on";
    if (static_cast<std::size_t>(n) >= tiles.size())
        return "the road has tiles 0 to " + std::to_string(tiles.size() - 1) + " only";
    // Feed creates no landing need after a tile with an EndTime, so the bot could not act on such
    // a target either. Tile 0 was ruled out above, which keeps n - 1 in range.
    if (tiles[static_cast<std::size_t>(n - 1)]->EndTime != 0)
        return "tile " + std::to_string(n) +
               " is reached from a long road: that landing always counts";
    return {};
}

AutoPlayBot::Need AutoPlayBot::TileNeed(const MusicNoteData& tile, float& aim) {
    const LevelObjects& shown = round_->objects();
    const auto* cube = dynamic_cast<const ObjRoadCube*>(shown.Road(tile));
    // The spawned cube's position is preferred; the chart's x stands in when there is no cube to
    // ask.
    aim = cube ? cube->transform().position().x : tile.TileX();
    float reach = kTileAim;
    if (tile.cubeList.size() == 2) {
        // The interval becomes infinite, so a passing landing here never narrows Solve's choice.
        reach = kNever;  // three tiles across: any landing counts
    } else if (cube && tile.cubeList.size() == 1 && cube->datas.size() == 2) {
        const IObjRoad* right = shown.Road(*cube->datas[0]);
        // For a pair the aim is the middle of both tiles, found by stepping half the pair's offset
        // back from the tile of datas[0].
        if (right) aim = right->transform().position().x - road::kPairHalfOffset;
        reach = kPairAim;
    }
    if (!Passes(&tile, true)) {
        // For a single tile at x = 0 the band to avoid is -1.35 to 1.35 and the aim becomes -1.45.
        // At x = -1 the left side would need -2.45, beyond the reach of -1.65, so the aim goes
        // right to 0.45.
        const Need miss{aim - reach - kMissBy + kTileAim, aim + reach + kMissBy - kTileAim, true,
                        kTilePriority};
        // Head for the place beside the tile early: the finger takes time to get there.
        aim = miss.lo - kMissAside >= -kReach ? miss.lo - kMissAside : miss.hi + kMissAside;
        return miss;
    }
    return {aim - reach, aim + reach, false, kTilePriority};
}

void AutoPlayBot::Feed(float dt) {
    round_ = SceneGame::Instance();
    if (!round_ || !round_->isPlaying()) return;
    if (DataManager::NewHand() == 0) {
        FeedGuide(dt);
        return;
    }
    const Player* ball = round_->ball();
    if (!ball || !round_->carrier()) return;
    const LevelObjects& shown = round_->objects();
    const glm::vec3 carrier = round_->CarrierPosition();
    const float now = round_->gameTime();
    // Feed runs before the ball's update, so judgements are predicted against the clock that
    // update will see.
    const float next = now + dt;  // the clock once this frame's update has run
    const float speed = round_->speed();

    std::vector<Need> needs;  // judged in this frame
    float prefer = 0.0f;      // the position of the next thing to be judged
    float preferAt = kNever;
    auto consider = [&](float at, float x) {
        // The earliest candidate wins. On equal times the first one offered stays, which favours
        // the landing over an item.
        if (at < preferAt) {
            preferAt = at;
            prefer = x;
        }
    };

    // The landing: on the tile the cursor waits for, after a take-off from the one before.
    const GameObjLoad& tiles = *RoadMgr::Instance()->roadLoad;
    const int current = tiles.CurrentRoadIndex;
    // In the air the cursor already stands on the landing tile; on the ground it still stands on
    // the take-off tile. Hence the shift by one.
    const MusicNoteData* from = ball->mIsJump ? tiles.GetData(current - 1) : tiles.GetData(current);
    const MusicNoteData* onto = ball->mIsJump ? tiles.GetData(current) : tiles.GetData(current + 1);
    if (from && onto && from->EndTime == 0) {
        // Time left until the landing: the rest of the current jump, or the wait for take-off plus
        // the whole coming jump. The early-landing allowance is subtracted just as Player::Update
        // does it.
        const float left = ball->mIsJump
                               ? ball->mJumpTime - road::kEarlyLanding - ball->mPassedTime
                               : from->StartTime - now + from->JumpTime - road::kEarlyLanding;
        // A jump ends by time or by distance, whichever comes first, so both are predicted.
        const bool landsNow =
            left <= dt || (ball->mIsJump && carrier.z + dt * speed >= ball->targetPosZ);
        float aim = 0;
        const Need need = TileNeed(*onto, aim);
        if (landsNow && (ball->mIsJump || next >= from->StartTime)) needs.push_back(need);
        consider(now + left, aim);
    }

    // Items: the next one to judge, and long items being ridden.
    const GameItemLoad& items = ItemMgr::Instance()->itemLoad;
    // Starting five entries before the cursor finds long items that it has passed but that are
    // still being ridden. Short items behind the cursor are skipped below.
    for (int i = std::max(0, items.CurrentRoadIndex - 5); i < items.Count; ++i) {
        const MusicNoteData& node = *items.MusicNoteDatas[static_cast<std::size_t>(i)];
        // Stopping here relies on the list being in StartTime order.
        if (node.StartTime > next + 3.0f) break;
        if (!IsShown(shown, node)) continue;
        const bool isLong = IsLongItem(node);
        if (i < items.CurrentRoadIndex && !isLong) continue;
        const float x = shown.Item(node)->transform().localPosition().x;
        const bool pass = Passes(&node, false);
        const bool judged =
            isLong ? next >= node.StartTime && now <= node.EndTime : next >= node.StartTime;
        if (judged) {
            // An item at x = 0.5 asks for -0.35 to 1.35 when it is to be taken. A refused one is
            // avoided by 1.2 on either side and never becomes the preferred position.
            needs.push_back(pass ? Need{x - kItemAim, x + kItemAim, false, kItemPriority}
                                 : Need{x - 1.2f, x + 1.2f, true, kItemPriority});
        }
        if (pass) consider(std::max(node.StartTime, now), x);
    }

    // The next barrier: stay clear of it as it is passed (or, when failing, run into it).
    const GameItemLoad& barriers = ItemMgr::Instance()->barrierLoad;
    if (barriers.CurrentRoadIndex < barriers.Count) {
        const MusicNoteData& node =
            *barriers.MusicNoteDatas[static_cast<std::size_t>(barriers.CurrentRoadIndex)];
        if (IsShown(shown, node) && next >= node.StartTime) {
            const float x = shown.Item(node)->transform().localPosition().x;
            // A barrier to be hit gets the same priority as a tile. It is pushed later, so the
            // stable sort in Solve still gives it up before the landing.
            needs.push_back(Passes(&node, false)
                                ? Need{x - kBarrierClear, x + kBarrierClear, true, kBarrierPriority}
                                : Need{x - 0.5f, x + 0.5f, false, kBarrierPriority + 1});
        } else if (IsShown(shown, node) && next >= node.StartTime - kBarrierLookAhead &&
                   Passes(&node, false)) {
            // A finger cannot leap aside at the last moment: keep clear a little ahead, unless
            // something judged now needs the place.
            const float x = shown.Item(node)->transform().localPosition().x;
            needs.push_back({x - kBarrierClear, x + kBarrierClear, true, kAheadPriority});
        }
    }

    // With nothing ahead the ball drifts back to the road centre.
    const float target = Solve(needs, preferAt == kNever ? 0.0f : prefer);
    DragBy(target - carrier.x, !needs.empty(), dt);
}

void AutoPlayBot::FeedGuide(float dt) {
    const SceneObjMgr* scene = SceneObjMgr::Instance();
    const GameObject* section = scene ? scene->newHandle.Get() : nullptr;
    if (!section || !round_->carrier()) return;
    const GuideCourse course = GuideCourse::Read(*section);
    const glm::vec3 carrier = round_->CarrierPosition();
    // A guide death is over once the ball has been rewound.
    if (carrier.z < guideZ_) guideFailed_ = true;
    // guideZ_ must be updated after the comparison above. It starts far below zero, so the first
    // guide frame cannot look like a rewind.
    guideZ_ = carrier.z;
    // Passing -1 after the first rewind is what limits the chosen death to one attempt.
    const int failing = guideFailed_ ? -1 : options_.guideDie;
    const float target = course.Aim(carrier.z, kGuideLookAhead, kGuideMargin, kReach, failing);
    DragBy(target - carrier.x, false, dt);
}

// Starts from the whole reachable road and cuts it down need by need, then takes the remaining
// point nearest to `prefer`. With a tile at 0 and a barrier to avoid at 0.5, -1 to 1 shrinks to -1
// to -0.35, and a preference of 0 yields -0.35. The vector is taken by value because it is sorted
// and shortened here.
float AutoPlayBot::Solve(std::vector<Need> needs, float prefer) {
    std::stable_sort(needs.begin(), needs.end(),
                     [](const Need& a, const Need& b) { return a.priority > b.priority; });
    while (true) {
        std::vector<std::pair<float, float>> open{{-kReach, kReach}};
        for (const Need& need : needs) {
            std::vector<std::pair<float, float>> kept;
            for (const auto& [lo, hi] : open) {
                // Avoiding a band can split one interval into two, one on each side of it.
                if (need.avoid) {
                    if (lo < need.lo) kept.emplace_back(lo, std::min(hi, need.lo));
                    if (hi > need.hi) kept.emplace_back(std::max(lo, need.hi), hi);
                } else if (std::max(lo, need.lo) <= std::min(hi, need.hi)) {
                    kept.emplace_back(std::max(lo, need.lo), std::min(hi, need.hi));
                }
            }
            open = std::move(kept);
        }
        if (!open.empty() || needs.empty()) {
            float best = std::clamp(prefer, -kReach, kReach);
            float bestDistance = kNever;
            for (const auto& [lo, hi] : open) {
                const float x = std::clamp(prefer, lo, hi);
                if (std::abs(x - prefer) < bestDistance) {
                    bestDistance = std::abs(x - prefer);
                    best = x;
                }
            }
            return best;
        }
        // This ends at the latest when no needs remain, since the full road is then open.
        needs.pop_back();  // give up the least important need
    }
}

// Must be called once per frame at most, since the move is limited by dt. A finger pushed to the
// screen edge can drag no further that way, so it is lifted in a quiet frame and set down again at
// the centre on the next call.
void AutoPlayBot::DragBy(float units, bool judgedNow, float dt) {
    const float width = static_cast<float>(Input::screenWidth());
    if (!touching_) {
        // A touch-down only sets the reference point; the drag starts next frame.
        finger_ = {width / 2, static_cast<float>(Input::screenHeight()) / 2};
        Input::SetTouchCount(1);
        Input::SetPointer(finger_, true);
        touching_ = true;
        return;
    }
    // Lifting waits until nothing is being judged and the ball is on target, because the lift and
    // the new touch-down both cost a frame without movement.
    if (recentre_ && !judgedNow && std::abs(units) < 1e-3f) {
        Input::SetTouchCount(0);
        Input::SetPointer(finger_, false);
        touching_ = false;
        recentre_ = false;
        return;
    }
    // Reverses the scaling of InputManager and PlayerDragMove. At 7 units per screen and a width
    // of 1000, 3.5 units need 500 pixels; a finger speed of 4 with dt 0.02 allows 80, and later
    // frames measure the remainder afresh.
    float move = units / DataManager::DragMoveSpeed() * width;
    if (options_.fingerSpeed > 0) {
        const float most = options_.fingerSpeed * dt * width;
        move = std::clamp(move, -most, most);
    }
    float x = finger_.x + move;
    if (x < 0 || x > width) {
        x = std::clamp(x, 0.0f, width);
        recentre_ = true;
    }
    finger_.x = x;
    Input::SetTouchCount(1);
    Input::SetPointer(finger_, true);
}

}  // namespace cadence
