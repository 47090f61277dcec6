#include "game/gui/experience_bar_control.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "game/gui/loading_window_manager.h"
#include "gui/controls/control_lua_fixture.h"

namespace qor {
namespace {

class ExperienceBarTest : public test::ControlLuaTest {
protected:
    void SetUp() override {
        test::ControlLuaTest::SetUp();
        auto& s = Make<QorGuiSlider>("fill");
        bar = &Make<ExperienceBarControl>("bar", [](engine::GameObject& o) { o.AddComponent<RichText>(); });
        bar->slider = engine::Handle<QorGuiSlider>::Of(s);
        bar->levelText = bar->gameObject().GetComponent<RichText>();
        auto exp = scene.CreateObject("exp");
        exp->AddComponent<engine::RectTransform>();
        bar->expText = exp->AddComponent<RichText>();
    }
    static std::string Param(const engine::Handle<RichText>& t) {
        const auto& p = t->paramArray();
        return p && !p->empty() ? p->front() : "";
    }
    float Fill() const { return bar->slider->value(); }

    ExperienceBarControl* bar = nullptr;
};

// Catches a segment that does not start from the earlier fill, a level text
// counted too early or past the target, and a bar that fills at the wrong speed.
TEST_F(ExperienceBarTest, GainFillsLevelByLevel) {
    bar->SetExp(3, 5, fix(0.5), fix(0.25), 70);
    EXPECT_EQ(Param(bar->expText), "70");
    EXPECT_EQ(Param(bar->levelText), "3");
    const struct {
        float dt, fill;
        const char* level;
    } steps[] = {{0.25f, 0.75f, "3"},   {0.25f, 1.0f, "4"},   {0.5f, 0.5f, "4"}, {0.5f, 1.0f, "5"},
                 {0.125f, 0.125f, "5"}, {0.125f, 0.25f, "5"}, {1.0f, 0.25f, "5"}};
    for (const auto& s : steps) {
        bar->Tick(s.dt);
        EXPECT_FLOAT_EQ(Fill(), s.fill) << s.level;
        EXPECT_EQ(Param(bar->levelText), s.level);
    }
    EXPECT_EQ(bar->queuedLevels(), 0);
}

// Catches the top level filling anyway, a lower target that queues, and a far
// target that allocates or overflows.
TEST_F(ExperienceBarTest, TopLevelLowerAndFarTargets) {
    bar->SetExp(100, 120, fix(0.3), fix(0.6), 5);
    EXPECT_EQ(Param(bar->expText), "Max");
    EXPECT_EQ(Param(bar->levelText), "100");
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    EXPECT_EQ(bar->queuedLevels(), 0);

    bar->SetExp(7, 4, fix(0.2), fix(0.9), 11);
    EXPECT_EQ(bar->queuedLevels(), 0);
    EXPECT_EQ(Param(bar->levelText), "7");
    EXPECT_EQ(Param(bar->expText), "11");

    bar->SetExp(1, INT_MAX, fix(0), fix(1), 0);
    EXPECT_EQ(bar->queuedLevels(), std::int64_t{INT_MAX});
    bar->Tick(1.0f);
    EXPECT_EQ(Param(bar->levelText), "2");
}

// Catches "setExp" applied without being set, or pushed back true.
TEST_F(ExperienceBarTest, ScriptsSetExpOnce) {
    Run("ExpBarControl = {}");
    Register(*bar, "b");
    Run("b.controlId = " + std::to_string(bar->controlId()));
    EXPECT_EQ(Eval("b.setExp"), "false");
    Run("b.startLevel = 2; b.level = 3; b.startPer = 0.5; b.per = 0.5; b.exp = 9");
    PopAndApply(*bar, "b");
    EXPECT_EQ(bar->queuedLevels(), 0);
    Run("b.setExp = 1; b.level = 'x'");
    PopAndApply(*bar, "b");
    EXPECT_EQ(bar->queuedLevels(), 2);
    EXPECT_EQ(Param(bar->expText), "9");
    bar->ThreadedPushToLua(L, bar->GetCsharpData());
    EXPECT_EQ(Eval("b.setExp"), "false");
}

// Catches an empty page list that rotates or fails silently, and a default
// page not shown.
TEST(LoadingWindowTest, DefaultPageShowsAndNoPagesStay) {
    engine::LogCapture log;
    engine::Scene scene{"Loading"};
    auto page = scene.CreateObject("page");
    page->SetActive(false);
    page->AddComponent<engine::RectTransform>();
    auto window = scene.CreateObject("window");
    window->SetActive(false);
    window->AddComponent<engine::RectTransform>();
    auto manager = window->AddComponent<LoadingWindowManager>();
    manager->images = engine::Handle<engine::Transform>::Of(window->transform());
    manager->defaultPage = page;
    window->SetActive(true);
    ASSERT_NE(manager->currentPage(), nullptr);
    EXPECT_EQ(manager->currentPage()->transform().parent(), &window->transform());
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning, "Loading window 'window' has no pages"), 1u);
    engine::GameObject* shown = manager->currentPage();
    manager->Tick(5.0f);
    EXPECT_EQ(manager->currentPage(), shown);
}

}  // namespace
}  // namespace qor
