/*
 * Loads a batch of JSON templates in the background and records which of them are usable. The
 * routine starts the reads, waits until all are done, then adopts the results in slot order and
 * writes each good path through its slot's target, so the targets must outlive the routine.
 */
#include "data/TemplatePreload.h"

#include <algorithm>
#include <set>

#include "platform/Log.h"
#include "platform/Resources.h"

namespace cadence {

Routine PreloadTemplates(std::vector<TemplateSlot> slots) {
    // Every read starts at once and they complete together: one template a frame made
    // start-up wait a frame per outfit.
    std::set<std::string> seen;
    // Holds pointers into `slots`, which the routine owns by value, so they stay valid across the
    // co_await as long as `slots` is not changed.
    std::vector<std::pair<const TemplateSlot*, std::shared_ptr<const ResourceRequest>>> reads;
    for (const TemplateSlot& slot : slots) {
        if (!seen.insert(slot.path).second) {
            Log::Error("two outfit records share the template " + slot.path);
            continue;
        }
        // Cleared before the wait, so a read that brings no bytes or no object leaves the target
        // empty instead of holding an old path.
        slot.target->clear();
        reads.emplace_back(&slot, Resources::Current().LoadAsync(slot.path));
    }
    const Until loaded{[&reads] {
        return std::all_of(reads.begin(), reads.end(),
                           [](const auto& read) { return read.second->isDone(); });
    }};
    co_await loaded;
    for (const auto& [slot, request] : reads) {
        if (!request->bytes()) continue;
        const auto* doc = Resources::Current().AdoptJson(slot->path, *request->bytes());
        if (doc && doc->is_object())
            *slot->target = slot->path;
        else if (doc)
            Log::Error(slot->path + " is not a template object");
    }
}

}  // namespace cadence
