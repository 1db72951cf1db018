/*
 * Serves songs from the packed resources and holds the process-wide current ISongResources.
 * LoadNote decrypts a note chart into notes_, and GetNote only looks there, so a chart must be
 * loaded before it is asked for.
 */
#include "gameplay/ISongResources.h"

#include "content/Encryption.h"
#include "data/Const.h"
#include "data/GameUtility.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace cadence {
namespace {

ISongResources g_packed;
ISongResources* g_current = &g_packed;

}  // namespace

void ISongResources::LoadAudio(std::string_view /*name*/, std::function<void(bool)> done) {
    // Nothing is loaded here; success is reported at once, before the call returns.
    if (done) done(true);
}

void ISongResources::LoadNote(std::string_view name, std::function<void()> done) {
    // On failure notes_ stays as it was and `done` still runs, so callers learn the outcome from
    // GetNote.
    if (auto text = ReadPackedNote(name)) notes_[std::string(name)] = std::move(*text);
    if (done) done();
}

std::optional<std::string> ISongResources::GetNote(std::string_view name) const {
    const auto it = notes_.find(name);
    if (it == notes_.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> ISongResources::ReadPackedNote(std::string_view name) {
    const std::string path = "Notes/" + GameUtility::GetBase64Name(name);
    const std::optional<Bytes> sealed = Resources::Current().LoadBytes(path);
    // A missing asset returns quietly, while one that fails to decrypt is logged with its reason.
    if (!sealed) return std::nullopt;
    std::string reason;
    const std::optional<Bytes> plain =
        Encryption::Decrypt(*sealed, Const::EncryptionKey(), &reason);
    if (!plain) {
        Log::Error(path + ": " + reason);
        return std::nullopt;
    }
    return std::string(plain->begin(), plain->end());
}

ISongResources& ISongResources::Current() {
    return *g_current;
}

void ISongResources::SetCurrent(ISongResources* resources) {
    // Null restores the packed default. The pointer is not owned, so the object must stay alive
    // until it is replaced.
    g_current = resources ? resources : &g_packed;
}

}  // namespace cadence
