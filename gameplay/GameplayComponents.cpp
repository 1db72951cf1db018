/*
 * Registers the gameplay component types with ComponentRegistry, each under a string name and with
 * the fields that data may set, given as pairs of a name and a pointer to member.
 * RegisterGameplayComponents is the entry point: it runs the group functions, then registers the
 * player and scene types itself. The strings are a contract with the templates and scenes, so
 * renaming a C++ member or class is harmless to them only while its string here stays the same.
 */
#include "gameplay/GameplayComponents.h"

#include "gameplay/ball/Player.h"
#include "gameplay/ball/PlayerDragMove.h"
#include "gameplay/colour/ChangColor.h"
#include "gameplay/colour/ChangColorShare.h"
#include "gameplay/colour/ChangeObj.h"
#include "gameplay/colour/ColorChangeEff.h"
#include "gameplay/colour/ColorEffectRun.h"
#include "gameplay/decorations/DecorationComponents.h"
#include "gameplay/effects/ActiveClone.h"
#include "gameplay/effects/CoinUITrigger.h"
#include "gameplay/effects/EffectLifetime.h"
#include "gameplay/effects/EffectPlay.h"
#include "gameplay/effects/LoopSceneObj.h"
#include "gameplay/effects/ParticleControl.h"
#include "gameplay/guide/GuideTriggerDie.h"
#include "gameplay/guide/GuideTriggerItem.h"
#include "gameplay/guide/GuideTriggerJump.h"
#include "gameplay/guide/GuideTriggerShowTips.h"
#include "gameplay/guide/ShiftedForGuide.h"
#include "gameplay/items/CoinTigger.h"
#include "gameplay/items/ObjItem.h"
#include "gameplay/items/ObjItemBarrier.h"
#include "gameplay/items/ObjItemColor.h"
#include "gameplay/items/ObjItemLength.h"
#include "gameplay/items/ObjItemZhongYin.h"
#include "gameplay/items/TriggerChangTwoBall.h"
#include "gameplay/items/TriggerGameOverBox.h"
#include "gameplay/level/SceneGame.h"
#include "gameplay/level/SceneryOutfit.h"
#include "gameplay/road/LeftRightMove.h"
#include "gameplay/road/ObjRoadCube.h"
#include "gameplay/road/ObjRoadLength.h"
#include "gameplay/round/SceneObjMgr.h"
#include "platform/ComponentRegistry.h"

