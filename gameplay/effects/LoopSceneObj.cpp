/*
 * Keeps scenery going by moving segments forward in turn. Init finds the two segments under the
 * grandparent and takes their spacing along z. Each Hit switches the trigger off, moves its own
 * segment and starts a routine that switches the trigger on again.
 */
#include "gameplay/effects/LoopSceneObj.h"

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/RoutineRunner.h"
#include "platform/Triggers.h"

namespace cadence {
namespace {

// Takes a handle because the trigger may be destroyed during the wait.
Routine Rearm(Handle<TriggerVolume> trigger) {
    co_await Seconds{3.0};
    if (TriggerVolume* t = trigger.Get()) t->SetEnabled(true);
}

}  // namespace

void LoopSceneObj::Init() {
    GameObject* parent = gameObject().parent();
    GameObject* grandparent = parent ? parent->parent() : nullptr;
    if (grandparent && !PreObj) PreObj = grandparent->FindChild("Path1");
    if (grandparent && !NextObj) NextObj = grandparent->FindChild("Path2");
    CurrentObjParent = parent;
    if (PreObj && NextObj)
        MoveDis = NextObj->transform().localPosition().z - PreObj->transform().localPosition().z;
}

TriggerVolume* LoopSceneObj::boxCollider() const {
    return gameObject().GetComponent<TriggerVolume>();
}

void LoopSceneObj::Hit() {
    TriggerVolume* box = boxCollider();
    if (box) box->SetEnabled(false);
    if (GameObject* holder = animator.Get())
        if (Animator* a = holder->GetComponent<Animator>()) a->Play("play");
    if (GameObject* segment = CurrentObjParent.Get()) {
        // Along the segment's own axes, in its parent's units like MoveDis.
        Transform& t = segment->transform();
        // Two spacings clear the neighbour: with segments at z 0 and 40, MoveDis is 40 and the
        // rear one goes from 0 to 80.
        t.SetLocalPosition(t.localPosition() + t.localRotation() * (MoveDir * MoveDis * 2.0f));
    }
    if (box) RoutineRunner::Current().Start(Rearm(box), this);
}

}  // namespace cadence
