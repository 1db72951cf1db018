#pragma once

#include <string>
#include <vector>

#include "platform/Routine.h"

namespace cadence {

// One template to load ahead of play and where to note it: `target` receives the template's
// resource path once it has loaded, or stays empty when it is missing or not an object.
struct TemplateSlot {
    std::string path;
    std::string* target;
};

// Loads the templates strictly one after another, in order, each in the background.
// Two slots naming one path are a data error: the later one is reported and skipped.
Routine PreloadTemplates(std::vector<TemplateSlot> slots);

}  // namespace cadence
