#include "runtime/loop/qor_settings.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "foundation/log/qor_logger.h"
#include "runtime/loop/qor_data_folder.h"
#include "platform/engine/engine_error.h"

namespace qor {

namespace {

engine::Handle<QorSettings>& Loaded() {
    static engine::Handle<QorSettings> settings;
    return settings;
}

using json = nlohmann::json;
// Reads one field from its data; false when the data has the wrong kind.
using FieldReader = std::function<bool(QorSettings&, const json&)>;

template <class T>
FieldReader Field(T QorSettings::*member) {
    return [member](QorSettings& s, const json& v) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!v.is_boolean()) return false;
            s.*member = v.get<bool>();
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!v.is_string()) return false;
            s.*member = v.get<std::string>();
        } else if constexpr (std::is_same_v<T, float>) {
            if (!v.is_number()) return false;
            s.*member = v.get<float>();
        } else if constexpr (std::is_same_v<T, int>) {
            if (!v.is_number_integer()) return false;
            s.*member = v.get<int>();
        } else if constexpr (std::is_same_v<T, fix>) {
            // Authored as a decimal number, stored as its single-precision conversion.
            if (!v.is_number()) return false;
            s.*member = fix::FromFloat(v.get<float>());
        } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
            if (!v.is_array()) return false;
            std::vector<std::string> list;
            for (const auto& e : v) {
                if (!e.is_string()) return false;
                list.push_back(e.get<std::string>());
            }
            s.*member = std::move(list);
        } else {
            static_assert(std::is_enum_v<T>);
            if (!v.is_number_integer()) return false;
            s.*member = static_cast<T>(v.get<int>());
        }
        return true;
    };
}

bool ReadFloat(const json& v, float& out) {
    if (!v.is_number()) return false;
    out = v.get<float>();
    return true;
}

// {"normalizedFocusPosition": [x, y], "duration": s}; the curve keeps its default.
bool ReadGuiGlobal(QorSettings& s, const json& v) {
    if (!v.is_object()) return false;
    auto it = v.find("scrollRectFocusSettings");
    if (it == v.end()) return true;
    if (!it->is_object()) return false;
    QorScrollRectFocusSettings focus = s.guiGlobalSettings.scrollRectFocusSettings;
    if (auto p = it->find("normalizedFocusPosition"); p != it->end()) {
        if (!p->is_array() || p->size() != 2 || !ReadFloat((*p)[0], focus.normalizedFocusPosition[0]) ||
            !ReadFloat((*p)[1], focus.normalizedFocusPosition[1])) {
            return false;
        }
    }
    if (auto d = it->find("duration"); d != it->end() && !ReadFloat(*d, focus.duration)) return false;
    s.guiGlobalSettings.scrollRectFocusSettings = focus;
    return true;
}

// {"instances": [{"appId", "serverUrl", "mode"}], "enableLog", "enableInEditor"}.
bool ReadAnalytics(QorSettings& s, const json& v) {
    if (!v.is_object()) return false;
    QorAnalyticsSettings analytics = s.analytics;
    if (auto it = v.find("instances"); it != v.end()) {
        if (!it->is_array()) return false;
        analytics.instances.clear();
        for (const auto& e : *it) {
            if (!e.is_object()) return false;
            QorAnalyticsInstanceSettings instance;
            instance.appId = e.value("appId", std::string());
            instance.serverUrl = e.value("serverUrl", std::string());
            if (auto m = e.find("mode"); m != e.end()) {
                if (!m->is_number_integer()) return false;
                instance.mode = m->get<int>();
            }
            analytics.instances.push_back(std::move(instance));
        }
    }
    for (auto [key, member] : {std::pair{"enableLog", &QorAnalyticsSettings::enableLog},
                               std::pair{"enableInEditor", &QorAnalyticsSettings::enableInEditor}}) {
        if (auto b = v.find(key); b != v.end()) {
            if (!b->is_boolean()) return false;
            analytics.*member = b->get<bool>();
        }
    }
    s.analytics = std::move(analytics);
    return true;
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
        {"luaDebugMode", Field(&S::luaDebugMode)},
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
        {"defaultVoice", Field(&S::defaultVoice)},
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
    if (!data.is_object()) {
        QorLogger::Warning({"QOR"}, "Settings data is not an object; every default is kept.");
        return;
    }
    for (const auto& [key, value] : data.items()) {
        const auto& fields = Fields();
        auto it = std::find_if(fields.begin(), fields.end(), [&key](const auto& f) { return f.first == key; });
        if (it == fields.end()) {
            QorLogger::Warning({"QOR"}, "Unknown settings field '{0}' is ignored.", key);
        } else if (!it->second(*this, value)) {
            QorLogger::Warning({"QOR"}, "Settings field '{0}' has the wrong kind; its default is kept.", key);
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

std::string QorSettings::luacovStatsPath() const {
    return QorDataFolder::persistentDataPath() + "/luacov.stats.out";
}

}  // namespace qor
