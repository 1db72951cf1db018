#include "data/TemplatePreload.h"

#include <set>

#include "platform/Log.h"
#include "platform/Resources.h"

namespace cadence {

Routine PreloadTemplates(std::vector<TemplateSlot> slots) {
    std::set<std::string> seen;
    for (const TemplateSlot& slot : slots) {
        if (!seen.insert(slot.path).second) {
            Log::Error("two outfit records share the template " + slot.path);
            continue;
        }
        slot.target->clear();
        auto request = Resources::Current().LoadAsync(slot.path);
        const Until loaded{[request] { return request->isDone(); }};
        co_await loaded;
        if (!request->bytes()) continue;
        const auto* doc = Resources::Current().AdoptJson(slot.path, *request->bytes());
        if (doc && doc->is_object())
            *slot.target = slot.path;
        else if (doc)
            Log::Error(slot.path + " is not a template object");
    }
}

}  // namespace cadence
