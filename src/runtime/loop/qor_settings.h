#pragma once
// The framework settings: game name, folders, start-up and debug switches and a few
// defaults. A data asset of the engine's resources loaded once per process by name
// "QorSettings" (its data: one object of field names and values); every field the
// data does not set keeps the default given here.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "foundation/defs/def_describe.h"
#include "foundation/math/fix.h"
#include "platform/engine/assets/resources.h"
#include "script/qor_lua_manager.h"

namespace qor {

// One analytics project of the analytics service.
struct QorAnalyticsInstanceSettings {
    std::string appId;
    std::string serverUrl;
    // 0 normal, 1 debug, 2 debug only.
    int mode = 0;
};

// The analytics part of the framework settings; the analytics service reads it.
struct QorAnalyticsSettings {
    std::vector<QorAnalyticsInstanceSettings> instances;
    bool enableLog = false;
    bool enableInEditor = false;
};

// How a scroll view focuses an item; the framework-wide default lives in the
// settings and every scroll view without its own reads it.
struct QorScrollRectFocusSettings {
    struct CurveKey {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;
    };
    // The focus point as a fraction of the viewport (0 = left or bottom edge).
    float normalizedFocusPosition[2] = {0.5f, 0.5f};
    float duration = 1.0f;
    // Ease-in-out from (0, 0) to (1, 1).
    std::vector<CurveKey> animCurve = {{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
};

class QorSettings : public engine::DataAsset {
public:
    enum class VoiceString : int { Chinese = 0, Japanese = 1 };

    struct GuiGlobalSettings {
        QorScrollRectFocusSettings scrollRectFocusSettings;
    };

    // The fixed step: the conversion of the single-precision 0.016666668.
    static constexpr fix frameInterval = fix::FromRaw(71582792);
    static constexpr const char* kAssetName = "QorSettings";
    static constexpr const char* Path = "Assets/Qor/Resources/QorSettings.asset";

    std::string gameName;
    std::string luaFolder = "LuaScripts";
    std::string luaBinaryFolder = "LuaBinaryScripts";
    std::string luaHintFolder = "qor/hints";
    std::vector<std::string> guiFolders = {"Guis"};
    GuiGlobalSettings guiGlobalSettings;
    std::string ddbFolder = "DDBs";
    std::string assetBundleFolder = "AssetBundles";
    std::string excelFolder = "Excels";
    std::string replayFolder = "Replays";
    std::string testReplaysFolder = "TestReplays";
    std::string videoFolder = "Videos";
    std::string resourceFolder = "Assets/Qor/Resources";
    std::vector<std::string> protoFolders;
    std::string scriptCompDefinitionFileName = "QorScriptCompDefinition";
    bool animatorMultithreading = false;
    bool simulateNotifications = false;
    bool simulateAssetLoadInEditor = true;
    float simulateAssetLoadTime = 0.5f;
    std::string serverConfigAddress = "http://127.0.0.1:8080/Config.json";
    std::string debugServerConfigAddress = "http://127.0.0.1:8080/Config.json";
    bool enableHotfix = true;
    bool packRemote = true;
    bool streamingAssets = true;
    bool withVideo = true;
    bool withAudio = true;
    std::string hotfixServerAddress = "http://127.0.0.1";
    std::string addressablesServerBuildPath = "ServerData";
    std::string updateServerTestFileName = "test";
    bool confReadonlyCheck = false;
    bool waitForLuaDebugger = false;
    // What the scripts' heap may hold, in MiB: a script cannot take the machine's memory.
    int luaHeapLimitMiB = 1024;
    QorLuaDebugMode luaDebugMode = QorLuaDebugMode::Debug;
    bool continueAfterReplayEnds = false;
    std::vector<std::string> trustedServerPublicKeys;
    fix fixFrameInterval = fix::FromFloat(0.0166667f);
    fix fixFrameMax = fix::FromFloat(0.033333f);
    fix additionalNetworkDelaySeconds;
    bool svnVersion = true;
    bool svnUrl = false;
    bool localPath = false;
    bool drawRecordInspector = true;
    bool drawChunkTree = true;
    bool drawGuiLabel = true;
    bool rebuildDatabaseOnCompile = true;
    bool recreateDefBinaryCollectionWhenEditorPlay = true;
    QorAnalyticsSettings analytics;
    std::string gmAssetFolder = "../GmTool/Assets";
    VoiceString defaultVoice = VoiceString::Japanese;
    std::string ptAssetFolder = "../PtTool/Assets";
    int excelExportPrecision = 4;
    bool loadLuaFormBinary = false;
    // What a web image downloads at most: the body's bytes and the picture's
    // width and height; a larger one is a failed download.
    int webImageMaxBytes = 8 << 20;
    int webImageMaxSize = 4096;
    // The page a web view shows until the scripts give another; empty: none.
    std::string webViewDefaultUrl;

    QorSettings() : DataAsset(kAssetName) {}

    // The loaded settings; loads them first when none are loaded. Null only while the
    // "QorSettings" data cannot be found. Valid until the instance is replaced.
    static QorSettings* instance();
    static void SetInstance(std::unique_ptr<QorSettings> settings);
    static bool IsLoaded();
    // Loads "QorSettings" from the engine's resources and makes it `instance`.
    // Without the data (or with damaged data) `instance` stays empty.
    static void Load();

    // The stored form: the data as JSON text. Text that is not JSON throws
    // FormatError. Sets the fields the data names. Unknown fields, and
    // values of the wrong kind or out of range (integers past int32, enumeration
    // numbers or names that are no member), are logged with the field's path and
    // keep their defaults; a refused value inside a block keeps the whole block's.
    // Enumerations are given by member number or exact member name.
    void Read(std::span<const std::uint8_t> bytes) override;

    // "Chinese" or "Japanese".
    std::string GetDefaultVoice() const;
    // For each entry of guiFolders, every folder at any depth under `assetsRoot` with
    // that name, in entry order (then in path order).
    std::vector<std::string> GetGuiDirs(const std::string& assetsRoot = "Assets/") const;
    // The data folder joined with "QorLuaCoverage.out", the Lua test scripts'
    // coverage statistics (deleted when the replay tests start).
    std::string coverageStatsPath() const;
};

}  // namespace qor

// The stored form: every field the data may set, in declaration order.
QOR_DEF_ENUM(qor::QorLuaDebugMode, QOR_ENUM_VALUE(Debug), QOR_ENUM_VALUE(Profile), QOR_ENUM_VALUE(None));
QOR_DEF_ENUM(qor::QorSettings::VoiceString, QOR_ENUM_VALUE(Chinese), QOR_ENUM_VALUE(Japanese));
QOR_DEF(qor::QorAnalyticsInstanceSettings, "QorAnalyticsInstanceSettings", void, QOR_FIELD(appId), QOR_FIELD(serverUrl),
        QOR_FIELD(mode, qor::mark::Range{0, 2, "a reporting mode 0, 1 or 2"}));
QOR_DEF(qor::QorAnalyticsSettings, "QorAnalyticsSettings", void, QOR_FIELD(instances), QOR_FIELD(enableLog),
        QOR_FIELD(enableInEditor));
// The curve keeps its default: the data gives only the focus point and the duration.
QOR_DEF(qor::QorScrollRectFocusSettings, "QorScrollRectFocusSettings", void, QOR_FIELD(normalizedFocusPosition),
        QOR_FIELD(duration));
QOR_DEF(qor::QorSettings::GuiGlobalSettings, "QorSettings.GuiGlobalSettings", void, QOR_FIELD(scrollRectFocusSettings));
QOR_DEF(qor::QorSettings, "QorSettings", void, QOR_FIELD(gameName), QOR_FIELD(luaFolder), QOR_FIELD(luaBinaryFolder),
        QOR_FIELD(luaHintFolder), QOR_FIELD(guiFolders), QOR_FIELD(guiGlobalSettings), QOR_FIELD(ddbFolder),
        QOR_FIELD(assetBundleFolder), QOR_FIELD(excelFolder), QOR_FIELD(replayFolder), QOR_FIELD(testReplaysFolder),
        QOR_FIELD(videoFolder), QOR_FIELD(resourceFolder), QOR_FIELD(protoFolders),
        QOR_FIELD(scriptCompDefinitionFileName), QOR_FIELD(animatorMultithreading), QOR_FIELD(simulateNotifications),
        QOR_FIELD(simulateAssetLoadInEditor), QOR_FIELD(simulateAssetLoadTime), QOR_FIELD(serverConfigAddress),
        QOR_FIELD(debugServerConfigAddress), QOR_FIELD(enableHotfix), QOR_FIELD(packRemote), QOR_FIELD(streamingAssets),
        QOR_FIELD(withVideo), QOR_FIELD(withAudio), QOR_FIELD(hotfixServerAddress),
        QOR_FIELD(addressablesServerBuildPath), QOR_FIELD(updateServerTestFileName), QOR_FIELD(confReadonlyCheck),
        QOR_FIELD(waitForLuaDebugger), QOR_FIELD(luaHeapLimitMiB), QOR_FIELD(luaDebugMode),
        QOR_FIELD(continueAfterReplayEnds), QOR_FIELD(trustedServerPublicKeys), QOR_FIELD(fixFrameInterval),
        QOR_FIELD(fixFrameMax), QOR_FIELD(additionalNetworkDelaySeconds), QOR_FIELD(svnVersion), QOR_FIELD(svnUrl),
        QOR_FIELD(localPath), QOR_FIELD(drawRecordInspector), QOR_FIELD(drawChunkTree), QOR_FIELD(drawGuiLabel),
        QOR_FIELD(rebuildDatabaseOnCompile), QOR_FIELD(recreateDefBinaryCollectionWhenEditorPlay), QOR_FIELD(analytics),
        QOR_FIELD(gmAssetFolder), QOR_FIELD(defaultVoice), QOR_FIELD(ptAssetFolder), QOR_FIELD(excelExportPrecision),
        QOR_FIELD(loadLuaFormBinary), QOR_FIELD(webImageMaxBytes), QOR_FIELD(webImageMaxSize),
        QOR_FIELD(webViewDefaultUrl));
