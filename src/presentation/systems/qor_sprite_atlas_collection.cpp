#include "presentation/systems/qor_sprite_atlas_collection.h"

#include <nlohmann/json.hpp>

#include "foundation/log/qor_logger.h"
#include "platform/engine/base/engine_error.h"

namespace qor {

namespace {

using json = nlohmann::json;

template <class T>
void ReadField(const json& entry, const char* key, T& out, std::size_t index) {
    const auto it = entry.find(key);
    if (it == entry.end()) return;
    const bool ok = std::is_same_v<T, int> ? it->is_number_integer() : it->is_string();
    if (!ok) {
        throw engine::StoredFormatError("QorSpriteAtlasCollection: entries[" + std::to_string(index) + "]." + key +
                                        " is not " + (std::is_same_v<T, int> ? "an integer" : "a text"));
    }
    if constexpr (std::is_same_v<T, int>) {
        const auto value = it->get<std::int64_t>();
        if (value < INT32_MIN || value > INT32_MAX) {
            throw engine::StoredFormatError("QorSpriteAtlasCollection: entries[" + std::to_string(index) + "]." + key +
                                            " is out of range");
        }
        out = static_cast<int>(value);
    } else {
        out = it->get<std::string>();
    }
}

}  // namespace

void QorSpriteAtlasCollection::Read(std::span<const std::uint8_t> bytes) {
    const json doc = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (doc.is_discarded()) throw engine::StoredFormatError("QorSpriteAtlasCollection: not a JSON document");
    const auto stored = doc.is_object() ? doc.find("entries") : doc.end();
    if (stored == doc.end() || !stored->is_array()) {
        throw engine::StoredFormatError("QorSpriteAtlasCollection: no \"entries\" list");
    }
    std::vector<QorSpriteAtlasEntry> list;
    list.reserve(stored->size());
    for (std::size_t i = 0; i < stored->size(); ++i) {
        const json& e = (*stored)[i];
        if (!e.is_object()) {
            throw engine::StoredFormatError("QorSpriteAtlasCollection: entries[" + std::to_string(i) +
                                            "] is not an object");
        }
        QorSpriteAtlasEntry entry;
        ReadField(e, "spriteGuid", entry.spriteGuid, i);
        ReadField(e, "spriteName", entry.spriteName, i);
        ReadField(e, "spriteIndex", entry.spriteIndex, i);
        ReadField(e, "atlasGuid", entry.atlasGuid, i);
        ReadField(e, "atlasName", entry.atlasName, i);
        list.push_back(std::move(entry));
    }
    entries = std::move(list);
}

void QorSpriteAtlasCollection::InitializeEntryMap() {
    spriteGuidToEntries_.clear();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string& guid = entries[i].spriteGuid;
        if (!spriteGuidToEntries_.emplace(guid, i).second) {
            QorLogger::Error({"Qor", "SpriteAtlasCollection"}, "Found exist sprite guid(" + guid + ").");
        }
    }
}

bool QorSpriteAtlasCollection::Contains(const std::string& guid) {
    if (spriteGuidToEntries_.empty()) InitializeEntryMap();
    return spriteGuidToEntries_.contains(guid);
}

const QorSpriteAtlasEntry* QorSpriteAtlasCollection::GetEntry(const std::string& spriteGuid) const {
    const auto it = spriteGuidToEntries_.find(spriteGuid);
    if (it == spriteGuidToEntries_.end() || it->second >= entries.size()) return nullptr;
    return &entries[it->second];
}

}  // namespace qor
