#include "commands/qor_gui_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "command_tables.h"
#include "gui/controls/qor_gui_pane.h"
#include "gui/core/number_control.h"
#include "gui/core/qor_gui_button.h"
#include "gui/core/qor_gui_services.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/scene.h"
#include "runtime/loop/qor_game.h"
#include "script/lua_fixture.h"
#include "script/qor_lua_comp_converter_library.h"
#include "script/qor_scripted_unity_object_manager.h"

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
        for (const std::string& table : tables) commands.push_back(Create(table));
        for (QorScriptCommand<>* command : commands) command->Run(L);
    }
    // The command its creator makes of the table, not run; null when the type has no creator.
    QorScriptCommand<>* Create(const std::string& table, QorScriptedUnityObjectManager* objects = nullptr) {
        Push(table);
        QorScriptCommand<>* command = nullptr;
        try {
            command = test::ReadByType(L, QorGuiControlCommands(), objects);
        } catch (...) {
            Lua::lua_pop(L, 1);
            throw;
        }
        Lua::lua_pop(L, 1);
        return command;
    }
    template <class T>
    T& CreateAs(const std::string& table, QorScriptedUnityObjectManager* objects = nullptr) {
        auto* command = dynamic_cast<T*>(Create(table, objects));
        EXPECT_NE(command, nullptr) << table;
        return *command;
    }
    QorGuiControl& Control(int id) {
        QorGuiControl* control = manager->GetControlById(id);
        EXPECT_NE(control, nullptr) << id;
        return *control;
    }
    // Entries whose message holds the text.
    std::size_t Logged(const std::string& text) const {
        std::size_t n = 0;
        for (const auto& e : log.Entries()) n += e.message.find(text) != std::string::npos;
        return n;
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

// Catches a pooled command that keeps the changes of its last use: the second
// "setControlTransform" reuses the first one's object and names no size, so the
// size set in between stays.
TEST_F(GuiCommandsTest, APooledTransformCommandKeepsNoSizeFromItsLastUse) {
    Issue({"{type = 'createControl', prototypeId = p, controlId = 10, control = {}}"});
    auto& rect = *Control(10).gameObject().GetComponent<engine::RectTransform>();
    Issue(
        {"{type = 'setControlTransform', controlId = 10, position = {type = 0}, rotation = {type = 0}, "
         "scale = {type = 1, value = qlua.vector3(2, 2, 2)}, size = {dirty = true, value = qlua.vector2(5, 6)}}"});
    ASSERT_EQ(rect.sizeDelta(), (engine::Vector2{5, 6}));
    rect.SetSizeDelta({7, 7});
    Control(10).transform().SetLocalScale({3, 3, 3});
    Issue({"{type = 'setControlTransform', controlId = 10}"});
    EXPECT_EQ(rect.sizeDelta(), (engine::Vector2{7, 7}));
    EXPECT_EQ(Control(10).transform().localScale(), (engine::Vector3{3, 3, 3}));
}

// A run's GUI as the scripts drive it: tables and ids written from Lua, the
// exchange of the script phase, the commands, the main phase and engine frames.
class GuiLifetimeTest : public GuiCommandsTest {
protected:
    void SetUp() override {
        GuiCommandsTest::SetUp();
        auto number = templates.CreateObject("Number");
        number->SetActive(false);
        number->AddComponent<engine::RectTransform>();
        numberPrototype = manager->RegisterPrefab(*number->AddComponent<testing::NumberControl>());
        Lua::lua_pushinteger(L, numberPrototype);
        Lua::lua_setglobal(L, "n");
        Run("qor = qor or {}; qor.dirtyGuiControlIds = {}");
    }
    // The script phase's pop of the ids the scripts marked, then the main phase.
    void Pop() { manager->ThreadedPopGuiDataFromLua(L); }
    void MainPhase() { manager->Update(L); }
    // The end of the engine frame: destroyed objects go.
    void EndFrame() { scene.FrameUpdate(); }
    testing::NumberControl* Number(int id) {
        return dynamic_cast<testing::NumberControl*>(manager->GetControlById(id));
    }

    // Errors whose text holds `part`.
    std::size_t Errors(const std::string& part) const {
        std::size_t n = 0;
        for (const auto& e : log.Entries())
            n += e.severity == engine::LogSeverity::Error && e.message.find(part) != std::string::npos;
        return n;
    }

    int numberPrototype = -1;
};

// Catches a destroy that unregisters only the logical subtree while the engine
// destroys the whole object tree: a control placed under the destroyed one by
// "setControlParent" stayed registered, and "showControl" then read freed memory.
// A logical child outside the tree loses its link to the destroyed control.
TEST_F(GuiLifetimeTest, ADestroyedTreeTakesEveryControlInItOut) {
    Issue({"{type = 'createControl', prototypeId = p, controlId = 10, control = {}}",
           "{type = 'createControl', prototypeId = p, controlId = 20, control = {}}",
           "{type = 'createControl', prototypeId = p, controlId = 31, control = {}}",
           "{type = 'createControl', prototypeId = p, controlId = 40, control = {}}",
           "{type = 'setControlParent', controlId = 10, parentId = 20}",
           "{type = 'addControl', controlId = 10, addedControlId = 31}",
           "{type = 'setControlParent', controlId = 31, parentId = 40}"});
    MainPhase();
    ASSERT_EQ(manager->registeredControlCount(), 4u);
    Issue({"{type = 'destroyControl', controlId = 20}"});
    EndFrame();
    EXPECT_EQ(manager->GetControlById(10), nullptr);
    EXPECT_EQ(manager->GetControlById(20), nullptr);
    const std::size_t before = log.Count(engine::LogSeverity::Info, "Show Control is null: controlId is 10");
    Issue({"{type = 'showControl', controlId = 10, immediately = true}",
           "{type = 'setControlParent', controlId = 10, parentId = 40}"});
    EXPECT_EQ(log.Count(engine::LogSeverity::Info, "Show Control is null: controlId is 10"), before + 1);
    ASSERT_NE(manager->GetControlById(31), nullptr) << "its object lives on under 40";
    EXPECT_EQ(Control(31).parent(), nullptr);
    EXPECT_EQ(manager->registeredControlCount(), 2u);
    Issue({"{type = 'hideControl', controlId = 31, immediately = true}", "{type = 'destroyControl', controlId = 40}"});
    EndFrame();
    EXPECT_EQ(manager->registeredControlCount(), 0u);
}

// Catches records kept by id past their control: the scripts mark 10 dirty,
// destroy it and create a new 10 in one step, and the new control was given the
// old one's record (freed with it), whatever class the new one is.
TEST_F(GuiLifetimeTest, ARecordReachesOnlyTheControlThatPoppedIt) {
    for (const char* second : {"n", "p"}) {
        SCOPED_TRACE(second);
        Run("old = {controls = {}, value = 5}; new = {controls = {}, value = 7}");
        Issue({"{type = 'createControl', prototypeId = n, controlId = 10, control = old}"});
        MainPhase();
        Run("qor.dirtyGuiControlIds[10] = true");
        Pop();
        Issue({"{type = 'destroyControl', controlId = 10}",
               std::string("{type = 'createControl', prototypeId = ") + second + ", controlId = 10, control = new}"});
        EndFrame();
        MainPhase();
        if (testing::NumberControl* made = Number(10)) {
            EXPECT_EQ(made->applies, 0);
        }
        ASSERT_NE(manager->GetControlById(10), nullptr);
        // The new control's own marks still reach it.
        Run("qor.dirtyGuiControlIds[10] = true");
        Pop();
        MainPhase();
        if (testing::NumberControl* made = Number(10)) {
            EXPECT_EQ(made->applies, 1);
            EXPECT_EQ(made->applied, 7);
        }
        Issue({"{type = 'destroyControl', controlId = 10}"});
        EndFrame();
    }
}

// Catches cycles taken from script data: a control table whose "controls" holds
// itself, or two that hold each other, recursed until the stack overflowed; and
// "addControl" 10 10 or 10 <-> 11 made a tree that holds itself, whose walks up
// never end. Each is refused with an error naming the ids; the rest goes on.
TEST_F(GuiLifetimeTest, CyclesFromScriptsAreRefused) {
    Run("self = {controlId = 10}; self.controls = {me = self}; "
        "a = {controlId = 11}; b = {controlId = 12}; a.controls = {b = b}; b.controls = {a = a}");
    Issue({"{type = 'createControl', prototypeId = p, controlId = 10, control = self}",
           "{type = 'createControl', prototypeId = p, controlId = 11, control = a}",
           "{type = 'createControl', prototypeId = p, controlId = 12, control = b}"});
    MainPhase();
    EXPECT_EQ(Errors("Control(10) lists control(10) in its \"controls\", which already holds it"), 1u);
    EXPECT_GE(Errors("lists control(11) in its \"controls\""), 1u);
    EXPECT_TRUE(Control(10).isUpdating());
    EXPECT_TRUE(Control(12).isUpdating());

    Issue({"{type = 'addControl', controlId = 10, addedControlId = 10}",
           "{type = 'addControl', controlId = 10, addedControlId = 11}",
           "{type = 'addControl', controlId = 11, addedControlId = 12}",
           "{type = 'addControl', controlId = 12, addedControlId = 10}",
           "{type = 'addControl', controlId = 11, addedControlId = 10}"});
    EXPECT_EQ(Errors("Add control(10) to control(10) refused"), 1u);
    EXPECT_EQ(Errors("Add control(10) to control(12) refused"), 1u);
    EXPECT_EQ(Errors("Add control(10) to control(11) refused"), 1u);
    EXPECT_EQ(Control(10).parent(), nullptr);
    EXPECT_EQ(Control(12).parent(), &Control(11));
    // Walks over the tree end: the highlight goes up the parents, the destroy down the children.
    Issue({"{type = 'createControl', prototypeId = p, controlId = 13, control = {}}",
           "{type = 'createControl', prototypeId = p, controlId = 14, control = {}}"});
    manager->SetControlHighlight(12, 13, {}, 14, false, false, -1);
    EXPECT_TRUE(manager->IsHighlighted(12));
    Issue({"{type = 'hideControl', controlId = 10, immediately = true}", "{type = 'destroyControl', controlId = 10}"});
    EndFrame();
    EXPECT_EQ(manager->GetControlById(12), nullptr);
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

using AnimatorParameter = QorScriptCommand_SetAnimatorParameter;
using ParameterType = AnimatorParameter::GuiAnimatorParamteterType;

// Catches a value read for a kind that takes none, the key not stored as the
// name, and a table as value converted instead of reported.
TEST_F(GuiCommandsTest, AnimatorParameterReadsTheValueOfItsKindOnly) {
    auto& trigger = CreateAs<AnimatorParameter>(
        "{type = 'setAnimatorParameter', controlId = 3, parameterType = 3, key = 'Go', value = 'x'}");
    EXPECT_EQ(trigger.data.parameterType, ParameterType::Trigger);
    EXPECT_EQ(trigger.data.name, "Go");
    EXPECT_EQ(Mismatches("string", "number"), 0u) << "a trigger reads no value";
    auto& number = CreateAs<AnimatorParameter>(
        "{type = 'setAnimatorParameter', controlId = 3, parameterType = 0, key = 'Speed', value = 1.5}");
    EXPECT_EQ(number.data.floatValue, fix(1.5f));
    EXPECT_EQ(number.data.intValue, 0);
    const std::size_t before = Mismatches("table", "number");
    auto& wrong = CreateAs<AnimatorParameter>(
        "{type = 'setAnimatorParameter', controlId = 3, parameterType = 1, key = 'N', value = {}}");
    EXPECT_EQ(wrong.data.intValue, 0);
    EXPECT_EQ(Mismatches("table", "number"), before + 1);
    // Neither a kind 7 nor a float for a missing control does anything when run.
    Issue({"{type = 'setAnimatorParameter', controlId = 3, parameterType = 7, key = 'N'}",
           "{type = 'setAnimatorParameter', controlId = 99, parameterType = 0, key = 'N', value = 2}"});
}

// Catches the rate thresholds moved and 60 in place of the driver's 61.
TEST_F(GuiCommandsTest, FrameRatePresetIsThirtyOrSixtyOne) {
    const struct { int rate, target; } cases[] = {{30, 30}, {31, 61}, {120, 61}, {0, 30}, {-5, 30}, {61, 61}};
    for (const auto& c : cases) EXPECT_EQ(QorScriptCommand_SetFrameRatePreset::TargetFrameRateOf(c.rate), c.target);
}

// Catches an event type other than 0 making a command, a missing control
// executed on, and the release not reaching the control's own handlers.
TEST_F(GuiCommandsTest, ExecuteUIEventSendsAReleaseToTheControl) {
    EXPECT_THROW(
        {
            try {
                Create("{type = 'executeUIEvent', controlId = 10, eventType = 1}");
            } catch (const std::exception& e) {
                EXPECT_STREQ(e.what(), "Invalid event type.");
                throw;
            }
        },
        std::exception);
    Issue({"{type = 'executeUIEvent', controlId = 42, eventType = 0}"});
    EXPECT_EQ(Logged("executeUIEvent: Control(42) is null"), 1u);

    auto object = scene.CreateObject("button");
    object->AddComponent<engine::RectTransform>();
    auto button = object->AddComponent<QorGuiButton>();
    button->SetManager(manager);
    int id = 20;
    button->Initialize(id);
    Issue({"{type = 'executeUIEvent', controlId = 20, eventType = 0}"});
    button->GetCsharpData();
    Run("qor = {guiControlEvents = {}}");
    manager->ThreadedPushGuiEventsToLua(L);
    EXPECT_EQ(Eval("qor.guiControlEvents[20][1].type"), "PointerUp");
}

// Catches a tip list kept from the last use, a non-table walked, and strings
// among the ids read as something other than a reported 0.
TEST_F(GuiCommandsTest, HighlightTipIdsAreANewListEachReading) {
    auto& empty = CreateAs<QorScriptCommand_SetControlHighlight>(
        "{type = 'setControlHighlight', controlId = 1, highlightParentControlId = 2, highlightTipControlIds = {}, "
        "highlightContainerControlId = 3, createTips = true, unmask = false, unmaskParentControlId = 0}");
    EXPECT_TRUE(empty.highlightTipControlIds.empty());
    EXPECT_EQ(empty.highlightContainerControlId, 3);
    const std::size_t strings = Mismatches("string", "number");
    auto& mixed = CreateAs<QorScriptCommand_SetControlHighlight>(
        "{type = 'setControlHighlight', controlId = 1, highlightTipControlIds = {4, 'x', 6}}");
    EXPECT_EQ(mixed.highlightTipControlIds, (std::vector<int>{4, 0, 6}));
    EXPECT_EQ(Mismatches("string", "number"), strings + 1);
    const std::size_t tables = Mismatches("number", "table");
    auto& flat = CreateAs<QorScriptCommand_SetControlHighlight>(
        "{type = 'setControlHighlight', controlId = 1, highlightTipControlIds = 5, highlightContainerControlId = 8}");
    EXPECT_TRUE(flat.highlightTipControlIds.empty());
    EXPECT_EQ(flat.highlightContainerControlId, 8) << "the reading goes on after the mismatch";
    EXPECT_EQ(Mismatches("number", "table"), tables + 1);
}

// Catches the material commands reading with the type comparison, and their
// missing-control message.
TEST_F(GuiCommandsTest, MaterialCommandsReadPlainAndReportMissingControls) {
    const std::size_t before = log.Entries().size();
    auto& number = CreateAs<QorScriptCommand_SetGraphicMaterialNumber>(
        "{type = 'setGraphicMaterialNumber', controlId = 99, name = '_Fade'}");
    EXPECT_EQ(number.name, "_Fade");
    EXPECT_EQ(number.value, fix(0));
    EXPECT_EQ(log.Entries().size(), before) << "absent plain values log nothing";
    number.Run(L);
    EXPECT_EQ(Logged("Control #99 cannot be found"), 1u);
}

// Catches a motion started without its data or with settings of another kind,
// and a pooled command that keeps its sprite.
TEST_F(GuiCommandsTest, ImageMotionNeedsItsDataAndKeepsNoSprite) {
    QorScriptedUnityObjectManager objects;
    auto flight = templates.CreateObject("fly");
    auto settings = flight->AddComponent<QorGuiImageMotionSettings>();
    settings->motionTime = fix(1);
    auto sprite = engine::Handle<engine::Sprite>::Make("coin");
    Lua::qor_lua_pushunityobject(L, objects.AddObject(settings, ""), 0);
    Lua::lua_setglobal(L, "settings");
    Lua::qor_lua_pushunityobject(L, objects.AddObject(sprite, ""), 0);
    Lua::lua_setglobal(L, "sprite");
    Lua::qor_lua_pushunityobject(L, objects.AddObject(flight, ""), 0);
    Lua::lua_setglobal(L, "flight");

    auto& none = CreateAs<QorScriptCommand_PlayImageMotion>("{type = 'playImageMotion'}", &objects);
    EXPECT_FALSE(none.valid);
    EXPECT_EQ(Mismatches("nil", "table"), 1u);
    auto& wrongKind = CreateAs<QorScriptCommand_PlayImageMotion>(
        "{type = 'playImageMotion', motionData = {srcControlId = 1, dstControlId = 2, sprite = 'coin', "
        "imageMotionSettings = sprite}}",
        &objects);
    EXPECT_FALSE(wrongKind.valid);
    EXPECT_EQ(Logged("Type mismatch: 'Sprite' -> 'QorGuiImageMotionSettings'"), 1u);
    auto& good = CreateAs<QorScriptCommand_PlayImageMotion>(
        "{type = 'playImageMotion', motionData = {srcControlId = 1, dstControlId = 2, sprite = sprite, "
        "imageMotionSettings = settings, spawnCount = 3, spawnInterval = 0.1}}",
        &objects);
    ASSERT_TRUE(good.valid);
    EXPECT_EQ(good.motionData.motionTime, fix(1));
    EXPECT_EQ(good.motionData.spawnCount, 3);
    EXPECT_EQ(good.motionData.sprite, sprite);
    good.Run(L);
    EXPECT_EQ(good.motionData.sprite, nullptr) << "back in its pool without the sprite";

    // The loaded template object that carries the settings stands for them.
    const auto withFlight = [&] {
        return CreateAs<QorScriptCommand_PlayImageMotion>(
                   "{type = 'playImageMotion', motionData = {srcControlId = 1, dstControlId = 2, sprite = sprite, "
                   "imageMotionSettings = flight}}",
                   &objects)
            .valid;
    };
    EXPECT_TRUE(withFlight());
    flight->RemoveComponent<QorGuiImageMotionSettings>();
    EXPECT_FALSE(withFlight());
    EXPECT_EQ(Logged("Type mismatch: 'GameObject' -> 'QorGuiImageMotionSettings'"), 1u);
}

// Catches the converters cleared while the step's script changes wait to be
// copied back.
TEST_F(GuiCommandsTest, CleanupAllMemoryClearsConvertersAfterTheCopyBack) {
    QorLuaCompConverterTable converters;
    QorService<QorLuaCompConverterTable>::Scope installedConverters{&converters};
    Issue({"{type = 'cleanupMemory'}"});
    EXPECT_FALSE(QorLuaCompConverterLibrary::clearAfterCopyBack());
    Issue({"{type = 'cleanupAllMemory'}"});
    EXPECT_TRUE(QorLuaCompConverterLibrary::clearAfterCopyBack());
    QorLuaCompConverterLibrary::CopyCompsFromScriptThread(L);
    EXPECT_FALSE(QorLuaCompConverterLibrary::clearAfterCopyBack());
}

}  // namespace
}  // namespace qor
