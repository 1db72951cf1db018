#include "screens/SongListComponents.h"

#include "platform/ComponentRegistry.h"
#include "screens/menubar/UIMainMenu.h"
#include "screens/songs/UIMain.h"

namespace cadence {

void RegisterSongListComponents() {
    // The screens find their widgets through their ParamList, so they have no fields.
    ComponentRegistry::Register<UIMain>("UIMain");
    ComponentRegistry::Register<UIMainMenu>("UIMainMenu");
}

}  // namespace cadence
