#include "runtime/loop/qor_settings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <span>
#include <string_view>

#include <nlohmann/json.hpp>

#include "foundation/log/qor_logger.h"
#include "platform/engine/base/engine_error.h"
#include "runtime/loop/qor_data_folder.h"
#include "runtime/loop/qor_json_field_check_internal.h"

namespace qor {

namespace {

engine::Handle<QorSettings>& Loaded() {
    static engine::Handle<QorSettings> settings;
    return settings;
}

using json = nlohmann::json;
using loop_detail::FieldCheck;

// Reads one top-level field from its data; false (logged) when it is refused.
using FieldReader = std::function<bool(QorSettings&, const json&, const FieldCheck&, const std::string&)>;

template <class T>
FieldReader Field(T QorSettings::*member) {
    return [member](QorSettings& s, const json& v, const FieldCheck& check, const std::string& path) {
        return check.Read(v, s.*member, path);
    };
}

// Members in number order, as the Parts name them.
constexpr std::string_view kLuaDebugModeNames[] = {"Debug", "Profile", "None"};
constexpr std::string_view kVoiceNames[] = {"Chinese", "Japanese"};

template <class E>
FieldReader EnumField(E QorSettings::*member, std::span<const std::string_view> names) {
    return [member, names](QorSettings& s, const json& v, const FieldCheck& check, const std::string& path) {
        return check.ReadEnum(v, s.*member, names, path);
    };
}

// Runs `read` on the value under `key` of an object when the key is there.
template <class Read>
bool Optional(const json& object, const char* key, const std::string& path, Read read) {
    auto it = object.find(key);
    return it == object.end() || read(*it, path + "." + key);
}

// For Optional: reads the value into `out`.
template <class T>
auto Into(const FieldCheck& check, T& out) {
    return [&check, &out](const json& v, const std::string& path) { return check.Read(v, out, path); };
}

// {"normalizedFocusPosition": [x, y], "duration": s}; the curve keeps its default.
bool ReadGuiGlobal(QorSettings& s, const json& v, const FieldCheck& check, const std::string& path) {
    if (!v.is_object()) return check.Reject(path, "an object");
    QorScrollRectFocusSettings focus = s.guiGlobalSettings.scrollRectFocusSettings;
    const bool ok = Optional(v, "scrollRectFocusSettings", path, [&](const json& f, const std::string& at) {
        if (!f.is_object()) return check.Reject(at, "an object");
        return Optional(f, "normalizedFocusPosition", at,
                        [&](const json& p, const std::string& pos) {
                            if (!p.is_array() || p.size() != 2) return check.Reject(pos, "a list of two numbers");
                            return check.Read(p[0], focus.normalizedFocusPosition[0], pos + "[0]") &&
                                   check.Read(p[1], focus.normalizedFocusPosition[1], pos + "[1]");
                        }) &&
               Optional(f, "duration", at, Into(check, focus.duration));
    });
    if (ok) s.guiGlobalSettings.scrollRectFocusSettings = focus;
    return ok;
}

// {"appId", "serverUrl", "mode"}: one analytics project.
bool ReadAnalyticsInstance(QorAnalyticsInstanceSettings& instance, const json& v, const FieldCheck& check,
                           const std::string& path) {
    if (!v.is_object()) return check.Reject(path, "an object");
    const auto mode = [&](const json& x, const std::string& at) {
        return check.ReadInteger(x, instance.mode, 0, 2, at, "a reporting mode 0, 1 or 2");
    };
    return Optional(v, "appId", path, Into(check, instance.appId)) &&
           Optional(v, "serverUrl", path, Into(check, instance.serverUrl)) && Optional(v, "mode", path, mode);
}

// {"instances": [...], "enableLog", "enableInEditor"}.
bool ReadAnalytics(QorSettings& s, const json& v, const FieldCheck& check, const std::string& path) {
    if (!v.is_object()) return check.Reject(path, "an object");
    QorAnalyticsSettings analytics = s.analytics;
    const auto instances = [&](const json& list, const std::string& at) {
        if (!list.is_array()) return check.Reject(at, "a list of objects");
        analytics.instances.assign(list.size(), {});
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!ReadAnalyticsInstance(analytics.instances[i], list[i], check, at + "[" + std::to_string(i) + "]")) {
                return false;
            }
        }
        return true;
    };
    const bool ok = Optional(v, "instances", path, instances) &&
                    Optional(v, "enableLog", path, Into(check, analytics.enableLog)) &&
                    Optional(v, "enableInEditor", path, Into(check, analytics.enableInEditor));
    if (ok) s.analytics = std::move(analytics);
    return ok;
}

