#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/load/qor_load_manager.h"
#include "gui/core/qor_gui_services.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/scene.h"
#include "runtime/loop/qor_frame_info.h"
#include "runtime/loop/qor_game.h"
#include "script/lua_fixture.h"
#include "script/qor_lib.h"

namespace qor {
namespace {

class WindowControl : public QorGuiControl {
public:
    WindowControl() = default;
};

// A window requested by a script through the native library's queue, loaded by
// the run's load manager and registered by the run's GUI manager, as in a game run.
class GuiWindowLoadTest : public testing::LuaTest {
protected:
    void SetUp() override {
        LuaTest::SetUp();
        shop_ = templates_.CreateObject("Shop");
        shop_->AddComponent<WindowControl>();
        Start(false);
    }
    // A new run's load manager, its asset loader holding its requests until told.
    void Start(bool playback) {
        if (loads_) loads_->UnloadAll();
        auto loader = std::make_unique<QorMemoryAssetLoader>();
        loader->holdRequests = true;
        loader->Add("gShop", shop_);
        loader_ = loader.get();
        loads_ = std::make_unique<QorLoadManager>(std::make_unique<QorLoadContext>(std::move(loader)));
        auto windows = std::make_shared<QorGuiCollection>();
        windows->entries.push_back({"Vexa/ui/shop", "gShop", {"gShop", "Shop", 4}});
        loads_->context()->SetGuiCollection(windows);
        loads_->SetPlaybackMode(playback);
    }
    void TearDown() override {
        loads_->UnloadAll();
        game_.Dispose();
        LuaTest::TearDown();
    }
    // The script phase's hand-over of the GUI queue.
    void HandOver() {
        for (int i = 0; i < QorLib::qor_get_gui_load_item_count(); ++i) {
            const auto item = QorLib::qor_get_gui_load_item(i);
            loads_->LoadGui("Vexa/" + item->name, item->futureRef, item->priority, item->stacktrace);
        }
        QorLib::qor_clear_gui_load_items();
    }
    // The update (into a record listing `listed` in playback), then the script
    // phase's completions; the step number the window arrived in, or 0.
    int Step(int step, std::initializer_list<std::int32_t> listed = {}) {
        QorFrameInfo frame;
        frame.deltaTime = fix::FromRaw(71582792);
        for (std::int32_t id : listed) frame.loadedIds.Add(id);
        loads_->Update(nullptr, frame);
        loads_->ProcessLoadedItems(L);
        return Eval("window == nil") == "true" ? 0 : step;
    }

