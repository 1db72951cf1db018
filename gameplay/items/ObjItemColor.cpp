/*
 * Steps the colour index, then lets the base hit vibrate and hide the orb.
 */
#include "gameplay/items/ObjItemColor.h"

#include "gameplay/colour/ColorMgr.h"

namespace cadence {

void ObjItemColor::Hit() {
    ColorMgr::Instance()->RefreshColorIndex();
    IObjGame::Hit();
}

}  // namespace cadence
