#include "commands/qor_gui_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "gui/controls/qor_gui_pane.h"
#include "gui/core/qor_gui_services.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/scene.h"
#include "runtime/loop/qor_game.h"
#include "script/lua_fixture.h"

namespace qor {
namespace {

using Lua = QorLuaLib;

// A run whose GUI manager knows one prototype, a pane that starts hidden; the
// commands are read from tables and run in list order, as the command queue does.
class GuiCommandsTest : public testing::LuaTest {
protected:
    void SetUp() override {
        LuaTest::SetUp();
        game = std::make_unique<QorGame>("Vexa");
        manager = CurrentGuiManager();
        ASSERT_NE(manager, nullptr);
        auto pane = templates.CreateObject("Pane");
        pane->SetActive(false);
        pane->AddComponent<engine::RectTransform>();
        prototype = manager->RegisterPrefab(*pane->AddComponent<QorGuiPane>());
    }
    void TearDown() override {
        manager->Dispose();
        game.reset();
        LuaTest::TearDown();
    }
    // Reads every table (with the prototype's id as global `p`) into a command,
    // then runs them in order.
    void Issue(const std::vector<std::string>& tables) {
        Lua::lua_pushinteger(L, prototype);
        Lua::lua_setglobal(L, "p");
        std::vector<QorScriptCommand<>*> commands;
        const auto entries = QorGuiControlCommands();
        for (const std::string& table : tables) {
            Push(table);
            Lua::lua_getfield(L, -1, "type");
            const std::string type = Lua::lua_tostring(L, -1).value_or("");
            Lua::lua_pop(L, 1);
            const auto entry = std::find_if(entries.begin(), entries.end(),
                                            [&](const QorScriptCommandCreatorEntry& e) { return e.luaName == type; });
            ASSERT_NE(entry, entries.end()) << type;
            commands.push_back(entry->create()->ThreadedCreateCommand(L, nullptr));
            Lua::lua_pop(L, 1);
        }
        for (QorScriptCommand<>* command : commands) command->Run(L);
    }
    QorGuiControl& Control(int id) {
        QorGuiControl* control = manager->GetControlById(id);
        EXPECT_NE(control, nullptr) << id;
        return *control;
    }
    // QorLogger lines carry their tags before the message.
    std::size_t Mismatches(const char* found, const char* expected) const {
        std::size_t n = 0;
        const std::string text = std::string("Type mismatch: Lua: ") + found + ", Host: " + expected;
        for (const auto& e : log.Entries()) n += e.message.find(text) != std::string::npos;
        return n;
    }