    QorGuiManagerFactory guiFactory_;
    QorService<IQorGuiManagerFactory>::Scope guiInstalled_{&guiFactory_};
    QorGuiWindowLoading windowLoading_;
    QorService<IQorGuiWindowLoading>::Scope windowsInstalled_{&windowLoading_};
    engine::LogCapture log_;
    QorGame game_{"Vexa"};
    engine::Scene templates_{"Templates"};
    engine::Handle<engine::GameObject> shop_;
    QorMemoryAssetLoader* loader_ = nullptr;
    std::unique_ptr<QorLoadManager> loads_;
};

constexpr const char* kRequest = "qlua.loadGui('ui/shop'):onComplete(function(t) window = t end)";

// Catches a window resolved without its control table (name, object, prototype
// and metatable), one resolved in another step than it finished, and a replay
// that waits for the device instead of the record.
TEST_F(GuiWindowLoadTest, AWindowResolvesWithItsControlTableLiveAndInReplay) {
    Run("QorGuiControl = {kind = 'base'}");
    Run(kRequest);
    HandOver();
    int arrived = 0;
    for (int step = 1; step <= 6 && arrived == 0; ++step) {
        if (step == 3) loader_->CompleteRequests();
        arrived = Step(step);
    }
    EXPECT_EQ(arrived, 3) << "resolved in the script phase of the step whose update finished it";
    auto* gui = CurrentGuiManager();
    ASSERT_NE(gui, nullptr);
    EXPECT_EQ(gui->prefabCount(), 1u) << "the template registered as a prototype when it loaded";
    EXPECT_EQ(Eval("window.name .. ' ' .. window.prototypeId .. ' ' .. getmetatable(window).kind"), "Shop 0 base");
    EXPECT_EQ(Eval("type(window.objectId)"), "userdata");
    EXPECT_EQ(loads_->context()->unityObjectManager().GetObject(1), shop_);

    // The same request replayed: loaded at its start, resolved only where the record says.
    Start(true);
    Run("window = nil");
    Run(kRequest);
    HandOver();
    arrived = 0;
    for (int step = 1; step <= 6 && arrived == 0; ++step) arrived = step == 5 ? Step(step, {1}) : Step(step);
    EXPECT_EQ(arrived, 5);
    EXPECT_EQ(Eval("window.name .. ' ' .. type(window.objectId)"), "Shop userdata");
}

// Catches a missing metatable global that stops the window or is reported more than once.
TEST_F(GuiWindowLoadTest, AMissingMetatableGlobalLeavesTheTableBare) {
    Run(kRequest);
    HandOver();
    Step(1);
    loader_->CompleteRequests();
    EXPECT_EQ(Step(2), 2);
    EXPECT_EQ(Eval("tostring(getmetatable(window)) .. ' ' .. window.name"), "nil Shop");
    EXPECT_EQ(
        log_.Count(engine::LogSeverity::Error, "Control metatable 'QorGuiControl' for control 'Shop' cannot be found"),
        1u);
}

// Catches an unloaded window that keeps its prototype, and a run's GUI manager
// that the loader still calls, or that reaches a gone loader, after its end.
TEST_F(GuiWindowLoadTest, AnUnloadedWindowGivesUpItsPrototypeAndTheManagerItsSubscription) {
    struct Source final : IQorAssetLoaderSource {
        QorAssetLoader* currentLoader() override { return loader; }
        QorAssetLoader* loader = nullptr;
    } source;
    source.loader = loader_;
    QorService<IQorAssetLoaderSource>::Scope sourceInstalled{&source};
    // Made after the loader, as a program's runs are.
    QorGame run{"Vexa"};
    EXPECT_EQ(loader_->unloadEvent.size(), 1u);
    Run("QorGuiControl = {}");
    Run(kRequest);
    HandOver();
    Step(1);
    loader_->CompleteRequests();
    ASSERT_EQ(Step(2), 2);
    auto* gui = CurrentGuiManager();
    ASSERT_NE(gui, nullptr);
    EXPECT_EQ(gui->prefabCount(), 1u);
    loads_->UnloadUnityObject(1);
    Step(3);
    ASSERT_EQ(loader_->unloads().size(), 1u);
    EXPECT_EQ(gui->prefabCount(), 0u) << "the unloaded template gave up its prototype";

    run.Dispose();
    EXPECT_EQ(loader_->unloadEvent.size(), 0u) << "a disposed manager left its subscriber";
    {
        QorGuiManager destroyed("Vexa");
        EXPECT_EQ(loader_->unloadEvent.size(), 1u);
    }
    EXPECT_EQ(loader_->unloadEvent.size(), 0u) << "a destroyed manager left its subscriber";

    // The loader goes first (its run's load manager stops), a new one follows: the
    // old manager's end must touch neither.
    auto outlived = std::make_unique<QorGuiManager>("Vexa");
    Start(false);
    source.loader = loader_;
    QorGuiManager next("Vexa");
    outlived->Dispose();
    outlived.reset();
    EXPECT_EQ(loader_->unloadEvent.size(), 1u) << "the new loader's subscriber was removed";
    next.Dispose();
    EXPECT_EQ(loader_->unloadEvent.size(), 0u);
}

}  // namespace
}  // namespace qor
