#pragma once

#include <string>
#include <vector>

namespace cadence {

// The language names the game's language table offers: LanguagesManager::Instance()'s list,
// empty before the table is read. Declared on its own so that the profile can pick its
// default language among them without including the text table, which reads the profile's
// choice itself. Defined with LanguagesManager.
const std::vector<std::string>& OfferedLanguages();

}  // namespace cadence
