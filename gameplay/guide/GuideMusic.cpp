#include "gameplay/guide/GuideMusic.h"

#include "gameplay/road/RoadMgr.h"
#include "gameplay/round/SceneObjMgr.h"
#include "platform/AudioSource.h"

namespace cadence {

AudioSource* GuideMusic::Source() {
    const SceneObjMgr* scene = SceneObjMgr::Instance();
    return scene ? scene->NewhandaudioSource.Get() : nullptr;
}

float GuideMusic::TimeAt(float gameTime) {
    // The music starts with the guide's clock.
    return gameTime - RoadMgr::kGuideStartTime;
}

}  // namespace cadence
