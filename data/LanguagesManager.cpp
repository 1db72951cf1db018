/*
 * Loads one language column of a table into a key-to-text map and tells the rest of the game about
 * it. Initialize first rebuilds the texts and language lists through ReadTable, then runs the
 * change handlers, so handlers already see the new texts. Name and Format read from that map.
 * Handlers may add or remove handlers while they run, so removal only marks entries until no
 * notification is under way.
 */
#include "data/LanguagesManager.h"

#include <algorithm>

#include "data/Const.h"
#include "data/DataManager.h"
#include "data/Global.h"
#include "data/OfferedLanguages.h"
#include "data/TableParser.h"
#include "platform/GameDebug.h"
#include "platform/Log.h"

namespace cadence {
namespace {

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// Built anew rather than replaced in place: GCC 12 misreads in-place replace (-Wrestrict).
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // from must not be empty: an empty match would never move the search forward.
    std::size_t at = text.find(from);
    if (at == std::string::npos) return;
    std::string result;
    result.reserve(text.size());
    std::size_t done = 0;
    // done marks the end of the text already copied. For the four characters a, backslash, n, b
    // the match is at 1, so "a" and the line feed are appended, done becomes 3 and the tail "b"
    // follows after the loop.
    for (; at != std::string::npos; at = text.find(from, done)) {
        result.append(text, done, at - done).append(to);
        done = at + from.size();
    }
    result.append(text, done);
    text = std::move(result);
}

}  // namespace

// Refers to the shared manager's own list, which is rebuilt by each load.
const std::vector<std::string>& OfferedLanguages() {
    return LanguagesManager::Instance().SupportedList();
}

LanguagesManager::LanguagesManager() {
    GameDebug::Log("Language Manager Construct");
}

void LanguagesManager::Initialize(std::string_view tableName, std::string_view langID) {
    ReadTable(tableName, langID);
    NotifyLanguageChange();
}

void LanguagesManager::ReadTable(std::string_view tableName, std::string_view langID) {
    // Puts an empty map in place at once, so old texts are gone and Name treats the table as
    // loaded even when reading fails below.
    localizedText.emplace();
    supportedList.clear();
    supportedListShow.clear();
    const std::optional<TableGrid> grid = TableParser::ParseTable(tableName);
    if (!grid) return;  // the parser has said why

    // Column 0 serves as the key column when no header equals defaultKey.
    std::size_t keyColumn = 0;
    std::vector<std::size_t> languageColumns;
    for (std::size_t column = 0; column < grid->columns(); ++column) {
        const std::string name = Trimmed(grid->At(column, 0));
        // Skipped columns make list positions differ from table columns. With the headers Key,
        // English, blank, French, the list is English, French and languageColumns is 1, 3, so
        // French at position 1 leads to column 3.
        if (name.empty()) continue;
        if (name == defaultKey) {
            keyColumn = column;
            continue;
        }
        supportedList.push_back(name);
        supportedListShow.push_back(Trimmed(grid->At(column, 1)));
        languageColumns.push_back(column);
    }

    const std::string language = langID.empty() ? DataManager::Language() : std::string(langID);
    const auto found = std::find(supportedList.begin(), supportedList.end(), language);
    // The language lists are already filled here, so the offered languages stay known even though
    // no texts are loaded.
    if (found == supportedList.end()) return;
    const std::size_t textColumn =
        languageColumns[static_cast<std::size_t>(found - supportedList.begin())];

    // Starts right below the header, so the line with the languages' own names is also stored as a
    // text if it has a key.
    for (std::size_t row = 1; row < grid->rows(); ++row) {
        const std::string& key = grid->At(keyColumn, row);
        if (key.empty()) continue;
        std::string text = grid->At(textColumn, row);
        // Kept in reading order: the text renderer shapes and orders right-to-left text.
        ReplaceAll(text, "\\n", "\n");
        // Keys are unique in a sound table; a repeat must not replace the first text.
        if (!localizedText->emplace(key, std::move(text)).second)
            Log::Error(std::string(tableName) + ": key \"" + key +
                       "\" appears twice; the first text is kept.");
    }
}

