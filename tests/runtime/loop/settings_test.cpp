/*
 * Checks how the settings object is loaded from a JSON data file: the defaults, the overrides, the
 * refusal of bad values and the moment of loading. A test writes text into a temporary folder,
 * makes that folder the current resource source, and then reads QorSettings::instance(), which
 * loads through that source. The loaded object is held by QorSettings and not by the fixture, so a
 * test that loads a second file must first call SetInstance(nullptr). Warnings and errors are read
 * from a log capture, which is cleared just before a load whose messages are counted on their own.
 */
#include "runtime/loop/qor_settings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>

#include "platform/engine/assets/resources.h"
#include "platform/engine/base/engine_log.h"
#include "testsupport/temp_dir.h"

namespace qor {
namespace {

// Owns the temporary folder, the resource source that reads it and the log capture. Changing the
// source does not drop settings that are already loaded; InstanceLoadsOnce depends on exactly
// that.
class QorSettingsTest : public ::testing::Test {
protected:
    // The folder is still empty here, so a test that reads the settings before writing them meets
    // the missing-file case.
    void SetUp() override { UseFolder(dir_.path()); }
    // Runs before the members are destroyed, so the current source no longer points at resources_
    // when that is freed.
    void TearDown() override { engine::Resources::SetCurrent(previous_); }
    // A fresh resource source, as the files read once are kept by a source.
    void UseFolder(const std::filesystem::path& folder) {
        resources_ = std::make_unique<engine::FileResources>(folder);
        engine::Resources* replaced = engine::Resources::SetCurrent(resources_.get());
        // Only the first call sees the source from outside the fixture; later calls get back one
        // of the fixture's own. A flag is used and not a null test of previous_, so that a null
        // outer source would also be remembered and restored.
        if (!previousSet_) {
            previous_ = replaced;
            previousSet_ = true;
        }
    }
    void WriteSettings(const std::string& text) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the new source can read the file. Opening it truncates the file, so a second call
        // replaces the earlier text completely.
        std::ofstream(dir_.path() / "QorSettings.asset") << text;
        UseFolder(dir_.path());
    }

