#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "foundation/errors/errors.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/base/quality_settings.h"
#include "platform/engine/core/scene.h"
#include "presentation/render/render_quality_settings.h"

namespace qor {
namespace {

using engine::QualitySettings;
using Preset = RenderQualitySettings::RenderQualityPreset;

class RenderQualityTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::path(::testing::TempDir()) /
                 ("quality-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        engine::Resources::SetCurrent(previous);
        std::filesystem::remove_all(folder);
    }
    // Loads the resource from a file holding `text`, or from no file.
    void LoadFrom(const char* text) {
        if (text != nullptr) std::ofstream(folder / "RenderQualitySettings.asset") << text;
        resources = std::make_unique<engine::FileResources>(folder);
        previous = engine::Resources::SetCurrent(resources.get());
        RenderQualitySettings::Load();
    }

    std::filesystem::path folder;
    std::unique_ptr<engine::FileResources> resources;
    engine::Resources* previous = nullptr;
    engine::LogCapture log;
    engine::Scene scene{"Game"};
};

// Catches a later duplicate name winning, an unknown name changing the level, and
// the level in force not read from the engine before the first preset.
TEST_F(RenderQualityTest, PresetsByName) {
    LoadFrom(R"({"presets": [{"name": "Low", "renderQualityLevel": 0},
                             {"name": "Fast", "renderQualityLevel": 1},
                             {"name": "Fast", "renderQualityLevel": 2}]})");
    ASSERT_TRUE(RenderQualitySettings::instance);
    RenderQualitySettings& settings = *RenderQualitySettings::instance;
    ASSERT_EQ(settings.presets.size(), 3u);
    EXPECT_EQ(settings.currentQualityLevel, -1);
    QualitySettings::SetQualityLevel(1);
    EXPECT_EQ(settings.GetQualityLevel(), 1);
    settings.SetPreset("Fast");
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1) << "the first of two equal names";
    settings.SetPreset("Low");
    EXPECT_EQ(settings.currentQualityLevel, 0);
    const int sets = QualitySettings::setCount();
    settings.SetPreset("low");
    EXPECT_EQ(QualitySettings::setCount(), sets) << "names compare exactly";
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0u);
}

// Catches a missing, truncated or ill-typed resource stopping the start or
// leaving no settings, and more than one error for it.
TEST_F(RenderQualityTest, AMissingOrDamagedResourceLeavesEmptySettings) {
    const char* cases[] = {
        nullptr,
        R"({"presets": [{"name": "Low", "renderQ)",
        R"({"presets": [{"name": 3}]})",
        R"({"presets": [{"name": "Ultra", "renderQualityLevel": 7}]})",
        R"([1, 2])",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text != nullptr ? text : "no file");
        std::filesystem::remove(folder / "RenderQualitySettings.asset");
        log.Clear();
        ASSERT_NO_THROW(LoadFrom(text));
        engine::Resources::SetCurrent(previous);
        EXPECT_EQ(log.Count(engine::LogSeverity::Error), 1u);
        ASSERT_TRUE(RenderQualitySettings::instance);
        EXPECT_TRUE(RenderQualitySettings::instance->presets.empty());
        const int sets = QualitySettings::setCount();
        RenderQualitySettings::instance->SetPreset("Low");
        EXPECT_EQ(QualitySettings::setCount(), sets);
    }
}

// Catches the replacement indexed by the wrong level, a restore to the level of
// the preset chosen meanwhile, and a level without an entry used as an index.
TEST_F(RenderQualityTest, ReplacementMapsAndRestores) {
    LoadFrom(R"({"presets": [{"name": "Low", "renderQualityLevel": 0}]})");
    QualitySettings::SetQualityLevel(2);
    auto go = scene.CreateObject("Replace");
    go->SetActive(false);
    auto replace = go->AddComponent<RenderQualityReplace>();
    replace->levelGroup = {2, 0, 1};
    go->SetActive(true);
    EXPECT_EQ(replace->lastLevel, 2);
    EXPECT_EQ(RenderQualitySettings::instance->currentQualityLevel, 2) << "read from the engine on first use";
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    RenderQualitySettings::instance->SetPreset("Low");
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    scene.DestroyImmediate(go);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2) << "the restore wins over the preset";

    auto short_ = scene.CreateObject("Short");
    short_->SetActive(false);
    short_->AddComponent<RenderQualityReplace>()->levelGroup.clear();
    log.Clear();
    short_->SetActive(true);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2) << "no entry for level 0: kept";
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 1u);
}

// Catches level 0 taken for "no level recorded": the level in force before is
// restored when the object goes, level 0 as any other.
TEST_F(RenderQualityTest, LevelZeroIsRestoredWhenItsObjectGoes) {
    LoadFrom(R"({"presets": [{"name": "Low", "renderQualityLevel": 0}]})");
    QualitySettings::SetQualityLevel(0);
    auto go = scene.CreateObject("Replace");
    go->SetActive(false);
    go->AddComponent<RenderQualityReplace>()->levelGroup = {2, 0, 1};
    go->SetActive(true);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    scene.DestroyImmediate(go);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
}

// Catches the presets' failure rule lost in the shared reader: a damaged file is
// refused naming the value, an unknown key passes, nothing is half read.
TEST(RenderQualityReadTest, FailureRuleThroughTheReader) {
    const struct {
        const char* text;
        const char* error;  // "" when the file is taken
    } cases[] = {
        {R"({"presets": [{"name": 3}]})", "RenderQualitySettings: presets[0].name is not a string"},
        {R"({"presets": [{"name": "Low", "renderQualityLevel": 3}]})",
         "RenderQualitySettings: presets[0].renderQualityLevel is not 0, 1 or 2"},
        {R"({"presets": [{"name": "Low", "renderQualityLevel": 0.5}]})",
         "RenderQualitySettings: presets[0].renderQualityLevel is not 0, 1 or 2"},
        {R"({"presets": {}})", "RenderQualitySettings: \"presets\" is not a list"},
        {R"({"presets": [1]})", "RenderQualitySettings: presets[0] is not an object"},
        {R"({"presets": [{"name": "Low", "odd": 1}], "more": 2})", ""},
        {"[]", "RenderQualitySettings: not a JSON object"},
    };
    for (const auto& c : cases) {
        RenderQualitySettings s(RenderQualitySettings::kResourceName);
        const std::string text = c.text;
        try {
            s.Read(std::vector<std::uint8_t>(text.begin(), text.end()));
            EXPECT_STREQ(c.error, "") << c.text;
            ASSERT_EQ(s.presets.size(), 1u);
            EXPECT_EQ(s.presets[0].name, "Low");
        } catch (const FormatError& e) {
            EXPECT_STREQ(e.what(), c.error) << c.text;
            EXPECT_TRUE(s.presets.empty()) << c.text;
        }
    }
}

}  // namespace
}  // namespace qor