std::string LanguagesManager::Name(std::string_view key) const {
    if (!localizedText) return std::string(key);
    if (const auto it = localizedText->find(std::string(key)); it != localizedText->end())
        return it->second;
    // A missing text still gives something readable: "play_now" is shown as "play now".
    std::string shown(key);
    std::replace(shown.begin(), shown.end(), '_', ' ');
    return shown;
}

// The pattern comes from Name, so a key without a text serves as its own pattern.
std::string LanguagesManager::Format(std::string_view key,
                                     std::span<const std::string> args) const {
    std::string pattern = Name(key);
    // Arabic texts may write their first placeholders with Arabic-Indic digits.
    if (DataManager::Language() == "Arabic") {
        ReplaceAll(pattern, "{\u0660}", "{0}");
        ReplaceAll(pattern, "{\u0661}", "{1}");
    }
    return FormatIndexedStrings(pattern, args.data(), args.size());
}

// The static empty map gives callers something to refer to before the first load. Iterators and
// references to single texts end with the next load, which replaces the map.
const LanguagesManager::TextMap& LanguagesManager::GetAllItem() const {
    static const TextMap kNone;
    return localizedText ? *localizedText : kNone;
}

// Ids count up from 1 and are not reused on removal. The owned flag remembers that an owner was
// given, so that an empty handle later means the owner is gone, not that there never was one.
ListenerId LanguagesManager::AddLanguageChangeHandler(Handler handler, const Object* owner) {
    const ListenerId id{nextHandlerId_++};
    OnLanguageChange.push_back(
        Registered{id, std::move(handler), Handle<const Object>(owner), owner != nullptr, false});
    return id;
}

// During a notification this only marks the entry, which is enough for the running loop to skip
// it; Prune erases it later. An unknown id marks nothing.
void LanguagesManager::RemoveLanguageChangeHandler(ListenerId id) {
    for (Registered& entry : OnLanguageChange)
        if (entry.id.value == id.value) entry.removed = true;
    Prune();
}

// An entry without an owner lives until it is removed; one with an owner stops counting as soon as
// the owner's destruction begins.
bool LanguagesManager::IsLive(const Registered& entry) const {
    return !entry.removed && (!entry.owned || (entry.owner && !entry.owner->isBeingDestroyed()));
}

void LanguagesManager::NotifyLanguageChange() {
    // Taken before any handler runs, so a handler added during this notification waits for the
    // next one.
    const std::size_t count = OnLanguageChange.size();
    // With no live handler the method ends here, before the bus message.
    if (std::none_of(OnLanguageChange.begin(), OnLanguageChange.end(),
                     [this](const Registered& entry) { return IsLive(entry); }))
        return;
    // A counter rather than a flag, because a handler may start another load. The inner run then
    // ends with the count at 1, and its Prune leaves the list alone for the outer loop.
    ++notifying_;
    // Only those registered now; one removed by an earlier handler is skipped.
    for (std::size_t i = 0; i < count; ++i) {
        if (!IsLive(OnLanguageChange[i])) continue;
        // Copy: a handler may add handlers and move the list's storage.
        const Handler handler = OnLanguageChange[i].handler;
        handler();
    }
    --notifying_;
    // Must follow the decrement, or Prune would return without erasing the entries marked
    // meanwhile.
    Prune();
    Global::SendMessage(Const::ChangeLanguages);
}

void LanguagesManager::Prune() {
    // Entries stay in place while a notification may be walking the list.
    if (notifying_ > 0) return;
    // Also drops handlers whose owner has gone without removing them.
    std::erase_if(OnLanguageChange, [this](const Registered& entry) { return !IsLive(entry); });
}

}  // namespace cadence