    engine::LogCapture log_;
    test::TempDir dir_;
    std::unique_ptr<engine::FileResources> resources_;
    // Not owned; it is only put back as the current source in TearDown.
    engine::Resources* previous_ = nullptr;
    bool previousSet_ = false;
};

// Every default must hold for a data file that sets nothing.
TEST_F(QorSettingsTest, DefaultsHoldForEmptyData) {
    // An object without fields is valid data, so the load succeeds and what follows shows the
    // defaults alone.
    WriteSettings("{}");
    const QorSettings* s = QorSettings::instance();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gameName, "");
    EXPECT_EQ(s->luaFolder, "LuaScripts");
    EXPECT_EQ(s->luaBinaryFolder, "LuaBinaryScripts");
    EXPECT_EQ(s->luaHintFolder, "qor/hints");
    EXPECT_EQ(s->guiFolders, std::vector<std::string>{"Guis"});
    EXPECT_EQ(s->ddbFolder, "DDBs");
    EXPECT_EQ(s->assetBundleFolder, "AssetBundles");
    EXPECT_EQ(s->excelFolder, "Excels");
    EXPECT_EQ(s->replayFolder, "Replays");
    EXPECT_EQ(s->testReplaysFolder, "TestReplays");
    EXPECT_EQ(s->videoFolder, "Videos");
    EXPECT_TRUE(s->protoFolders.empty());
    EXPECT_EQ(s->scriptCompDefinitionFileName, "QorScriptCompDefinition");
    EXPECT_FALSE(s->animatorMultithreading);
    EXPECT_FALSE(s->simulateNotifications);
    EXPECT_TRUE(s->simulateAssetLoadInEditor);
    EXPECT_EQ(s->simulateAssetLoadTime, 0.5f);
    EXPECT_EQ(s->serverConfigAddress, s->debugServerConfigAddress);
    EXPECT_NE(s->serverConfigAddress.find(":8080/Config.json"), std::string::npos);
    EXPECT_TRUE(s->enableHotfix && s->packRemote && s->streamingAssets && s->withVideo && s->withAudio);
    EXPECT_EQ(s->addressablesServerBuildPath, "ServerData");
    EXPECT_EQ(s->updateServerTestFileName, "test");
    EXPECT_FALSE(s->confReadonlyCheck);
    EXPECT_FALSE(s->waitForLuaDebugger);
    EXPECT_EQ(s->luaDebugMode, QorLuaDebugMode::Debug);
    EXPECT_FALSE(s->continueAfterReplayEnds);
    EXPECT_TRUE(s->trustedServerPublicKeys.empty());
    // Raw values count units of 2^-32. This default is 71582928, which is 136 units above the
    // static frameInterval of 71582792 checked in the next test, so the two are not
    // interchangeable.
    EXPECT_EQ(s->fixFrameInterval.RawValue(), 71582928);
    EXPECT_EQ(s->fixFrameMax.RawValue(), 143164144);
    EXPECT_EQ(s->additionalNetworkDelaySeconds.RawValue(), 0);
    EXPECT_TRUE(s->svnVersion);
    EXPECT_FALSE(s->svnUrl);
    EXPECT_FALSE(s->localPath);
    EXPECT_TRUE(s->drawRecordInspector && s->drawChunkTree && s->drawGuiLabel);
    EXPECT_TRUE(s->rebuildDatabaseOnCompile && s->recreateDefBinaryCollectionWhenEditorPlay);
    EXPECT_EQ(s->defaultVoice, QorSettings::VoiceString::Japanese);
    EXPECT_EQ(s->GetDefaultVoice(), "Japanese");
    EXPECT_EQ(s->excelExportPrecision, 4);
    EXPECT_FALSE(s->loadLuaFormBinary);
    const auto& focus = s->guiGlobalSettings.scrollRectFocusSettings;
    EXPECT_EQ(focus.normalizedFocusPosition[0], 0.5f);
    EXPECT_EQ(focus.normalizedFocusPosition[1], 0.5f);
    EXPECT_EQ(focus.duration, 1.0f);
    // Asserted and not just expected, because the next lines index the second key.
    ASSERT_EQ(focus.animCurve.size(), 2u);
    EXPECT_EQ(focus.animCurve[1].time, 1.0f);
    EXPECT_EQ(focus.animCurve[1].value, 1.0f);
    EXPECT_TRUE(s->analytics.instances.empty());
}

// The step interval is the float 0.016666668, not an exact sixtieth.
TEST_F(QorSettingsTest, FrameIntervalIsTheFloatConversion) {
    // The float nearest to 0.016666668 is 8947849 * 2^-29, which times 2^32 gives exactly
    // 71582792. An exact sixtieth would be about 71582788.27, so computing the interval as 1/60 in
    // fixed point would fail here.
    EXPECT_EQ(QorSettings::frameInterval.RawValue(), 71582792);
    EXPECT_EQ(QorSettings::frameInterval, fix::FromFloat(0.016666668f));
}

