#pragma once
// QorSpriteAtlasCollection: which sprites (by asset GUID) are packed in which
// atlas. A data asset of the bundle format whose bytes are JSON:
//   {"entries": [{"spriteGuid": "…", "spriteName": "…", "spriteIndex": 0,
//                 "atlasGuid": "…", "atlasName": "…"}, …]}
// Every field of an entry may be left out (its default); a field of another
// type, or bytes that are not such a document, fail the read.
#include <map>
#include <span>
#include <string>
#include <vector>

#include "foundation/defs/def_describe.h"
#include "platform/engine/assets/resources.h"

namespace qor {

struct QorSpriteAtlasEntry {
    std::string spriteGuid;
    std::string spriteName;
    int spriteIndex = -1;
    std::string atlasGuid;
    std::string atlasName;
    friend bool operator==(const QorSpriteAtlasEntry&, const QorSpriteAtlasEntry&) = default;
};

class QorSpriteAtlasCollection final : public engine::DataAsset {
public:
    using DataAsset::DataAsset;
    static constexpr const char* kAssetName = "QorSpriteAtlasCollection";

    // Throws FormatError naming what is wrong.
    void Read(std::span<const std::uint8_t> bytes) override;
    void OnAfterRead() override { InitializeEntryMap(); }

    // Rebuilds the map in list order; a GUID met again is logged and the first kept.
    void InitializeEntryMap();
    // Builds the map first when it is empty.
    bool Contains(const std::string& guid);
    // Null when the GUID is not listed; valid until the list changes.
    const QorSpriteAtlasEntry* GetEntry(const std::string& spriteGuid) const;

    std::vector<QorSpriteAtlasEntry> entries;

private:
    std::map<std::string, std::size_t> spriteGuidToEntries_;
};

}  // namespace qor

QOR_DEF(qor::QorSpriteAtlasEntry, "QorSpriteAtlasEntry", void, QOR_FIELD(spriteGuid), QOR_FIELD(spriteName),
        QOR_FIELD(spriteIndex), QOR_FIELD(atlasGuid), QOR_FIELD(atlasName));
QOR_DEF(qor::QorSpriteAtlasCollection, "QorSpriteAtlasCollection", void, QOR_FIELD(entries, qor::mark::required));
