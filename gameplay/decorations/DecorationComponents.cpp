#include "gameplay/decorations/DecorationComponents.h"

#include "gameplay/decorations/BeatWave.h"
#include "gameplay/decorations/SpectrumKernel.h"
#include "gameplay/decorations/SpectrumLight.h"
#include "gameplay/decorations/SpectrumSize.h"
#include "gameplay/decorations/SpectrumVis2.h"
#include "gameplay/decorations/SpectrumVis3.h"
#include "platform/ComponentRegistry.h"

namespace cadence {
namespace {

// The bar list every bar decoration shares.
template <class T>
ComponentRegistry::Builder<T> RegisterBars(const std::string& name) {
    auto builder = ComponentRegistry::Register<T>(name);
    builder.Field("bars", static_cast<std::vector<Handle<GameObject>> T::*>(&SpectrumBars::bars));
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

void RegisterDecorationComponents() {
    ComponentRegistry::Register<SpectrumKernel>("SpectrumKernel");
    RegisterBeat<BeatWave>("BeatWave")
        .Field("scalefactor", &BeatWave::scalefactor)
        .Field("theObject", &BeatWave::theObject);
    RegisterBeat<SpectrumSize>("SpectrumSize")
        .Field("scaleFactorX", &SpectrumSize::scaleFactorX)
        .Field("scaleFactorY", &SpectrumSize::scaleFactorY)
        .Field("scaleFactorZ", &SpectrumSize::scaleFactorZ);
    RegisterBeat<SpectrumLight>("SpectrumLight").Field("intensity", &SpectrumLight::intensity);
    RegisterBars<SpectrumVis2>("SpectrumVis2")
        .Field("max", &SpectrumVis2::max)
        .Field("min", &SpectrumVis2::min)
        .Field("slowdown", &SpectrumVis2::slowdown)
        .Field("moveAxis", &SpectrumVis2::moveAxis)
        .Field("sizePower", &SpectrumVis2::sizePower)
        .Field("multiplier", &SpectrumVis2::multiplier)
        .Field("maxCap", &SpectrumVis2::maxCap)
        .Field("minCap", &SpectrumVis2::minCap)
        .Field("colorPower", &SpectrumVis2::colorPower);
    RegisterBars<SpectrumVis3>("SpectrumVis3")
        .Field("slowdown", &SpectrumVis3::slowdown)
        .Field("stretchAxis", &SpectrumVis3::stretchAxis)
        .Field("sizePower", &SpectrumVis3::sizePower)
        .Field("multiplier", &SpectrumVis3::multiplier)
        .Field("minX", &SpectrumVis3::minX)
        .Field("maxX", &SpectrumVis3::maxX)
        .Field("minY", &SpectrumVis3::minY)
        .Field("maxY", &SpectrumVis3::maxY)
        .Field("colorPower", &SpectrumVis3::colorPower);
}

}  // namespace cadence
