/*
 * Parses the atlas list from JSON bytes and indexes it by sprite GUID. Read fills the public
 * entries, OnAfterRead then builds the map from GUID to list position, and Contains and GetEntry
 * answer from that map. After entries is changed by hand, InitializeEntryMap has to run again.
 */
#include "presentation/systems/qor_sprite_atlas_collection.h"

#include "foundation/defs/def_json_reader.h"
#include "foundation/errors/errors.h"
#include "foundation/log/qor_logger.h"
#include "platform/engine/base/engine_error.h"

namespace qor {

void QorSpriteAtlasCollection::Read(std::span<const std::uint8_t> bytes) {
    const auto damaged = [](const std::string& what) { throw FormatError("QorSpriteAtlasCollection: " + what); };
    QorJsonRules rules;
    // Each path through this handler throws, so a refused field ends the read. The "entries" test
    // comes first, so that list gets the same message whatever its fault.
    rules.refuse = [&damaged](const QorJsonRefusal& r) {
        if (r.path == "entries") damaged("no \"entries\" list");
        if (r.fault == QorJsonFault::OutOfRange) damaged(r.path + " is out of range");
        if (r.expected == QorJsonExpected::Object) damaged(r.path + " is not an object");
        damaged(r.path + (r.expected == QorJsonExpected::Integer ? " is not an integer" : " is not a text"));
    };
    rules.notJson = [&damaged] { damaged("not a JSON document"); };
    rules.notObject = [&damaged] { damaged("no \"entries\" list"); };
    rules.unknownRefused = false;
    QorReadJson(bytes, *this, rules);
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
    // The bounds test covers a list that shrank after the map was built. Unlike Contains, this
    // method does not build an empty map.
    if (it == spriteGuidToEntries_.end() || it->second >= entries.size()) return nullptr;
    return &entries[it->second];
}

}  // namespace qor
