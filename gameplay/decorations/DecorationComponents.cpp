/*
 * Registers each decoration under a name, along with the fields that can be set on it by name. The
 * templates RegisterBars, RegisterLevels and RegisterBeat add the fields inherited from the shared
 * bases and hand back the builder, so that each registration goes on to chain only the fields its
 * own class declares. A field added to a base belongs in the matching template, from which its
 * subclasses here pick it up.
 */
#include "gameplay/decorations/DecorationComponents.h"

#include "gameplay/decorations/BeatWave.h"
#include "gameplay/decorations/ChannelDebug.h"
#include "gameplay/decorations/RealTimeReflect.h"
#include "gameplay/decorations/SpectrumAcitve.h"
#include "gameplay/decorations/SpectrumActiveItem.h"
#include "gameplay/decorations/SpectrumImageFill.h"
#include "gameplay/decorations/SpectrumKernel.h"
#include "gameplay/decorations/SpectrumLight.h"
#include "gameplay/decorations/SpectrumPartVelZ.h"
#include "gameplay/decorations/SpectrumSize.h"
#include "gameplay/decorations/SpectrumVis2.h"
#include "gameplay/decorations/SpectrumVis3.h"
#include "gameplay/decorations/billboard.h"
#include "gameplay/decorations/particle.h"
#include "platform/ComponentRegistry.h"

namespace cadence {
namespace {

// The bar list every bar decoration shares.
template <class T>
ComponentRegistry::Builder<T> RegisterBars(const std::string& name) {
    auto builder = ComponentRegistry::Register<T>(name);
    // A pointer to an inherited member has the base's type, such as float SpectrumBars::*, so the
    // cast makes it a member pointer of T, the class being registered. It compiles only when T
    // derives from SpectrumBars.
    builder.Field("bars", static_cast<std::vector<Handle<GameObject>> T::*>(&SpectrumBars::bars))
        .Field("slowdown", static_cast<float T::*>(&SpectrumBars::slowdown))
        .Field("sizePower", static_cast<float T::*>(&SpectrumBars::sizePower))
        .Field("multiplier", static_cast<float T::*>(&SpectrumBars::multiplier))
        .Field("colorPower", static_cast<float T::*>(&SpectrumBars::colorPower));
    return builder;
}

// The bar fields and the range of the level decorations.
template <class T>
ComponentRegistry::Builder<T> RegisterLevels(const std::string& name) {
    // Builds on the bar registration, so a level decoration gets the five bar fields first and
    // then its range.
    auto builder = RegisterBars<T>(name);
    builder.Field("minX", static_cast<float T::*>(&SpectrumLevels::minX))
        .Field("maxX", static_cast<float T::*>(&SpectrumLevels::maxX));
    return builder;
}

// The beat test and easing every beat decoration shares.
template <class T>
ComponentRegistry::Builder<T> RegisterBeat(const std::string& name) {
    auto builder = ComponentRegistry::Register<T>(name);
    builder.Field("audioChannel", static_cast<int T::*>(&SpectrumBeat::audioChannel))
        .Field("audioSensibility", static_cast<float T::*>(&SpectrumBeat::audioSensibility))
        .Field("lerpTime", static_cast<float T::*>(&SpectrumBeat::lerpTime));
    return builder;
}

}  // namespace

// The strings are independent of the C++ names: renaming a member leaves its registered name
// alone, while changing a string changes the name that data has to use.
void RegisterDecorationComponents() {
    // No fields: the kernel's bins and threshold are static, shared by the whole program and not
    // set per component.
    ComponentRegistry::Register<SpectrumKernel>("SpectrumKernel");
    RegisterBeat<BeatWave>("BeatWave")
        .Field("scalefactor", &BeatWave::scalefactor)
        .Field("theObject", &BeatWave::theObject);
    RegisterBeat<SpectrumSize>("SpectrumSize")
        .Field("scaleFactorX", &SpectrumSize::scaleFactorX)
        .Field("scaleFactorY", &SpectrumSize::scaleFactorY)
        .Field("scaleFactorZ", &SpectrumSize::scaleFactorZ);
    // Only names are given here, not defaults, so those of the class stand: SpectrumLight's
    // constructor lowers lerpTime from 5 to 2.
    RegisterBeat<SpectrumLight>("SpectrumLight").Field("intensity", &SpectrumLight::intensity);
    RegisterBars<SpectrumVis2>("SpectrumVis2")
        .Field("max", &SpectrumVis2::max)
        .Field("min", &SpectrumVis2::min)
        .Field("moveAxis", &SpectrumVis2::moveAxis)
        .Field("maxCap", &SpectrumVis2::maxCap)
        .Field("minCap", &SpectrumVis2::minCap);
    // The inherited minX and maxX hold the x scale only, so the y range is registered separately.
    RegisterLevels<SpectrumVis3>("SpectrumVis3")
        .Field("stretchAxis", &SpectrumVis3::stretchAxis)
        .Field("minY", &SpectrumVis3::minY)
        .Field("maxY", &SpectrumVis3::maxY);
    RegisterLevels<SpectrumImageFill>("SpectrumImageFill");
    RegisterLevels<SpectrumAcitve>("SpectrumAcitve");
    // Derives straight from Component, being neither a bar nor a beat decoration; `value` is the
    // level its meter starts easing from.
    ComponentRegistry::Register<SpectrumActiveItem>("SpectrumActiveItem")
        .Field("value", &SpectrumActiveItem::value);
    RegisterBeat<SpectrumPartVelZ>("SpectrumPartVelZ")
        .Field("particleVelocity", &SpectrumPartVelZ::particleVelocity);
    ComponentRegistry::Register<RealTimeReflect>("RealTimeReflect");
    // Has no fields either, since its switch is static and set through SetShown.
    ComponentRegistry::Register<ChannelDebug>("ChannelDebug");
    ComponentRegistry::Register<billboard>("billboard");
    ComponentRegistry::Register<particle>("particle").Field("initTime", &particle::initTime);
}

}  // namespace cadence