namespace cadence {
namespace {

// The fields every colour component shares.
template <class T>
ComponentRegistry::Builder<T> RegisterColor(const std::string& name) {
    // &IColor::propertyName is a pointer to a member of IColor, and would be one even if written
    // &T::propertyName. The casts turn both pointers into pointers to members of T, the type this
    // builder is for. T must therefore derive from IColor, without ambiguity and not virtually, or
    // the casts do not compile.
    auto builder = ComponentRegistry::Register<T>(name);
    builder.Field("propertyName", static_cast<std::string T::*>(&IColor::propertyName))
        .Field("ScenceColors", static_cast<std::vector<NameColor> T::*>(&IColor::ScenceColors));
    // Handing the builder back lets the caller chain the component's own fields after the two
    // shared ones.
    return builder;
}

void RegisterLooks() {
    // A type registered without Field calls is known by name only; this list gives data nothing to
    // set on it.
    ComponentRegistry::Register<EffectPlay>("EffectPlay");
    ComponentRegistry::Register<ParticleControl>("ParticleControl");
    // Only members listed with Field are exposed. A new member that data should set needs its own
    // line here, and must be accessible to this free function or the build fails.
    ComponentRegistry::Register<ActiveClone>("ActiveClone")
        .Field("obj", &ActiveClone::obj)
        .Field("isSetParent", &ActiveClone::isSetParent)
        .Field("isSetParentPos", &ActiveClone::isSetParentPos);
    ComponentRegistry::Register<CoinUITrigger>("CoinUITrigger");
    ComponentRegistry::Register<EffectLifetime>("EffectLifetime")
        .Field("seconds", &EffectLifetime::seconds);
}

void RegisterColors() {
    // These five go through RegisterColor, not plain Register, which would drop the two shared
    // fields. ChangeObj, for example, ends up with three: propertyName, ScenceColors and GameList.
    RegisterColor<ChangColor>("ChangColor")
        .Field("render", &ChangColor::render)
        .Field("matIndex", &ChangColor::matIndex)
        .Field("isSetShareMaterials", &ChangColor::isSetShareMaterials)
        .Field("material", &ChangColor::material)
        .Field("colors", &ChangColor::colors);
    // The key here is "renderer", while ChangColor uses "render", so data for one does not carry
    // over to the other unchanged.
    RegisterColor<ChangColorShare>("ChangColorShare")
        .Field("renderer", &ChangColorShare::renderer)
        .Field("matIndex", &ChangColorShare::matIndex)
        .Field("colors", &ChangColorShare::colors);
    RegisterColor<ChangeObj>("ChangeObj").Field("GameList", &ChangeObj::GameList);
    // "Effect" is capitalised here and "effect" is lower case in ColorEffectRun below; each string
    // follows its own member's spelling.
    RegisterColor<ColorChangeEff>("ColorChangeEff")
        .Field("animator", &ColorChangeEff::animator)
        .Field("Effect", &ColorChangeEff::Effect);
    RegisterColor<ColorEffectRun>("ColorEffectRun")
        .Field("animationCurve", &ColorEffectRun::animationCurve)
        .Field("movetime", &ColorEffectRun::movetime)
        .Field("effect", &ColorEffectRun::effect);
}

void RegisterRoadAndItems() {
    ComponentRegistry::Register<ObjRoadCube>("ObjRoadCube");
    // ObjItemLength below has "start" and "end" too, but the pointers to members are typed by
    // class, so each type has to list its own pair.
    ComponentRegistry::Register<ObjRoadLength>("ObjRoadLength")
        .Field("start", &ObjRoadLength::start)
        .Field("end", &ObjRoadLength::end);
    ComponentRegistry::Register<LeftRightMove>("LeftRightMove")
        .Field("rightOffset", &LeftRightMove::rightOffset)
        .Field("leftOffset", &LeftRightMove::leftOffset)
        .Field("speed", &LeftRightMove::speed)
        .Field("Speedbet", &LeftRightMove::Speedbet)
        .Field("Delay", &LeftRightMove::Delay)
        .Field("IsPlay", &LeftRightMove::IsPlay)
        .Field("Dir", &LeftRightMove::Dir);
    ComponentRegistry::Register<ObjItem>("ObjItem");
    ComponentRegistry::Register<ObjItemBarrier>("ObjItemBarrier");
    // Despite its name, this type uses plain Register, so propertyName and ScenceColors are not
    // registered for it here.
    ComponentRegistry::Register<ObjItemColor>("ObjItemColor");
    ComponentRegistry::Register<ObjItemZhongYin>("ObjItemZhongYin");
    ComponentRegistry::Register<ObjItemLength>("ObjItemLength")
        .Field("start", &ObjItemLength::start)
        .Field("end", &ObjItemLength::end)
        .Field("model", &ObjItemLength::model);
    // The spelling matches the class name. Correcting the string alone would leave data that uses
    // the present name without a match.
    ComponentRegistry::Register<CoinTigger>("CoinTigger");
    ComponentRegistry::Register<TriggerGameOverBox>("TriggerGameOverBox");
    ComponentRegistry::Register<TriggerChangTwoBall>("TriggerChangTwoBall")
        .Field("Eff", &TriggerChangTwoBall::Eff);
    ComponentRegistry::Register<LoopSceneObj>("LoopSceneObj")
        .Field("MoveDir", &LoopSceneObj::MoveDir)
        .Field("CurrentObjParent", &LoopSceneObj::CurrentObjParent)
        .Field("MoveDis", &LoopSceneObj::MoveDis)
        .Field("NextObj", &LoopSceneObj::NextObj)
        .Field("PreObj", &LoopSceneObj::PreObj)
        .Field("animator", &LoopSceneObj::animator);
}

// The first-play guide's triggers; their objects come from the guide section's template.
void RegisterGuide() {
    ComponentRegistry::Register<GuideTriggerJump>("GuideTriggerJump")
        .Field("JumpTime", &GuideTriggerJump::JumpTime)
        .Field("JumpIndex", &GuideTriggerJump::JumpIndex)
        .Field("NextRoad", &GuideTriggerJump::NextRoad);
    ComponentRegistry::Register<GuideTriggerItem>("GuideTriggerItem");
    // The key is "GuideIndex" here but "guideIndex" for GuideTriggerDie below; they are separate
    // members of separate types.
    ComponentRegistry::Register<GuideTriggerShowTips>("GuideTriggerShowTips")
        .Field("GuideIndex", &GuideTriggerShowTips::GuideIndex)
        .Field("isShow", &GuideTriggerShowTips::isShow);
    ComponentRegistry::Register<GuideTriggerDie>("GuideTriggerDie")
        .Field("guideIndex", &GuideTriggerDie::guideIndex)
        .Field("revivePos", &GuideTriggerDie::revivePos)
        .Field("jump", &GuideTriggerDie::jump);
    ComponentRegistry::Register<ShiftedForGuide>("ShiftedForGuide").Field("z", &ShiftedForGuide::z);
}

}  // namespace

// Registration happens when this function runs, not during static initialisation, which is why it
// has to come before the first template is built. A new component belongs in the group function
// that fits it, or below if it is part of the player or scene.
void RegisterGameplayComponents() {
    RegisterLooks();
    RegisterGuide();
    RegisterColors();
    RegisterRoadAndItems();
    // The decoration components have their own registration function; calling it here keeps a
    // single entry point for start-up code.
    RegisterDecorationComponents();
    ComponentRegistry::Register<Player>("Player")
        .Field("mGravity", &Player::mGravity)
        .Field("InitY", &Player::InitY)
        .Field("mCameraPos", &Player::mCameraPos)
        .Field("model", &Player::model)
        .Field("cloneModel", &Player::cloneModel);
    ComponentRegistry::Register<PlayerDragMove>("PlayerDragMove")
        .Field("LRRang", &PlayerDragMove::LRRang);
    ComponentRegistry::Register<SceneGame>("SceneGame");
    ComponentRegistry::Register<SceneryOutfit>("SceneryOutfit")
        .Field("fallback", &SceneryOutfit::fallback);
    ComponentRegistry::Register<SceneObjMgr>("SceneObjMgr")
        .Field("EndRoad", &SceneObjMgr::EndRoad)
        .Field("Plane", &SceneObjMgr::Plane)
        .Field("newHandle", &SceneObjMgr::newHandle);
}

}  // namespace cadence
