#include "data/load/qor_gui_collection.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/engine/base/engine_error.h"

namespace qor {

namespace {

using json = nlohmann::json;

template <class Field>
const QorGuiEntry* First(const std::vector<QorGuiEntry>& entries, Field field, std::string_view value) {
    const auto it =
        std::find_if(entries.begin(), entries.end(), [&](const QorGuiEntry& e) { return e.*field == value; });
    return it != entries.end() ? &*it : nullptr;
}

[[noreturn]] void Damaged(std::string_view what, const std::string& why) {
    throw engine::StoredFormatError("GUI collection '" + std::string(what) + "': " + why);
}

std::string Text(std::string_view what, const json& object, const char* field) {
    const auto it = object.find(field);
    if (it == object.end() || !it->is_string()) Damaged(what, std::string("'") + field + "' must be a text.");
    return it->get<std::string>();
}

}  // namespace

const QorGuiEntry* QorGuiCollection::GetContentEntryByPath(std::string_view path) const {
    return First(entries, &QorGuiEntry::path, path);
}

const QorGuiEntry* QorGuiCollection::GetContentEntryByGUID(std::string_view guid) const {
    return First(entries, &QorGuiEntry::guid, guid);
}

std::vector<std::uint8_t> QorGuiCollection::Save() const {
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
    const json data = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (data.is_discarded() || !data.is_object()) Damaged(what, "not a data object.");
    const auto list = data.find("entries");
    if (list == data.end() || !list->is_array()) Damaged(what, "'entries' must be a list.");
    QorGuiCollection c;
    for (const json& e : *list) {
        if (!e.is_object()) Damaged(what, "an entry must be an object.");
        const auto info = e.find("controlInfo");
        if (info == e.end() || !info->is_object()) Damaged(what, "'controlInfo' must be an object.");
        const auto type = info->find("assetType");
        if (type == info->end() || !type->is_number_integer() ||
            type->get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
            type->get<std::int64_t>() > std::numeric_limits<std::int32_t>::max())
            Damaged(what, "'assetType' must be a whole number.");
        c.entries.push_back({Text(what, e, "path"),
                             Text(what, e, "guid"),
                             {Text(what, *info, "guid"), Text(what, *info, "assetName"),
                              static_cast<std::int32_t>(type->get<std::int64_t>())}});
    }
    return c;
}

}  // namespace qor
