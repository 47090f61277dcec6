#pragma once
// The message schemas of the game protocol: the collection asset
// "QorProtoCollection" (JSON: {"entries": [{"name": ..., "content": ...}]}), and
// the loader that hands them to the scripts when a run's script side starts and
// answers the native library's requests for a schema by name.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/assets/resources.h"

namespace qor {

class QorLuaManager;

struct QorProtoEntry {
    std::string name;
    std::string content;
    friend bool operator==(const QorProtoEntry&, const QorProtoEntry&) = default;
};

class QorProtoCollection final : public engine::DataAsset {
public:
    static constexpr const char* AssetName = "QorProtoCollection";

    QorProtoCollection() : engine::DataAsset(AssetName) {}
    // Damaged bytes throw FormatError naming the asset; a missing field
    // reads as empty.
    void Read(std::span<const std::uint8_t> bytes) override;

    std::vector<QorProtoEntry> entries;
};

class QorProtoLoader {
public:
    // Loads the collection by name through the asset library, keeps a copy of its
    // entries and queues the asset's release. A missing collection fails with the
    // library's error, and the entries stay as they were.
    static void Initialize();
    // loadSchema(content, name) of the scripts' global "QorProtobuf" for every
    // entry in order; a failing call is logged and the next follows.
    static void LoadAllProtos(QorLuaManager& luaManager);
    // The content of the first entry of exactly that name, or none.
    static std::optional<std::string> LoadFile(const std::string& name);
    // Valid until the next Initialize.
    static const QorProtoEntry* GetEntry(const std::string& name);
    static const std::vector<QorProtoEntry>& entries();
    static void Clear();
};

}  // namespace qor
