#include "content/ILoadingScreen.h"

namespace cadence {
namespace {

ILoadingScreen g_default;
ILoadingScreen* g_current = &g_default;

}  // namespace

ILoadingScreen& ILoadingScreen::Current() {
    return *g_current;
}

void ILoadingScreen::SetCurrent(ILoadingScreen* screen) {
    g_current = screen ? screen : &g_default;
}

}  // namespace cadence