// Every field the data may set, in declaration order.
const std::vector<std::pair<std::string_view, FieldReader>>& Fields() {
    using S = QorSettings;
    static const std::vector<std::pair<std::string_view, FieldReader>> fields = {
        {"gameName", Field(&S::gameName)},
        {"luaFolder", Field(&S::luaFolder)},
        {"luaBinaryFolder", Field(&S::luaBinaryFolder)},
        {"luaHintFolder", Field(&S::luaHintFolder)},
        {"guiFolders", Field(&S::guiFolders)},
        {"guiGlobalSettings", &ReadGuiGlobal},
        {"ddbFolder", Field(&S::ddbFolder)},
        {"assetBundleFolder", Field(&S::assetBundleFolder)},
        {"excelFolder", Field(&S::excelFolder)},
        {"replayFolder", Field(&S::replayFolder)},
        {"testReplaysFolder", Field(&S::testReplaysFolder)},
        {"videoFolder", Field(&S::videoFolder)},
        {"resourceFolder", Field(&S::resourceFolder)},
        {"protoFolders", Field(&S::protoFolders)},
        {"scriptCompDefinitionFileName", Field(&S::scriptCompDefinitionFileName)},
        {"animatorMultithreading", Field(&S::animatorMultithreading)},
        {"simulateNotifications", Field(&S::simulateNotifications)},
        {"simulateAssetLoadInEditor", Field(&S::simulateAssetLoadInEditor)},
        {"simulateAssetLoadTime", Field(&S::simulateAssetLoadTime)},
        {"serverConfigAddress", Field(&S::serverConfigAddress)},
        {"debugServerConfigAddress", Field(&S::debugServerConfigAddress)},
        {"enableHotfix", Field(&S::enableHotfix)},
        {"packRemote", Field(&S::packRemote)},
        {"streamingAssets", Field(&S::streamingAssets)},
        {"withVideo", Field(&S::withVideo)},
        {"withAudio", Field(&S::withAudio)},
        {"hotfixServerAddress", Field(&S::hotfixServerAddress)},
        {"addressablesServerBuildPath", Field(&S::addressablesServerBuildPath)},
        {"updateServerTestFileName", Field(&S::updateServerTestFileName)},
        {"confReadonlyCheck", Field(&S::confReadonlyCheck)},
        {"waitForLuaDebugger", Field(&S::waitForLuaDebugger)},
        {"luaHeapLimitMiB", Field(&S::luaHeapLimitMiB)},
        {"luaDebugMode", EnumField(&S::luaDebugMode, kLuaDebugModeNames)},
        {"continueAfterReplayEnds", Field(&S::continueAfterReplayEnds)},
        {"trustedServerPublicKeys", Field(&S::trustedServerPublicKeys)},
        {"fixFrameInterval", Field(&S::fixFrameInterval)},
        {"fixFrameMax", Field(&S::fixFrameMax)},
        {"additionalNetworkDelaySeconds", Field(&S::additionalNetworkDelaySeconds)},
        {"svnVersion", Field(&S::svnVersion)},
        {"svnUrl", Field(&S::svnUrl)},
        {"localPath", Field(&S::localPath)},
        {"drawRecordInspector", Field(&S::drawRecordInspector)},
        {"drawChunkTree", Field(&S::drawChunkTree)},
        {"drawGuiLabel", Field(&S::drawGuiLabel)},
        {"rebuildDatabaseOnCompile", Field(&S::rebuildDatabaseOnCompile)},
        {"recreateDefBinaryCollectionWhenEditorPlay", Field(&S::recreateDefBinaryCollectionWhenEditorPlay)},
        {"analytics", &ReadAnalytics},
        {"gmAssetFolder", Field(&S::gmAssetFolder)},
        {"defaultVoice", EnumField(&S::defaultVoice, kVoiceNames)},
        {"ptAssetFolder", Field(&S::ptAssetFolder)},
        {"excelExportPrecision", Field(&S::excelExportPrecision)},
        {"loadLuaFormBinary", Field(&S::loadLuaFormBinary)},
    };
    return fields;
}

}  // namespace

QorSettings* QorSettings::instance() {
    if (!Loaded()) Load();
    return Loaded().get();
}

void QorSettings::SetInstance(std::unique_ptr<QorSettings> settings) {
    Loaded() = settings ? engine::Handle<QorSettings>(std::shared_ptr<QorSettings>(std::move(settings))) : nullptr;
}

bool QorSettings::IsLoaded() { return static_cast<bool>(Loaded()); }

void QorSettings::Load() {
    engine::Resources* resources = engine::Resources::current();
    engine::Handle<QorSettings> loaded;
    try {
        if (resources != nullptr) loaded = resources->Load<QorSettings>(kAssetName);
    } catch (const engine::EngineError& e) {
        QorLogger::Error({"QOR"}, e.what());
        return;
    }
    if (!loaded) {
        QorLogger::Error({"QOR"}, "Cannot find settings '{0}' in the resources.", kAssetName);
        return;
    }
    Loaded() = loaded;
}

void QorSettings::Read(std::span<const std::uint8_t> bytes) {
    auto data = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (data.is_discarded()) throw engine::StoredFormatError("Settings '" + name() + "' are not valid data.");
    const std::string asset = name();
    if (!data.is_object()) {
        QorLogger::Warning({"QOR"}, "Settings '{0}' are not an object of fields; every default is kept.", asset);
        return;
    }
    const FieldCheck check("Settings", asset);
    const auto& fields = Fields();
    for (const auto& item : data.items()) {
        const std::string& key = item.key();
        const json& value = item.value();
        auto it = std::find_if(fields.begin(), fields.end(), [&key](const auto& f) { return f.first == key; });
        if (it == fields.end()) {
            check.Unknown(key);
        } else {
            (void)it->second(*this, value, check, key);  // a refused field is logged where it is read
        }
    }
}

std::string QorSettings::GetDefaultVoice() const {
    return defaultVoice == VoiceString::Chinese ? "Chinese" : "Japanese";
}

std::vector<std::string> QorSettings::GetGuiDirs(const std::string& assetsRoot) const {
    std::vector<std::string> dirs;
    std::error_code ec;
    if (!std::filesystem::is_directory(assetsRoot, ec)) return dirs;
    std::vector<std::filesystem::path> all;
    for (auto it = std::filesystem::recursive_directory_iterator(assetsRoot, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_directory(ec)) all.push_back(it->path());
    }
    // Directory listing order is the file system's; sort so the answer is stable.
    std::sort(all.begin(), all.end());
    for (const auto& name : guiFolders) {
        for (const auto& dir : all) {
            if (dir.filename() == name) dirs.push_back(dir.generic_string());
        }
    }
    return dirs;
}

std::string QorSettings::luacovStatsPath() const { return QorDataFolder::persistentDataPath() + "/luacov.stats.out"; }

}  // namespace qor