    QorGuiManagerFactory factory;
    QorService<IQorGuiManagerFactory>::Scope installed{&factory};
    engine::Scene templates{engine::Scene::Storage{}, "Templates"};
    engine::Scene scene{"Game"};
    std::unique_ptr<QorGame> game;
    QorGuiManager* manager = nullptr;
    int prototype = -1;
    engine::LogCapture log;
};

// Catches ids resolved while reading (a control made earlier in the same list
// would be missing), a missing flag that stops the show, and children lost.
TEST_F(GuiCommandsTest, IdsResolveWhenTheListRuns) {
    Issue({"{type = 'createControl', prototypeId = p, controlId = 10, control = {}}",
           "{type = 'createControl', prototypeId = p, controlId = 11, control = {}}",
           "{type = 'addControl', controlId = 10, addedControlId = 11}", "{type = 'showControl', controlId = 11}",
           "{type = 'showControl', controlId = 10, immediately = true}"});
    EXPECT_EQ(Control(11).parent(), &Control(10));
    EXPECT_TRUE(Control(11).gameObject().activeSelf());
    EXPECT_TRUE(Control(10).gameObject().activeSelf());
    EXPECT_EQ(Mismatches("nil", "boolean"), 1u) << "the absent flag is reported once and read as false";

    Issue({"{type = 'hideControl', controlId = 11, immediately = true}", "{type = 'destroyControl', controlId = 10}"});
    EXPECT_EQ(manager->GetControlById(10), nullptr);
}

// Catches a record read when it is not asked for (size not dirty, a rotation
// without type), vectors kept from the last use, and a missing sub-table that
// reads past the table.
TEST_F(GuiCommandsTest, TransformReadsOnlyWhatItsTypesAsk) {
    Issue({"{type = 'createControl', prototypeId = p, controlId = 10, control = {}}"});
    auto& rect = *Control(10).gameObject().GetComponent<engine::RectTransform>();
    rect.SetSizeDelta({7, 7});
    engine::Transform& t = Control(10).transform();
    const engine::Quaternion rotation = t.localRotation();
    const std::size_t before = Mismatches("nil", "number");
    Issue(
        {"{type = 'setControlTransform', controlId = 10, position = {type = 2, value = qlua.vector3(1, 2, 3)}, "
         "rotation = {}, scale = {type = 1, value = qlua.vector3(2, 2, 2)}, "
         "size = {dirty = false, value = qlua.vector2(5, 5)}}"});
    EXPECT_EQ(t.localPosition(), (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(t.localScale(), (engine::Vector3{2, 2, 2}));
    EXPECT_EQ(t.localRotation(), rotation);
    EXPECT_EQ(rect.sizeDelta(), (engine::Vector2{7, 7}));
    EXPECT_EQ(Mismatches("nil", "number"), before + 1) << "only the rotation's absent type";

    Issue(
        {"{type = 'setControlTransform', controlId = 10, position = {type = 0}, rotation = {type = 0}, "
         "scale = {type = 0}, size = {dirty = true, value = qlua.vector2(5, 6)}}",
         "{type = 'setControlTransform', controlId = 10}"});
    EXPECT_EQ(t.localPosition(), (engine::Vector3{1, 2, 3})) << "None changes nothing";
    EXPECT_EQ(rect.sizeDelta(), (engine::Vector2{5, 6}));
}

// Catches a bad id that changes anything or is not reported as the manager says.
TEST_F(GuiCommandsTest, UnknownIdsAreReported) {
    struct Case {
        const char* table;
        engine::LogSeverity severity;
        const char* message;
    } cases[] = {
        {"{type = 'destroyControl', controlId = 5}", engine::LogSeverity::Warning,
         "Unregister control but controlId(5) not exist in cached controls."},
        {"{type = 'showControl', controlId = 5, immediately = true}", engine::LogSeverity::Info,
         "Show Control is null: controlId is 5"},
        {"{type = 'windowEnter', controlId = 5}", engine::LogSeverity::Error,
         "Entered control is null: controlId is 5."},
        {"{type = 'addRootControl', controlId = 5, rootCanvasType = 0}", engine::LogSeverity::Error,
         "AddRootControl failed: Control(5) is null."},
        {"{type = 'createControl', prototypeId = -1, controlId = 5, control = {}}", engine::LogSeverity::Error,
         "Create control failed: Invalid prototypeId"},
        {"{type = 'createRootControl', prototypeId = 3, controlId = 5, rootCanvasType = 0, control = {}}",
         engine::LogSeverity::Error, "Create control failed: PrototypeId(3) not exist"},
        {"{type = 'setTargetHint', controlId = 5, hintControlId = 6, xScale = 1, yScale = 1}",
         engine::LogSeverity::Error, "SetTargetHint failed: Get null control."},
    };
    for (const Case& c : cases) {
        const std::size_t before = log.Count(c.severity, c.message);
        Issue({c.table});
        EXPECT_EQ(log.Count(c.severity, c.message), before + 1) << c.table;
        EXPECT_EQ(manager->registeredControlCount(), 0u) << c.table;
    }
}

// Catches a top/back pair that does not restore the sibling places.
TEST_F(GuiCommandsTest, BringToTopAndBack) {
    Issue({"{type = 'createControl', prototypeId = p, controlId = 10, control = {}}",
           "{type = 'createControl', prototypeId = p, controlId = 11, control = {}}",
           "{type = 'createControl', prototypeId = p, controlId = 12, control = {}}",
           "{type = 'setControlParent', controlId = 11, parentId = 10}",
           "{type = 'setControlParent', controlId = 12, parentId = 10}"});
    EXPECT_EQ(Control(11).transform().GetSiblingIndex(), 0);
    Issue({"{type = 'bringControlToTop', controlId = 11}"});
    EXPECT_EQ(Control(11).transform().GetSiblingIndex(), 1);
    Issue({"{type = 'bringControlToPreviousIndex', controlId = 11}"});
    EXPECT_EQ(Control(11).transform().GetSiblingIndex(), 0);
}

}  // namespace
}  // namespace qor
