#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/IndexedFormat.h"
#include "platform/MessageBus.h"
#include "platform/Object.h"
#include "platform/Singleton.h"

namespace cadence {

// The texts of the chosen language from the language table ("Languages": a "Key" column and
// one column per language, the first line under the names holding each language's own
// name), and the languages the table offers. Tells registered handlers, then the message
// bus ("ChangeLanguages"), after every load. The game uses Instance(); a separately built
// manager starts unloaded like it.
class LanguagesManager : public Singleton<LanguagesManager> {
public:
    using Handler = std::function<void()>;
    using TextMap = std::unordered_map<std::string, std::string>;

    LanguagesManager();

    static std::string TableName() { return "Languages"; }

    std::string defaultLanguage = "English";
    std::string defaultKey = "Key";

    void InitLanguage() { Initialize(TableName(), ""); }
    // Reads the table again and keeps the column named langID, or the profile's language
    // (DataManager::Language) when langID is empty. No such column leaves no texts.
    void Initialize(std::string_view tableName, std::string_view langID);

    // The key's text; the key itself before the first load; the key with "_" made blanks
    // when the loaded language lacks it.
    std::string Name(std::string_view key) const;
    // Name(key) as a "{0}" pattern filled with the arguments.
    template <class First, class... Rest>
    std::string Name(std::string_view key, const First& first, const Rest&... rest) const {
        const std::array<std::string, 1 + sizeof...(Rest)> args{FormatArgument(first),
                                                                FormatArgument(rest)...};
        return Format(key, args);
    }
    std::string GetItem(std::string_view key) const { return Name(key); }
    // The texts of the current language (empty before the first load).
    const TextMap& GetAllItem() const;
    // Language names from the table header in column order, and their display names.
    const std::vector<std::string>& SupportedList() const { return supportedList; }
    const std::vector<std::string>& SupportedListShow() const { return supportedListShow; }

    // Called after every load, in the order added. A handler with an owner is dropped once
    // the owner is destroyed.
    ListenerId AddLanguageChangeHandler(Handler handler, const Object* owner = nullptr);
    void RemoveLanguageChangeHandler(ListenerId id);

private:
    struct Registered {
        ListenerId id;
        Handler handler;
        Handle<const Object> owner;
        bool owned = false;
        bool removed = false;
    };

    std::string Format(std::string_view key, std::span<const std::string> args) const;
    void ReadTable(std::string_view tableName, std::string_view langID);
    bool IsLive(const Registered& entry) const;
    void NotifyLanguageChange();
    void Prune();

    std::optional<TextMap> localizedText;
    std::vector<std::string> supportedList;
    std::vector<std::string> supportedListShow;
    std::vector<Registered> OnLanguageChange;
    std::uint64_t nextHandlerId_ = 1;
    int notifying_ = 0;
};

}  // namespace cadence