// Authored fields override defaults; bad kinds and unknown names keep defaults with a warning.
TEST_F(QorSettingsTest, DataOverridesAndBadFieldsAreLogged) {
    WriteSettings(R"({"gameName": "Vexa", "guiFolders": ["A", "B"], "continueAfterReplayEnds": true,
                      "defaultVoice": 0, "luaDebugMode": 2, "additionalNetworkDelaySeconds": 0.5,
                      "replayFolder": 5, "noSuchField": 1})");
    const QorSettings* s = QorSettings::instance();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gameName, "Vexa");
    EXPECT_EQ(s->guiFolders, (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(s->continueAfterReplayEnds);
    // The number 0 in the data selects the first voice, and GetDefaultVoice gives its name as
    // text. Since the default is Japanese, this also proves that the override was applied.
    EXPECT_EQ(s->GetDefaultVoice(), "Chinese");
    EXPECT_EQ(s->luaDebugMode, QorLuaDebugMode::None);
    EXPECT_EQ(s->additionalNetworkDelaySeconds, fix::Half);
    EXPECT_EQ(s->replayFolder, "Replays");
    // One warning is for replayFolder, a number where a string is needed, and one for the unknown
    // noSuchField. The valid fields add none.
    EXPECT_EQ(log_.Count(engine::LogSeverity::Warning), 2u);
}

// Nested blocks read their own fields; a damaged block keeps every default of it.
TEST_F(QorSettingsTest, NestedBlocks) {
    WriteSettings(
        R"({"analytics": {"instances": [{"appId": "a1", "serverUrl": "https://x", "mode": 1}], "enableLog": true},
                      "guiGlobalSettings": {"scrollRectFocusSettings": {"normalizedFocusPosition": [0.25, 1], "duration": 0.3}}})");
    const QorSettings* s = QorSettings::instance();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->analytics.instances.size(), 1u);
    EXPECT_EQ(s->analytics.instances[0].appId, "a1");
    EXPECT_EQ(s->analytics.instances[0].mode, 1);
    EXPECT_TRUE(s->analytics.enableLog);
    EXPECT_EQ(s->guiGlobalSettings.scrollRectFocusSettings.normalizedFocusPosition[0], 0.25f);
    EXPECT_EQ(s->guiGlobalSettings.scrollRectFocusSettings.duration, 0.3f);

    // Drops the settings loaded above; otherwise the next instance() call would return them and
    // the damaged file would not be read.
    QorSettings::SetInstance(nullptr);
    WriteSettings(R"({"analytics": {"instances": [{"appId": "a1", "mode": "x"}]},
                      "guiGlobalSettings": {"scrollRectFocusSettings": {"normalizedFocusPosition": [1], "duration": 0.3}}})");
    log_.Clear();
    s = QorSettings::instance();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->analytics.instances.empty());
    // The position has one element where two are needed. The duration of 0.3 beside it is valid
    // but is given up with its block, so the default 1.0 stays.
    EXPECT_EQ(s->guiGlobalSettings.scrollRectFocusSettings.duration, 1.0f);
    // One warning for each damaged block: the mode that is a string, and the position that is too
    // short.
    EXPECT_EQ(log_.Count(engine::LogSeverity::Warning), 2u);
}

