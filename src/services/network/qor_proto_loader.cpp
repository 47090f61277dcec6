/*
 * Turns the collection asset into a process-wide list of name and content pairs and serves schemas
 * from it. Read fills the asset's own entries, Initialize copies them into the list, and
 * LoadAllProtos, LoadFile and GetEntry read that copy. Initialize therefore comes first: before
 * it, or after Clear, the lookups find nothing and no schema reaches the scripts.
 */
#include "services/network/qor_proto_loader.h"

#include <nlohmann/json.hpp>

#include "foundation/asset_interfaces/asset_library.h"
#include "foundation/errors/errors.h"
#include "platform/engine/base/engine_error.h"
#include "platform/engine/base/process_state.h"
#include "script/qor_lua_manager.h"

namespace qor {

namespace {

// A function-local static is built on first use, so the order in which source files initialize
// does not matter.
std::vector<QorProtoEntry>& Entries() {
    static std::vector<QorProtoEntry> entries;
    return entries;
}

[[noreturn]] void Damaged(const std::string& what) {
    throw FormatError(std::string(QorProtoCollection::AssetName) + ": " + what);
}

// Absent and null both give an empty text; a number raises an error such as "entries[2].name must
// be a text."
std::string Text(const nlohmann::json& entry, const char* field, std::size_t index) {
    const auto it = entry.find(field);
    if (it == entry.end() || it->is_null()) return {};
    if (!it->is_string()) Damaged("entries[" + std::to_string(index) + "]." + field + " must be a text.");
    return it->get<std::string>();
}

}  // namespace

void QorProtoCollection::Read(std::span<const std::uint8_t> bytes) {
    // The last argument turns parse exceptions off; broken input comes back discarded and becomes
    // a FormatError.
    const nlohmann::json data = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (data.is_discarded() || !data.is_object()) Damaged("not a data object.");
    // Cleared only once the top level is known to be an object; a bad item further on leaves those
    // before it in place.
    entries.clear();
    const auto list = data.find("entries");
    if (list == data.end()) return;
    if (!list->is_array()) Damaged("'entries' must be a list.");
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& entry = (*list)[i];
        if (!entry.is_object()) Damaged("entries[" + std::to_string(i) + "] must be an object.");
        entries.push_back({Text(entry, "name", i), Text(entry, "content", i)});
    }
}

void QorProtoLoader::Initialize() {
    const engine::Handle<engine::Object> loaded = QorAssets::library().LoadByName(QorProtoCollection::AssetName);
    const auto collection = loaded.As<QorProtoCollection>();
    if (!collection) {
        QorAssets::UnloadAsync(loaded);
        throw Error(std::string("'") + QorProtoCollection::AssetName + "' is not a message schema collection");
    }
    // Copied before the release, so the list does not depend on the asset staying loaded.
    Entries() = collection->entries;
    QorAssets::UnloadAsync(loaded);
}

void QorProtoLoader::LoadAllProtos(QorLuaManager& luaManager) {
    std::optional<QorLuaTable> protobuf = luaManager.GetGlobalTable("QorProtobuf");
    if (!protobuf) return;
    QorLuaFunction loadSchema = protobuf->GetFunctionField("loadSchema");
    for (const QorProtoEntry& entry : Entries()) {
        QorLuaString content = luaManager.CreateValue(entry.content);
        QorLuaString name = luaManager.CreateValue(entry.name);
        (void)loadSchema.Call({&content, &name});
        content.Dispose();
        name.Dispose();
    }
    loadSchema.Dispose();
    protobuf->Dispose();
}

std::optional<std::string> QorProtoLoader::LoadFile(const std::string& name) {
    const QorProtoEntry* entry = GetEntry(name);
    if (entry == nullptr) return std::nullopt;
    return entry->content;
}

// Clear ends the pointer's validity too, since it points into the list.
const QorProtoEntry* QorProtoLoader::GetEntry(const std::string& name) {
    for (const QorProtoEntry& entry : Entries()) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

const std::vector<QorProtoEntry>& QorProtoLoader::entries() { return Entries(); }

void QorProtoLoader::Clear() { Entries().clear(); }

namespace {

// Exists for its initializer, which registers Clear during static initialization.
const int kProcessState = engine::ProcessState::Register(&QorProtoLoader::Clear);

}  // namespace

}  // namespace qor
