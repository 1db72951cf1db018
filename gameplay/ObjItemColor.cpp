/*
 * Refreshes the colour index through ColorMgr before the shared hit handling runs.
 */
#include "gameplay/ObjItemColor.h"

#include "gameplay/ColorMgr.h"

namespace cadence {

void ObjItemColor::Hit() {
    ColorMgr::Instance()->RefreshColorIndex();
    IObjGame::Hit();
}

}  // namespace cadence
