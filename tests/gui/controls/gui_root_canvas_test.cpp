/*
 * Checks how QorGuiManager comes up and goes down: cloning its root canvases, finding cameras by
 * tag, creating controls from prototypes and loading templates by GUID. Most tests first arrange
 * cameras and resources in the fixture and then call Make, because the constructor reads both and
 * logs an error for what it misses. A derived fixture adds an in-memory asset loader and a pane
 * factory as services. The last two tests stand alone: one starts the manager on the sample
 * content, the other inspects the console command table.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/objects/qor_engine_template_kinds.h"
#include "foundation/asset_interfaces/asset_loader.h"
#include "gui/controls/qor_gui_control_templates.h"
#include "gui/controls/qor_gui_image_motion_control.h"
#include "gui/controls/qor_gui_pane.h"
#include "gui/core/qor_gui_console_commands.h"
#include "gui/core/qor_gui_manager.h"
#include "platform/engine/assets/instantiate.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/core/scene.h"
#include "presentation/game/systems/game_template_kinds.h"
#include "script/lua_fixture.h"
#include "script/qor_lua_lib.h"

namespace qor {
namespace {

using Lua = QorLuaLib;
using Root = QorGuiManager::RootCanvasType;

// The manager's name followed by one of these is the name a canvas template is looked up under.
// Taking a template away costs one logged error, as the test without the tip canvas shows.
constexpr const char* kSuffixes[] = {"_MainCanvas",  "_TipCanvas",   "_WorldSpaceCanvas",
                                     "_WorldCanvas", "_InputCanvas", "_BlockCanvas"};

// Construction of the manager is left to each test, since cameras added after it would come too
// late to be found.
class GuiRootCanvasTest : public testing::LuaTest {
protected:
    void SetUp() override {
        // The base set-up runs first and the base tear-down last, so the manager's whole life lies
        // within that of the Lua fixture.
        LuaTest::SetUp();
        Run("qor = {dirtyGuiControlIds = {}, guiControlEvents = {}, sendControlEvents = {}}");
        previous_ = engine::Resources::SetCurrent(&resources);
        for (const char* suffix : kSuffixes) AddCanvas(suffix);
    }
    void TearDown() override {
        // A test may not have made a manager, hence the check. Some tests have already called
        // Dispose themselves, so it must bear being called twice on the same manager.
        if (manager) manager->Dispose();
        manager.reset();
        engine::Resources::SetCurrent(previous_);
        LuaTest::TearDown();
    }
    void AddCanvas(const std::string& suffix) {
        auto object = templates.CreateObject("Vexa" + suffix);
        object->AddComponent<engine::Canvas>();
        // The manager searches its main canvas for a motion control and logs an error if there is
        // none. This child keeps that error out of tests that count errors exactly.
        if (suffix == "_MainCanvas") {
            auto holder = templates.CreateObject("Motion");
            holder->transform().SetParent(&object->transform());
            holder->AddComponent<QorGuiImageMotionControl>();
        }
        resources.Add("Vexa" + suffix, object);
    }
    // The manager finds cameras by tag, so the tag matters here and not the object's name. Call
    // this before Make.
    engine::Camera* AddCamera(const std::string& tag) {
        auto object = game.CreateObject(tag + "Object");
        object->SetTag(tag);
        return object->AddComponent<engine::Camera>().get();
    }
    // The new manager is constructed before the assignment destroys the old one. A test that makes
    // a second one disposes the first beforehand, so that two live ones do not overlap.
    QorGuiManager& Make() {
        manager = std::make_unique<QorGuiManager>("Vexa");
        return *manager;
    }
    // Registers a pane in the storage scene and returns the number CreateRootControl takes as its
    // prototype. It reads the current manager, so Make has to come first.
    int Prototype(const std::string& name) {
        auto c = templates.CreateObject(name)->AddComponent<QorGuiPane>();
        c->SetManager(manager.get());
        return manager->RegisterPrefab(*c);
    }
    // Puts a new empty table into the Lua registry and returns its number there. Each created
    // control is given a table of its own.
    int Ref() {
        Lua::lua_createtable(L, 0, 0);
        return Lua::CreateRef(L);
    }
    std::size_t Errors(std::string_view message) const { return log.Count(engine::LogSeverity::Error, message); }

    engine::Scene templates{engine::Scene::Storage{}, "Templates"};
    engine::Scene game{"Game"};
    engine::MemoryResources resources;
    engine::LogCapture log;
    std::unique_ptr<QorGuiManager> manager;

private:
    engine::Resources* previous_ = nullptr;
};

// Catches a canvas given the wrong camera, or a root type resolved to the wrong canvas.
TEST_F(GuiRootCanvasTest, CanvasesGetTheirCamerasAndRootTypes) {
    engine::Camera* ui = AddCamera("UICamera");
    engine::Camera* world = AddCamera("WorldUICamera");
    QorGuiManager& m = Make();
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0u);
    EXPECT_EQ(m.camera(), ui);
    EXPECT_EQ(m.worldCamera(), world);
    // Types 7 and -3 are no named root types and fall back to the main canvas. Type 3 is the one
    // row that expects the world camera.
    const struct {
        int type;
        const char* name;
        engine::Camera* camera;
    } cases[] = {
        {0, "Vexa_MainCanvas(Clone)", ui},       {1, "Vexa_TipCanvas(Clone)", ui},
        {2, "Vexa_WorldSpaceCanvas(Clone)", ui}, {3, "Vexa_WorldCanvas(Clone)", world},
        {4, "Vexa_InputCanvas(Clone)", ui},      {7, "Vexa_MainCanvas(Clone)", ui},
        {-3, "Vexa_MainCanvas(Clone)", ui},
    };
    for (const auto& c : cases) {
        engine::Canvas* canvas = m.GetRootCanvas(static_cast<Root>(c.type));
        ASSERT_NE(canvas, nullptr) << c.type;
        EXPECT_EQ(canvas->gameObject().name(), c.name) << c.type;
        EXPECT_EQ(canvas->worldCamera.get(), c.camera) << c.type;
        EXPECT_EQ(&canvas->gameObject().scene(), &game) << "canvases are made in the shown scene";
    }
    // None is answered with no canvas, unlike the unknown numbers above. The block canvas has an
    // accessor of its own, and it too uses the UI camera.
    EXPECT_EQ(m.GetRootCanvas(Root::None), nullptr);
    EXPECT_EQ(m.blockCanvas()->worldCamera.get(), ui);
    // The motion control must be the one inside the cloned main canvas, linked back to this
    // manager, and not the one in the template.
    ASSERT_NE(m.imageMotionControl(), nullptr);
    EXPECT_EQ(m.imageMotionControl()->guiManager, &m);
    EXPECT_TRUE(m.imageMotionControl()->transform().IsChildOf(m.mainCanvas()->transform()));

    // Creating controls follows the same rule for root types: 7 lands under the main canvas, while
    // None gives a control at the top of the game scene, although its prototype lives in the
    // storage scene.
    const int prototype = Prototype("Window");
    QorGuiControl* seven = m.CreateRootControl(prototype, 1, Ref(), static_cast<Root>(7));
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->transform().parent(), &m.mainCanvas()->transform());
    QorGuiControl* tip = m.CreateRootControl(prototype, 2, Ref(), Root::Tip);
    EXPECT_EQ(tip->transform().parent(), &m.GetRootCanvas(Root::Tip)->transform());
    QorGuiControl* none = m.CreateRootControl(prototype, 3, Ref(), Root::None);
    EXPECT_EQ(none->transform().parent(), nullptr);
    EXPECT_EQ(&none->gameObject().scene(), &game);
}

// Catches a half-set interface when the scene lacks its cameras: each miss is one
// error naming it, and what is missing stays none.
TEST_F(GuiRootCanvasTest, MissingCamerasAreReported) {
    // In the first two rows a world camera exists, yet worldCamera() stays null and a single error
    // is logged: once the UI camera fails, the world camera is not taken up. In the third row the
    // UI camera is found, so the main canvas has it and only the world canvas goes without.
    const struct {
        bool ui, uiHasCamera, world;
        const char* error;
        bool canvasesHaveCamera;
    } cases[] = {
        {false, false, true, "Can not find gameobject with tag 'UICamera'", false},
        {true, false, true, "UI camera gameobject(UICameraObject) has no camera component", false},
        {true, true, false, "Can not find gameobject with tag 'WorldUICamera'", true},
    };
    for (const auto& c : cases) {
        // The previous row's manager is disposed and its objects are destroyed immediately, so
        // that no tagged camera is left over for this row to find.
        if (manager) manager->Dispose();
        for (const auto& o : game.rootObjects()) game.DestroyImmediate(o);
        log.Clear();
        if (c.ui) {
            // AddCamera would not do here, because the second row needs a tagged object without a
            // camera component.
            auto object = game.CreateObject("UICameraObject");
            object->SetTag("UICamera");
            if (c.uiHasCamera) object->AddComponent<engine::Camera>();
        }
        if (c.world) AddCamera("WorldUICamera");
        QorGuiManager& m = Make();
        EXPECT_EQ(log.Count(engine::LogSeverity::Error), 1u) << c.error;
        EXPECT_EQ(Errors(c.error), 1u) << c.error;
        EXPECT_EQ(m.mainCanvas()->worldCamera.get() != nullptr, c.canvasesHaveCamera) << c.error;
        EXPECT_EQ(m.GetRootCanvas(Root::World)->worldCamera.get(), nullptr) << c.error;
        EXPECT_EQ(m.worldCamera(), nullptr) << c.error;
    }
}

// Catches a missing canvas that crashes or misplaces its controls: one error naming
// it, and its controls are made at the top of the scene.
TEST_F(GuiRootCanvasTest, MissingCanvasAndMotionControlAreReported) {
    AddCamera("UICamera");
    AddCamera("WorldUICamera");
    resources.Remove("Vexa_TipCanvas");
    // Adding under the same name replaces the main canvas from SetUp with one that has no motion
    // control inside.
    auto bare = templates.CreateObject("Vexa_MainCanvas");
    bare->AddComponent<engine::Canvas>();
    resources.Add("Vexa_MainCanvas", bare);
    QorGuiManager& m = Make();
    EXPECT_EQ(Errors("Can not find canvas resource 'Vexa_TipCanvas'"), 1u);
    EXPECT_EQ(Errors("Can not find QorGuiImageMotionControl in main canvas(Vexa_MainCanvas(Clone))"), 1u);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 2u);
    EXPECT_EQ(m.GetRootCanvas(Root::Tip), nullptr);
    EXPECT_EQ(m.imageMotionControl(), nullptr);
    // A control meant for the missing tip canvas is still created; it merely has no parent.
    QorGuiControl* tip = m.CreateRootControl(Prototype("Window"), 1, Ref(), Root::Tip);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->transform().parent(), nullptr);
}

// Catches a top control taken from the wrong end, from a plain object, or from an
// inactive control; and a teardown that trips over a control destroyed earlier.
TEST_F(GuiRootCanvasTest, TopControlAndTeardown) {
    AddCamera("UICamera");
    AddCamera("WorldUICamera");
    QorGuiManager& m = Make();
    EXPECT_EQ(m.GetTopControl(), nullptr) << "the motion control's object carries no control";
    const int prototype = Prototype("Window");
    QorGuiControl* a = m.CreateRootControl(prototype, 1, Ref(), Root::Main);
    QorGuiControl* b = m.CreateRootControl(prototype, 2, Ref(), Root::Main);
    // This object becomes the last child of the main canvas but carries no control, so the search
    // from the end has to pass over it and reach b.
    game.CreateObject("Plain")->transform().SetParent(&m.mainCanvas()->transform());
    EXPECT_EQ(m.GetTopControl(), b);
    // An inactive object and a disabled control are both skipped. With b inactive the answer is a;
    // once b is active again, a leads only because it was made the last sibling, and disabling it
    // gives the place back to b.
    b->gameObject().SetActive(false);
    EXPECT_EQ(m.GetTopControl(), a);
    b->gameObject().SetActive(true);
    a->transform().SetAsLastSibling();
    EXPECT_EQ(m.GetTopControl(), a);
    a->SetEnabled(false);
    EXPECT_EQ(m.GetTopControl(), b);

    m.AddControl(*a);
    m.AddControl(*b);
    EXPECT_EQ(m.controlCount(), 2);
    // These handles do not keep their objects alive. They turn false when the objects are
    // destroyed, which is how the end of the test sees that Dispose removed the first control and
    // the main canvas.
    const auto first = engine::Handle<QorGuiControl>::Of(*a);
    const auto main = engine::Handle<engine::Canvas>::Of(*m.mainCanvas());
    m.DestroyControl(2);
    // Destruction takes effect at the end of the frame. Control 2 was the second one added, and
    // the list is read at position 1 afterwards; Dispose then has to work through a list with a
    // dead entry in it.
    game.FrameEnd();
    EXPECT_EQ(m.GetControl(1), nullptr) << "a destroyed root control reads as none";
    m.Dispose();
    game.FrameEnd();
    EXPECT_FALSE(first);
    EXPECT_FALSE(main);
    EXPECT_EQ(m.controlCount(), 0);
    EXPECT_EQ(m.mainCanvas(), nullptr);
}

// Catches a template unload that leaves its prototype registered.
TEST_F(GuiRootCanvasTest, AssetUnloadGivesUpThePrototype) {
    QorGuiManager& m = Make();
    auto object = templates.CreateObject("Loaded");
    auto control = object->AddComponent<QorGuiPane>();
    control->SetManager(&m);
    // Loading the same template twice registers one prototype. The count is still 1 after the
    // first unload call and reaches 0 with the second.
    control->OnLoaded(nullptr);
    control->OnLoaded(nullptr);
    EXPECT_EQ(m.prefabCount(), 1u);
    m.OnAssetUnload(object);
    EXPECT_EQ(m.prefabCount(), 1u);
    m.OnAssetUnload(engine::Handle<engine::Object>(object));
    EXPECT_EQ(m.prefabCount(), 0u);
    // Unloading something that is no game object, or nothing at all, must pass without effect.
    m.OnAssetUnload(engine::Handle<engine::Object>::Make("an asset"));
    m.OnAssetUnload(nullptr);
}

// TearDown disposes the manager before these members are destroyed, so the loader and the services
// outlast it.
class GuiPrefabByGuidTest : public GuiRootCanvasTest {
protected:
    // Passes on whatever loader it points to. It is installed as a service when the fixture is
    // constructed, and SetUp gives it the loader before a test makes its manager.
    struct Source final : IQorAssetLoaderSource {
        QorAssetLoader* currentLoader() override { return loader; }
        QorAssetLoader* loader = nullptr;
    };
    void SetUp() override {
        GuiRootCanvasTest::SetUp();
        source.loader = &loader;
    }
    QorMemoryAssetLoader loader;
    Source source;
    QorGuiPaneFactory panes;
    // Both scopes are declared after the objects they point to, so they are destroyed first and no
    // service refers to a dead object.
    QorService<IQorAssetLoaderSource>::Scope sourceInstalled{&source};
    QorService<IQorGuiPaneFactory>::Scope panesInstalled{&panes};
};

// Catches a GUID loaded per instance, a failed GUID retried or leaking the script's
// table, and an unload that keeps the GUID.
TEST_F(GuiPrefabByGuidTest, TemplatesByGuidAreLoadedOnceAndGivenAPane) {
    auto window = templates.CreateObject("Window");
    loader.Add("g1", window);
    QorGuiManager& m = Make();
    // Two controls from one GUID cost a single load. The template has no control component, so
    // each copy gets its pane after cloning, which leaves the template unchanged.
    m.LoadGuiPrefab("g1", 10, Ref());
    m.LoadGuiPrefab("g1", 11, Ref());
    EXPECT_EQ(loader.loads().size(), 1u);
    ASSERT_EQ(loader.loads()[0], (QorAssetInfo{"g1", 0, QorUnityAssetType::GameObject}));
    QorGuiControl* pane = m.GetControlById(10);
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->luaMetaTableName(), "QorGuiControl");
    EXPECT_EQ(&pane->gameObject().scene(), &game);
    EXPECT_NE(m.GetControlById(11), nullptr);
    EXPECT_FALSE(window->GetComponent<QorGuiControl>()) << "the template stays bare";
    // The pane is checked for updating only after the manager has run an update.
    m.Update(L);
    EXPECT_TRUE(pane->isUpdating());

    const int ref = Ref();
    // A failed GUID logs an error for each request but reaches the loader once: the total of 2
    // loads is one for "g1" and one for "missing".
    m.LoadGuiPrefab("missing", 20, ref);
    m.LoadGuiPrefab("missing", 21, Ref());
    EXPECT_EQ(Errors("Load gui prefab failed: Prefab with guid(missing) not exist"), 2u);
    EXPECT_EQ(loader.loads().size(), 2u) << "the empty result stays cached";
    EXPECT_EQ(m.GetControlById(20), nullptr);
    // The registry slot is read after this call has run. Lua may reuse a released slot for its own
    // free list, so the check is that no table is there, not that it is nil. The pop restores the
    // stack.
    m.ThreadedCompleteControlDestroy(L);
    Lua::lua_rawgeti(L, Lua::LUA_REGISTRYINDEX, ref);
    EXPECT_NE(Lua::lua_type(L, -1), Lua::LUA_TTABLE) << "the script's table is let go";
    Lua::lua_pop(L, 1);

    // Only "g1" holds an object to hand back to the loader. "missing" just drops its cached empty
    // result, and "never" has no entry, so one unload is seen and no cached GUID remains.
    m.UnLoadGuiPrefab("g1");
    m.UnLoadGuiPrefab("missing");
    m.UnLoadGuiPrefab("never");
    ASSERT_EQ(loader.unloads().size(), 1u);
    EXPECT_EQ(loader.unloads()[0], window);
    EXPECT_EQ(m.loadedGuiPrefabCount(), 0u);
    m.Dispose();
}

// Catches the sample content drifting from what the manager looks up: the
// program's canvases, cameras and motion control come up without an error.
TEST(GuiSampleContentTest, SampleCanvasesAndCamerasComeUpCleanly) {
    // The kinds are registered before the content is loaded, as its objects are built from them.
    // They are unregistered in reverse order after the inner block, when the scene and manager are
    // gone.
    RegisterEngineTemplateKinds();
    RegisterPresentationTemplateKinds();
    RegisterGuiControlTemplates();
    {
        engine::FileResources resources(std::filesystem::path(QOR_SOURCE_DIR) / "samples/Resources");
        engine::Resources* previous = engine::Resources::SetCurrent(&resources);
        engine::Scene game("Game");
        engine::LogCapture log;
        auto start = resources.Load<engine::GameObject>("GameScene");
        ASSERT_TRUE(start);
        // The start object brings the cameras into the game scene, so it must be instantiated
        // before the manager looks for their tags.
        engine::Instantiate(*start, nullptr);
        QorGuiManager manager("Vexa");
        EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0u);
        EXPECT_NE(manager.imageMotionControl(), nullptr);
        EXPECT_NE(manager.worldCamera(), nullptr);
        // Two different cameras show that the world camera was really found and is not the UI
        // camera used twice.
        EXPECT_NE(manager.camera(), manager.worldCamera());
        EXPECT_EQ(manager.GetRootCanvas(QorGuiManager::RootCanvasType::World)->renderMode,
                  engine::RenderMode::WorldSpace);
        manager.Dispose();
        // The previous store returns before the block ends, because the local one is destroyed
        // there and must not remain current.
        engine::Resources::SetCurrent(previous);
    }
    UnregisterGuiControlTemplates();
    UnregisterPresentationTemplateKinds();
    UnregisterEngineTemplateKinds();
}

// Catches the status command missing from the console's table or failing without a run.
TEST(GuiConsoleCommandsTest, StatusCommandIsListed) {
    // No manager is made in this test, so invoking the command takes the path without a status and
    // must return an empty string rather than fail.
    const auto commands = GuiConsoleCommands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].name, "ShowQorGuiManagerDebugStatus");
    EXPECT_EQ(commands[0].help, "Show QorGuiManager Debug Status");
    EXPECT_EQ(commands[0].Invoke({}), "") << "no run, no status";
}

}  // namespace
}  // namespace qor
