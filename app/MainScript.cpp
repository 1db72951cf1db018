#include "MainScript.h"

#include <locale>

#include "platform/GameDebug.h"

namespace cadence {

void MainScript::Init() {
    GameDebug::SetDebugLevel(GameDebug::EDebugLevel::eLogError);
    // Every number and date the game formats or parses is in the invariant en-US form.
    std::locale::global(std::locale::classic());
}

}  // namespace cadence
