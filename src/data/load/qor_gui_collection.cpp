/*
 * Converts the list of GUI windows to and from JSON and searches it. Load hands the reader a set
 * of callbacks that turn each refusal into a FormatError naming the collection, so a caller gets a
 * whole collection or an exception.
 */
#include "data/load/qor_gui_collection.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "foundation/defs/def_json_reader.h"
#include "foundation/errors/errors.h"
#include "platform/engine/base/engine_error.h"

namespace qor {

namespace {

using json = nlohmann::json;

// The field is a pointer to member, so one search serves both path and GUID. It runs through the
// list in order, so among duplicates the earliest entry wins.
template <class Field>
const QorGuiEntry* First(const std::vector<QorGuiEntry>& entries, Field field, std::string_view value) {
    const auto it =
        std::find_if(entries.begin(), entries.end(), [&](const QorGuiEntry& e) { return e.*field == value; });
    return it != entries.end() ? &*it : nullptr;
}

}  // namespace

const QorGuiEntry* QorGuiCollection::GetContentEntryByPath(std::string_view path) const {
    return First(entries, &QorGuiEntry::path, path);
}

const QorGuiEntry* QorGuiCollection::GetContentEntryByGUID(std::string_view guid) const {
    return First(entries, &QorGuiEntry::guid, guid);
}

std::vector<std::uint8_t> QorGuiCollection::Save() const {
    // Made an array explicitly: a default json value is null, and an empty collection would then
    // be written with "entries" as null instead of a list.
    json list = json::array();
    for (const QorGuiEntry& e : entries) {
        list.push_back({{"path", e.path},
                        {"guid", e.guid},
                        {"controlInfo",
                         {{"guid", e.controlInfo.guid},
                          {"assetName", e.controlInfo.assetName},
                          {"assetType", e.controlInfo.assetType}}}});
    }
    const std::string text = json{{"entries", list}}.dump(2);
    return {text.begin(), text.end()};
}

QorGuiCollection QorGuiCollection::Load(std::span<const std::uint8_t> bytes, std::string_view what) {
    // Always throws, so each test in the refuse callback ends it and the order of the tests
    // matters. A number under "guid" passes the first four tests and gives "'guid' must be a
    // text."
    const auto damaged = [what](const std::string& why) {
        throw FormatError("GUI collection '" + std::string(what) + "': " + why);
    };
    QorJsonRules rules;
    rules.refuse = [&damaged](const QorJsonRefusal& r) {
        if (r.path == "entries") damaged("'entries' must be a list.");
        if (r.field.empty()) damaged("an entry must be an object.");
        if (r.field == "controlInfo") damaged("'controlInfo' must be an object.");
        if (r.field == "assetType") damaged("'assetType' must be a whole number.");
        damaged("'" + r.field + "' must be a text.");
    };
    rules.notJson = [&damaged] { damaged("not a data object."); };
    rules.notObject = rules.notJson;
    rules.unknownRefused = false;
    rules.allRequired = true;
    QorGuiCollection c;
    QorReadJson(bytes, c, rules);
    return c;
}

}  // namespace qor