// Catches a settings field read without its kind or range checked: a value of the
// wrong kind escaping as a raw data error (start-up then failed), an integer past
// int32 or an enumeration number outside its members taken as it is. Each refused
// value is logged with the settings' name and the field's path, keeps its default,
// and the rest of the file loads.
TEST_F(QorSettingsTest, EveryFieldIsKindAndRangeChecked) {
    using S = QorSettings;
    // One row of the table: a JSON member to insert, the warning it must cause and a check of the
    // resulting value. The warning text starts inside the quoted field path, because the loop puts
    // the opening quote and the common beginning in front of it.
    struct Case {
        const char* field;    // one member of the settings object
        std::string warning;  // the one expected warning, or "" when the value is taken
        std::function<bool(const S&)> holds;
    };
    const std::string debugModes = "one of Debug (0), Profile (1), None (2)";
    const std::string voices = "one of Chinese (0), Japanese (1)";
    // Limits are tried from both sides where it matters: -2147483648 is taken as an int32 and
    // -2147483649 refused. 18446744073709551615 is 2^64 - 1, which a plain cast would turn into
    // -1. Enumeration names are case-sensitive, so "Profile" is taken and "profile" refused. A
    // delay of 0.1 is 429496729.6 raw units and must round to 429496730, while 3e9 lies beyond the
    // 2^31 limit of the whole part. One bad entry empties the whole instances list, even when the
    // entry before it is good.
    const Case cases[] = {
        {R"("analytics": {"instances": [{"appId": 5}]})", "analytics.instances[0].appId' is not a string",
         [](const S& s) { return s.analytics.instances.empty(); }},
        {R"("analytics": {"instances": [{"appId": "a"}, {"serverUrl": ["x"]}]})",
         "analytics.instances[1].serverUrl' is not a string", [](const S& s) { return s.analytics.instances.empty(); }},
        {R"("analytics": {"instances": [{"appId": "a", "mode": 3}]})",
         "analytics.instances[0].mode' is not a reporting mode 0, 1 or 2",
         [](const S& s) { return s.analytics.instances.empty(); }},
        {R"("analytics": {"instances": [{"appId": "a", "serverUrl": "u", "mode": 2}], "enableInEditor": true})", "",
         [](const S& s) {
             // Mode 2 is the highest accepted value, and enableInEditor stands after the list, so
             // this also shows that reading goes on past the instances.
             return s.analytics.instances.size() == 1 && s.analytics.instances[0].serverUrl == "u" &&
                    s.analytics.instances[0].mode == 2 && s.analytics.enableInEditor;
         }},
        {R"("analytics": {"enableLog": "yes"})", "analytics.enableLog' is not a boolean",
         [](const S& s) { return !s.analytics.enableLog; }},
        {R"("analytics": [1])", "analytics' is not an object",
         [](const S& s) { return s.analytics.instances.empty(); }},
        {R"("excelExportPrecision": 5000000000)", "excelExportPrecision' is not a 32-bit integer",
         [](const S& s) { return s.excelExportPrecision == 4; }},
        {R"("excelExportPrecision": -2147483649)", "excelExportPrecision' is not a 32-bit integer",
         [](const S& s) { return s.excelExportPrecision == 4; }},
        {R"("excelExportPrecision": 18446744073709551615)", "excelExportPrecision' is not a 32-bit integer",
         [](const S& s) { return s.excelExportPrecision == 4; }},
        {R"("excelExportPrecision": 4.5)", "excelExportPrecision' is not a 32-bit integer",
         [](const S& s) { return s.excelExportPrecision == 4; }},
        {R"("excelExportPrecision": -2147483648)", "", [](const S& s) { return s.excelExportPrecision == INT32_MIN; }},
        {R"("luaDebugMode": 3)", ("luaDebugMode' is not " + debugModes),
         [](const S& s) { return s.luaDebugMode == QorLuaDebugMode::Debug; }},
        {R"("luaDebugMode": -1)", ("luaDebugMode' is not " + debugModes),
         [](const S& s) { return s.luaDebugMode == QorLuaDebugMode::Debug; }},
        {R"("luaDebugMode": "profile")", ("luaDebugMode' is not " + debugModes),
         [](const S& s) { return s.luaDebugMode == QorLuaDebugMode::Debug; }},
        {R"("luaDebugMode": "Profile")", "", [](const S& s) { return s.luaDebugMode == QorLuaDebugMode::Profile; }},
        {R"("luaDebugMode": 2)", "", [](const S& s) { return s.luaDebugMode == QorLuaDebugMode::None; }},
        {R"("defaultVoice": 2)", ("defaultVoice' is not " + voices),
         [](const S& s) { return s.defaultVoice == S::VoiceString::Japanese; }},
        {R"("defaultVoice": "Chinese")", "", [](const S& s) { return s.GetDefaultVoice() == "Chinese"; }},
        {R"("additionalNetworkDelaySeconds": 3e9)", "additionalNetworkDelaySeconds' is not a number of the fix range",
         [](const S& s) { return s.additionalNetworkDelaySeconds == fix::Zero; }},
        {R"("additionalNetworkDelaySeconds": 2147483600)", "",
         [](const S& s) { return s.additionalNetworkDelaySeconds == fix(2147483600); }},
        {R"("additionalNetworkDelaySeconds": 0.1)", "",
         [](const S& s) { return s.additionalNetworkDelaySeconds.RawValue() == 429496730; }},
        {R"("additionalNetworkDelaySeconds": -2147483648)", "",
         [](const S& s) { return s.additionalNetworkDelaySeconds.RawValue() == fix::MIN_VALUE; }},
        {R"("simulateAssetLoadTime": 1e300)", "simulateAssetLoadTime' is not a single-precision number",
         [](const S& s) { return s.simulateAssetLoadTime == 0.5f; }},
        {R"("guiFolders": ["A", 3])", "guiFolders[1]' is not a string",
         [](const S& s) { return s.guiFolders == std::vector<std::string>{"Guis"}; }},
        {R"("guiGlobalSettings": {"scrollRectFocusSettings": {"normalizedFocusPosition": [0.25, "x"]}})",
         "guiGlobalSettings.scrollRectFocusSettings.normalizedFocusPosition[1]' is not a single-precision number",
         [](const S& s) { return s.guiGlobalSettings.scrollRectFocusSettings.normalizedFocusPosition[0] == 0.5f; }},
        {R"("guiGlobalSettings": {"scrollRectFocusSettings": {"duration": true}})",
         "guiGlobalSettings.scrollRectFocusSettings.duration' is not a single-precision number",
         [](const S& s) { return s.guiGlobalSettings.scrollRectFocusSettings.duration == 1.0f; }},
    };
    for (const Case& c : cases) {
        QorSettings::SetInstance(nullptr);
        // The tested member sits between two good ones, for example {"gameName": "Vexa",
        // "luaDebugMode": 3, "replayFolder": "R"}. Both neighbours must load whether the middle
        // one is taken or refused.
        WriteSettings(std::string(R"({"gameName": "Vexa", )") + c.field + R"(, "replayFolder": "R"})");
        // Cleared after the file is written and before it is loaded, so the warnings collected
        // below belong to this case alone.
        log_.Clear();
        const QorSettings* s = QorSettings::instance();
        // A failed assertion ends the whole test and skips the remaining cases, whereas the
        // expectations below let the loop go on. The field text in each message tells which case
        // failed.
        ASSERT_NE(s, nullptr) << c.field;
        EXPECT_EQ(s->gameName, "Vexa") << c.field;
        EXPECT_EQ(s->replayFolder, "R") << c.field;
        EXPECT_TRUE(c.holds(*s)) << c.field;
        std::vector<std::string> warnings;
        for (const auto& e : log_.Entries()) {
            if (e.severity == engine::LogSeverity::Warning) warnings.push_back(e.message);
        }
        if (c.warning.empty()) {
            EXPECT_TRUE(warnings.empty()) << c.field << ": " << (warnings.empty() ? "" : warnings[0]);
        } else {
            const std::string expected = "Settings 'QorSettings': field '" + c.warning + "; its default is kept.";
            // Must hold before warnings[0] is read, and it also refuses a second warning about the
            // same value.
            ASSERT_EQ(warnings.size(), 1u) << c.field;
            EXPECT_NE(warnings[0].find(expected), std::string::npos) << warnings[0];
        }
    }
}

