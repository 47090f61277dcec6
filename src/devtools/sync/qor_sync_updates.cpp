#include "devtools/sync/qor_sync_updates.h"

#include <stdexcept>
#include <string_view>

#include "devtools/console/qor_console_packets.h"

namespace qor {

const std::array<QorSyncKind, 4> kSyncKinds = {{
    {"bundle", "QorAssetBundleSyncInfo", "QorAssetBundleSyncInfo_Override", QorIdChecker::BundleInfoUpdate,
     QorIdChecker::BundleModifiedUpdate, QorIdChecker::BundleUpdate, QorLogTable::SYNC_BUNDLE,
     QorLogTable::SYNC_BUNDLE_END, "Sync Bundle Completed", "bundle out of range", false, false},
    {"lua", "QorLuaSyncInfo", "QorLuaSyncInfo_Override", QorIdChecker::LuaInfoUpdate, QorIdChecker::LuaModifiedUpdate,
     QorIdChecker::LuaUpdate, QorLogTable::SYNC_LUA, QorLogTable::SYNC_LUA_END, "Sync Lua Completed",
     "lua out of range", false, true},
    {"ddb", "QorDDBSyncInfo", "QorDDBSyncInfo_Override", QorIdChecker::DDBInfoUpdate, QorIdChecker::DDBModifiedUpdate,
     QorIdChecker::DDBUpdate, QorLogTable::SYNC_DDB, QorLogTable::SYNC_DDB_END, "Sync DDB Completed",
     "ddb out of range", true, false},
    {"audio", "QorAudioSyncInfo", "QorAudioSyncInfo_Override", QorIdChecker::AudioInfoUpdate,
     QorIdChecker::AudioModifiedUpdate, QorIdChecker::AudioUpdate, QorLogTable::SYNC_AUDIO, QorLogTable::SYNC_AUDIO_END,
     "Sync Audio Completed", "audio out of range", false, true},
}};

const QorSyncKind& SyncKind(QorSyncKindId id) { return kSyncKinds[static_cast<std::size_t>(id)]; }

std::unique_ptr<QorFileItemInfo> NewItemInfo(const QorSyncKind& kind) {
    if (kind.withAssetPaths) return std::make_unique<QorDDBInfo>();
    return std::make_unique<QorFileItemInfo>();
}

namespace {

// The fields of one part in groups of `width`; an empty part holds none.
std::vector<std::string_view> PartFields(std::string_view part, std::size_t width, const char* what) {
    if (part.empty()) return {};
    std::vector<std::string_view> fields = SplitFields(part);
    if (fields.size() % width != 0) throw std::invalid_argument(std::string("a cut item in the ") + what);
    return fields;
}

void AppendItem(std::string& out, const QorFileItem& item) {
    if (!out.empty() && out.back() != ';') out += ',';
    out += item.md5;
    out += ',';
    out += item.path;
}

}  // namespace

void QorModifiedUpdate::Read(std::span<const std::uint8_t> bytes) {
    addItems.clear();
    removeItems.clear();
    addItemAssetPaths.clear();
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::size_t semicolon = text.find(';');
    if (semicolon == std::string_view::npos) throw std::invalid_argument("no ';' between the adds and the removes");
    const std::size_t width = withAssetPaths_ ? 3 : 2;
    const std::vector<std::string_view> adds = PartFields(text.substr(0, semicolon), width, "adds");
    const std::vector<std::string_view> removes = PartFields(text.substr(semicolon + 1), 2, "removes");
    for (std::size_t i = 0; i < adds.size(); i += width) {
        if (adds[i].empty()) continue;
        addItems.push_back({std::string(adds[i]), std::string(adds[i + 1])});
        if (withAssetPaths_) addItemAssetPaths.emplace_back(adds[i + 2]);
    }
    for (std::size_t i = 0; i < removes.size(); i += 2) {
        if (removes[i].empty()) continue;
        removeItems.push_back({std::string(removes[i]), std::string(removes[i + 1])});
    }
}

std::vector<std::uint8_t> QorModifiedUpdate::Write() const {
    std::string text;
    for (std::size_t i = 0; i < addItems.size(); ++i) {
        AppendItem(text, addItems[i]);
        if (withAssetPaths_) {
            text += ',';
            text += i < addItemAssetPaths.size() ? addItemAssetPaths[i] : std::string();
        }
    }
    text += ';';
    for (const QorFileItem& item : removeItems) AppendItem(text, item);
    return {text.begin(), text.end()};
}

void QorFileUpdate::Read(std::span<const std::uint8_t> bytes) {
    PacketReader reader(bytes);
    const std::int32_t length = reader.ReadInt32();
    if (length < 0) throw std::invalid_argument("a negative path length");
    const std::span<const std::uint8_t> pathBytes = reader.ReadBytes(static_cast<std::size_t>(length));
    path.assign(pathBytes.begin(), pathBytes.end());
    const std::span<const std::uint8_t> rest = reader.Rest();
    data.assign(rest.begin(), rest.end());
}

std::vector<std::uint8_t> QorFileUpdate::Write() const {
    std::vector<std::uint8_t> out;
    out.reserve(4 + path.size() + data.size());
    WriteInt32(out, static_cast<std::int32_t>(path.size()));
    out.insert(out.end(), path.begin(), path.end());
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

}  // namespace qor
