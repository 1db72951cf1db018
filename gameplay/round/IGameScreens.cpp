#include "gameplay/round/IGameScreens.h"

namespace cadence {
namespace {

IGameScreens g_none;
IGameScreens* g_current = &g_none;

}  // namespace

IGameScreens& IGameScreens::Current() {
    return *g_current;
}

void IGameScreens::SetCurrent(IGameScreens* screens) {
    g_current = screens ? screens : &g_none;
}

}  // namespace cadence