// Catches the settings' failure rule lost in the shared reader: a refused value
// must be a warning naming the settings and the field, the rest of the file read.
TEST_F(QorSettingsTest, FailureRuleThroughTheReader) {
    // Unlike the table above, these rows hold a whole file and the full warning text, including
    // the unknown-field and not-an-object messages, which have a different form.
    const struct {
        const char* data;
        const char* warning;
    } cases[] = {
        {R"({"gameName": 5, "replayFolder": "R"})",
         "Settings 'QorSettings': field 'gameName' is not a string; its default is kept."},
        {R"({"nope": 1, "replayFolder": "R"})", "Settings 'QorSettings': unknown field 'nope' is ignored."},
        {R"({"luaHeapLimitMiB": 4294967296, "replayFolder": "R"})",
         "Settings 'QorSettings': field 'luaHeapLimitMiB' is not a 32-bit integer; its default is kept."},
        {"[1]", "Settings 'QorSettings' are not an object of fields; every default is kept."},
    };
    for (const auto& c : cases) {
        QorSettings::SetInstance(nullptr);
        WriteSettings(c.data);
        log_.Clear();
        const QorSettings* s = QorSettings::instance();
        ASSERT_NE(s, nullptr) << c.data;
        EXPECT_EQ(s->gameName, "") << c.data;
        // 1024 is the default. The refused 4294967296 is 2^32, whose low 32 bits are 0, so a
        // reader that merely truncated it would give a limit of 0 here.
        EXPECT_EQ(s->luaHeapLimitMiB, 1024) << c.data;
        // A file that is an array has no fields to read, so replayFolder keeps its default; in the
        // other rows the good field beside the bad one must still be loaded.
        EXPECT_EQ(s->replayFolder, c.data[0] == '[' ? "Replays" : "R") << c.data;
        // The first count requires the expected text once, the second that no other warning came
        // with it.
        EXPECT_EQ(log_.Count(engine::LogSeverity::Warning, c.warning), 1u) << c.data;
        EXPECT_EQ(log_.Count(engine::LogSeverity::Warning), 1u) << c.data;
    }
}

