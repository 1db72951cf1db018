/*
 * Turns an atlas index into JSON text and back. Read loads a file and leaves the parsing to
 * FromJson, and both report failure as std::runtime_error, so callers need not know the JSON
 * library.
 */
#include "tools/atlas/AtlasIndex.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace cadence::atlas {

std::string AtlasIndex::ToJson() const {
    // Starts as an object so that an atlas without sprites writes {} and not null.
    nlohmann::json sheet = nlohmann::json::object();
    for (const auto& [name, r] : sprites) {
        sheet[name] = {{"x", r.x}, {"y", r.y}, {"w", r.w}, {"h", r.h}};
    }
    const nlohmann::json doc = {
        {"image", image}, {"width", width}, {"height", height}, {"sprites", sheet}};
    return doc.dump(1) + "\n";
}

AtlasIndex AtlasIndex::FromJson(const std::string& text) {
    // A syntax error, a missing key and a wrong type all throw the library's own exception, which
    // is not a std::runtime_error; the conversion is what lets Read catch it.
    try {
        const auto doc = nlohmann::json::parse(text);
        AtlasIndex index;
        index.image = doc.at("image").get<std::string>();
        index.width = doc.at("width").get<int>();
        index.height = doc.at("height").get<int>();
        for (const auto& [name, r] : doc.at("sprites").items()) {
            index.sprites[name] = Rect{r.at("x").get<int>(), r.at("y").get<int>(),
                                       r.at("w").get<int>(), r.at("h").get<int>()};
        }
        return index;
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(std::string("not an atlas index: ") + e.what());
    }
}

AtlasIndex AtlasIndex::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot read");
    std::ostringstream text;
    text << in.rdbuf();
    // Puts the file name in front, as in "UI.json: not an atlas index: ...".
    try {
        return FromJson(text.str());
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(file.string() + ": " + e.what());
    }
}

}  // namespace cadence::atlas
