/*
 * Tells the ComponentRegistry which component types the engine provides and which of their members
 * go by name. Each registration pairs a type with a string, then chains one Field call per exposed
 * member, giving a string and a pointer to that member. RegisterEngineComponents is the entry
 * point: it runs the two local groups, adds the sound source, then calls the UI and text
 * registration functions. Nothing is returned, so the registry alone holds the result.
 */
#include "platform/EngineComponents.h"

#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Camera.h"
#include "platform/ComponentRegistry.h"
#include "platform/FollowCamera.h"
#include "platform/Light.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleSystem.h"
#include "platform/ReflectionProbe.h"
#include "platform/SkyColors.h"
#include "platform/StretchBetween.h"
#include "platform/Triggers.h"
#include "platform/text/TextComponents.h"
#include "platform/ui/UiComponents.h"

namespace cadence {
namespace {

void RegisterTriggers() {
    // Field names belong to their type: "center" and "radius" appear here and again under
    // TriggerBody, each bound to its own class's member.
    ComponentRegistry::Register<TriggerVolume>("TriggerVolume")
        .Field("shape", &TriggerVolume::shape)
        .Field("center", &TriggerVolume::center)
        .Field("size", &TriggerVolume::size)
        .Field("radius", &TriggerVolume::radius);
    ComponentRegistry::Register<TriggerBody>("TriggerBody")
        .Field("center", &TriggerBody::center)
        .Field("radius", &TriggerBody::radius);
}

void RegisterLooks() {
    // The strings are independent of the C++ identifiers. Renaming a member leaves its registered
    // name as it was, while editing a string changes the name and still compiles.
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer")
        .Field("mesh", &MeshRenderer::mesh)
        .Field("materials", &MeshRenderer::materials)
        .Field("castShadow", &MeshRenderer::castShadow);
    ComponentRegistry::Register<Animator>("Animator").Field("controller", &Animator::controller);
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem")
        .Field("effect", &ParticleSystem::effect)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("velocityOverLifetimeZ", &ParticleSystem::velocityOverLifetimeZ);
    ComponentRegistry::Register<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("clearColor", &Camera::clearColor)
        .Field("horizonColor", &Camera::horizonColor)
        .Field("fogStart", &Camera::fogStart)
        .Field("fogEnd", &Camera::fogEnd)
        .Field("cullingMask", &Camera::cullingMask);
    ComponentRegistry::Register<Light>("Light")
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("ambientColor", &Light::ambientColor)
        .Field("shadowStrength", &Light::shadowStrength);
    ComponentRegistry::Register<ReflectionProbe>("ReflectionProbe")
        .Field("resolutionScale", &ReflectionProbe::resolutionScale)
        .Field("clipHeight", &ReflectionProbe::clipHeight);
    ComponentRegistry::Register<FollowCamera>("FollowCamera")
        .Field("offset", &FollowCamera::offset);
    ComponentRegistry::Register<SkyColors>("SkyColors")
        .Field("top", &SkyColors::top)
        .Field("horizon", &SkyColors::horizon)
        .Field("fogStart", &SkyColors::fogStart)
        .Field("fogEnd", &SkyColors::fogEnd);
    ComponentRegistry::Register<StretchBetween>("StretchBetween")
        .Field("from", &StretchBetween::from)
        .Field("to", &StretchBetween::to)
        .Field("padding", &StretchBetween::padding);
}

}  // namespace

void RegisterEngineComponents() {
    RegisterTriggers();
    RegisterLooks();
    // "clip" is bound to the member clipPath, so searching for the string alone does not lead to
    // the member. The other four names match theirs.
    ComponentRegistry::Register<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clipPath)
        .Field("loop", &AudioSource::loop)
        .Field("volume", &AudioSource::volume)
        .Field("mute", &AudioSource::mute)
        .Field("playOnAwake", &AudioSource::playOnAwake);
    RegisterUiComponents();
    RegisterTextComponents();
}

}  // namespace cadence