// Reading instance loads once; a later change of the file is not seen.
TEST_F(QorSettingsTest, InstanceLoadsOnce) {
    WriteSettings(R"({"gameName": "First"})");
    QorSettings* first = QorSettings::instance();
    // This installs a new source as well as a new file, so the unchanged pointer and name below
    // show that the settings object itself is kept, not merely the file's text.
    WriteSettings(R"({"gameName": "Second"})");
    EXPECT_EQ(QorSettings::instance(), first);
    EXPECT_EQ(QorSettings::instance()->gameName, "First");
}

// Without the data the settings stay empty and every read tries again.
TEST_F(QorSettingsTest, MissingDataLeavesInstanceEmptyAndRetries) {
    EXPECT_EQ(QorSettings::instance(), nullptr);
    EXPECT_FALSE(QorSettings::IsLoaded());
    EXPECT_GE(log_.Count(engine::LogSeverity::Error), 1u);
    // No SetInstance(nullptr) is needed here: the failed load left nothing held, so the next read
    // finds the new file.
    WriteSettings(R"({"gameName": "Late"})");
    ASSERT_NE(QorSettings::instance(), nullptr);
    EXPECT_EQ(QorSettings::instance()->gameName, "Late");
    WriteSettings("{ not data");
    // The settings named "Late" are loaded by now and must be dropped, or the broken file would
    // not be read at all.
    QorSettings::SetInstance(nullptr);
    log_.Clear();
    // Text that cannot be parsed gives no settings object, whereas well-formed data of the wrong
    // shape, such as "[1]" in the reader test, gives one with defaults.
    EXPECT_EQ(QorSettings::instance(), nullptr);
    EXPECT_EQ(log_.Count(engine::LogSeverity::Error), 1u);
}

// The shipped sample settings name the game.
TEST_F(QorSettingsTest, SampleSettingsLoad) {
    // Points the source at the sample folder directly and writes nothing, so the sample data is
    // only read.
    UseFolder(std::filesystem::path(QOR_SOURCE_DIR) / "samples/Resources");
    ASSERT_NE(QorSettings::instance(), nullptr);
    EXPECT_EQ(QorSettings::instance()->gameName, "Vexa");
}

// The result follows the order of guiFolders first: Panels is listed before Guis, so y/Panels
// comes first although it was created last. Within the Guis entry, the folder directly under the
// root comes before the one in x.
TEST_F(QorSettingsTest, GuiDirsInEntryOrder) {
    const auto root = dir_.path() / "Assets";
    std::filesystem::create_directories(root / "x/Guis");
    std::filesystem::create_directories(root / "Guis");
    std::filesystem::create_directories(root / "y/Panels");
    // A local object is enough, as the search uses its guiFolders and the root passed in; no
    // settings file is loaded.
    QorSettings s;
    s.guiFolders = {"Panels", "Guis"};
    const auto dirs = s.GetGuiDirs(root.string());
    // Three matches only: the parent folders x and y are searched but not returned themselves.
    ASSERT_EQ(dirs.size(), 3u);
    EXPECT_NE(dirs[0].find("y/Panels"), std::string::npos);
    // Including the parent name tells this folder from Assets/x/Guis, which also ends in Guis.
    EXPECT_NE(dirs[1].find("Assets/Guis"), std::string::npos);
    EXPECT_NE(dirs[2].find("x/Guis"), std::string::npos);
}

}  // namespace
}  // namespace qor
