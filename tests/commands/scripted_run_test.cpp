/*
 * Runs small Lua games through QorScriptedGame and checks what passes between scripts and host
 * systems: comps, teardown hooks, physics events and animation completions. The fixture writes a
 * main.lua into a temporary folder, starts the game on it and advances it one frame at a time;
 * scripts act on chosen frame indices and keep results in the Vexa table, which the tests read
 * back as strings. Host systems log to gRun, so a test can compare the order of work on both
 * sides. The first tests use the fixture's recording systems, while the physics and animation
 * tests swap in a fresh system table before starting the game.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../runtime/loop/run_services.h"
#include "commands/qor_lua_comp_converters.h"
#include "commands/qor_lua_comp_mirroring.h"
#include "commands/qor_script_commands.h"
#include "data/objects/qor_animation_player_object.h"
#include "data/objects/qor_unity_pool_manager.h"
#include "ecs/ecs.h"
#include "ecs/qor_build_define_collection.h"
#include "foundation/asset_interfaces/asset_library.h"
#include "physics/qor_physics_comps.h"
#include "physics/qor_physics_systems.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/animation.h"
#include "platform/engine/core/scene.h"
#include "presentation/systems/qor_animation_player_util.h"
#include "presentation/systems/qor_presentation_systems.h"
#include "runtime/loop/qor_frame_info.h"
#include "runtime/loop/qor_lua_frame_info_converter.h"
#include "runtime/loop/qor_settings.h"
#include "runtime/script/qor_command.h"
#include "runtime/script/qor_scripted_game.h"
#include "script/qor_lua_comp_converter_library.h"
#include "script/qor_lua_entity_db.h"
#include "testsupport/temp_dir.h"

namespace qor {
namespace {

// Shared by the systems below and the tests. It outlives a single test, so SetUp clears it, and a
// test clears it again when it wants to judge later steps alone.
std::vector<std::string> gRun;

// Together with the collider counterpart this shows that comps are initialised before MoveSystem
// sees them, and in which order.
struct RunTransformInit : QorCompInitializeSystem<QorTransformComp> {
    void Initialize(QorEntity, QorTransformComp&) override { gRun.push_back("init transform"); }
};
struct RunColliderInit : QorCompInitializeSystem<QorColliderComp> {
    void Initialize(QorEntity, QorColliderComp&) override { gRun.push_back("init collider"); }
};
// Moves every transform one unit along x per step, noting what it found.
struct MoveSystem : QorUpdateSystem {
    // The position is logged before it is changed, so an entry shows what the step started with: a
    // transform at x = 1 logs "move from 1" and ends the step at 2. The cast drops any fraction.
    void Update(QorFrameInfo*) override {
        auto& store = QorCompCollection<QorTransformComp>::instance();
        for (const int i : store) {
            FVector3& p = store.Item(i).comp.position;
            gRun.push_back("move from " + std::to_string(static_cast<int>(p.x.AsDouble())));
            p.x = p.x + fix(1);
        }
    }
};

// Member order matters here. Each Scope is declared after the object it points to, so it is
// destroyed first, and game comes last, so it goes before the services, converters and folders it
// was started with.
class ScriptedRunTest : public ::testing::Test {
protected:
    test::RunServices services_;
    void SetUp() override {
        gRun.clear();
        // Opening an output file does not create its folders, so the one main.lua is written to
        // has to exist before Start.
        std::filesystem::create_directories(dir.path() / "LuaScripts" / "qor");
        std::filesystem::create_directories(dir.path() / "LuaScripts" / "Vexa");
        // The runs use the sample's own qor.lua, so the qor table the scripts call, with
        // addCommand, on and hybridComps, is the real one and not a stub.
        std::filesystem::copy_file(std::filesystem::path(QOR_SOURCE_DIR) / "samples/LuaScripts/qor/qor.lua",
                                   dir.path() / "LuaScripts/qor/qor.lua");
        library.Add("g-defines", QorBuildDefineCollection::Name,
                    engine::Handle<QorBuildDefineCollection>::Make(QorBuildDefineCollection::Name));
        // The expected logs depend on this set: transform and collider initialisation, then the
        // move. Tests that need other systems replace the table's contents.
        systems.Add<RunTransformInit>().Add<RunColliderInit>().Add<MoveSystem>();
    }
    // A test may have disposed and reset the game itself, hence the null check. Otherwise the game
    // is disposed here, while the fixture's members are still alive.
    void TearDown() override {
        if (game) game->Dispose();
        game.reset();
    }
    // The ASSERT leaves only this helper, not the calling test; a failed start is recorded, but
    // the test body goes on.
    void Start(const std::string& main) {
        // The stream is a temporary, destroyed at the end of this statement, so the file is
        // flushed and closed before Initialize reads it.
        std::ofstream(dir.path() / "LuaScripts/Vexa/main.lua") << main;
        game = std::make_unique<QorScriptedGame>("Vexa", &converter);
        game->Initialize();
        ASSERT_TRUE(game->IsInitialized());
    }
    // Plays one frame in the fixed order update, late update, render, post update. The index is
    // raised before use, so the first step is frame 1, which is what the scripts compare
    // frame.index with.
    void Step() {
        QorFrameInfo frame;
        frame.index = ++index;
        frame.deltaTime = QorSettings::frameInterval;
        game->Update(&frame, &previous);
        game->LateUpdate(&frame);
        game->Render();
        game->PostUpdate(&frame);
    }
    // Evaluates an expression in the game's own Lua state, so it sees the scripts' globals.
    // Wrapping it in tostring makes numbers, booleans and nil comparable as text; a float shows
    // its fraction, as in "2.0".
    std::string Eval(const std::string& expr) {
        lua_State* L = game->scriptThread().lua();
        const int top = QorLuaLib::lua_gettop(L);
        QorLuaLib::luaL_dostring(L, ("return tostring(" + expr + ")").c_str());
        std::string s = QorLuaLib::lua_tostring(L, -1).value_or("<none>");
        // The result is copied into s first, then the stack returns to its earlier height, so
        // repeated calls leave nothing behind for the game's later steps.
        QorLuaLib::lua_settop(L, top);
        return s;
    }

    engine::LogCapture log;
    test::TempDir dir;
    // Reads dir during construction, so it must stay declared after it.
    QorLuaScriptFolderSource source{dir.path()};
    QorMemoryAssetLibrary library;
    QorService<IQorAssetLibrary>::Scope libraryInstalled{&library};
    QorService<IQorLuaCollectionSource>::Scope sourceInstalled{&source};
    // The Scope below holds this object's address. Assigning a new table to it therefore changes
    // what the game finds without installing anything again.
    QorSystemTable systems;
    QorService<QorSystemTable>::Scope systemsInstalled{&systems};
    // The catalogue's converters and commands.
    std::unique_ptr<QorLuaCompConverterTable> converters = QorMakeLuaCompConverters();
    std::unique_ptr<QorScriptCommandList> commands = QorMakeScriptCommands();
    QorService<QorLuaCompConverterTable>::Scope convertersInstalled{converters.get()};
    QorService<IQorScriptCommandCatalogue>::Scope commandsInstalled{commands.get()};
    QorLuaFrameInfoConverter converter;
    QorFrameInfo previous;
    std::int32_t index = 0;
    std::unique_ptr<QorScriptedGame> game;
};

// One scripted run: addComp from Lua makes the host entity (initialise systems run
// before the systems' step), host changes reach Lua one step later, and a changed
// comp lands before the systems of its step.
TEST_F(ScriptedRunTest, ScriptsAndSystemsShareComponents) {
    // The helper links both ways, comp to entity and entity to comp by prototype. Each update
    // empties hybridComps first, so that list names just the comps changed in this frame. Frame 1
    // creates the ship at x = 1; frame 3 notes the x it received and then overwrites it with 100.
    Start(R"lua(
        local function comp(e, typeName, values)
            local proto = qlua.getCompType(typeName)
            local c = qlua.newComp(proto)
            for k, v in pairs(values or {}) do c[k] = v end
            c.entity = e
            e.__comps[proto] = c
            return c
        end
        qor.game = { update = function(frame)
            local changed = qor.hybridComps
            for k in pairs(changed) do changed[k] = nil end
            if frame.index == 1 then
                Vexa.e = {id = 5, name = "ship", __comps = {}}
                Vexa.t = comp(Vexa.e, "QorTransformComp", {position = qlua.vector3(1, 0, 0)})
                qor.addCommand({type = "addComp", entity = Vexa.e, comp = Vexa.t})
                qor.addCommand({type = "addComp", entity = Vexa.e, comp = comp(Vexa.e, "QorColliderComp")})
            elseif frame.index == 3 then
                Vexa.seen = Vexa.t.position.x
                Vexa.t.position = qlua.vector3(100, 0, 0)
                changed[#changed + 1] = Vexa.t
            end
        end }
    )lua");
    Step();
    // Both initialisations precede the move within the same step, and the move already finds the
    // script's x = 1, leaving 2.
    EXPECT_EQ(gRun, (std::vector<std::string>{"init transform", "init collider", "move from 1"}));
    QorEntity host;
    ASSERT_TRUE(QorLuaEntityDatabase::TryGetEntity(5, host));
    EXPECT_EQ(host.name(), "ship");
    EXPECT_TRUE(host.HasComp<QorColliderComp>());
    gRun.clear();
    Step();
    // Step 2 hands Lua the 2 left by step 1 and only then moves the host's value on to 3, so Lua
    // is one step behind.
    EXPECT_EQ(Eval("Vexa.t.position.x"), "2.0") << "the value at the end of the first step";
    Step();
    // The script saw 3, the result of step 2, before writing 100. The host then moves from 100 and
    // not from 3, so the script's write won in that same step.
    EXPECT_EQ(Eval("Vexa.seen"), "3.0");
    EXPECT_EQ(gRun, (std::vector<std::string>{"move from 2", "move from 100"}));
    for (const auto& e : log.Entries()) {
        EXPECT_EQ(e.message.find("Entity"), std::string::npos) << e.message;
        EXPECT_EQ(e.message.find("addComp"), std::string::npos) << e.message;
    }
}

// Catches a teardown that leaves a script's hook installed: the hook would run in
// stop and in each of the 34 comp type unregistrations and fail them all.
TEST_F(ScriptedRunTest, TeardownClearsScriptHooks) {
    struct Case {
        const char* what;
        const char* main;
    };
    // The two cases need clearing at different moments. A hook from main.lua is already active
    // when stop is called and would raise an error there; one set inside stop appears only after
    // that point and would hit the work that follows. The "c" mask makes the hook fire on function
    // calls.
    const Case cases[] = {
        {"installed by main.lua",
         R"lua(qor.game = { stop = function() print("stopped") end }
               debug.sethook(function() error("hooked") end, "c"))lua"},
        {"installed by stop",
         R"lua(qor.game = { stop = function() print("stopped") debug.sethook(function() error("hooked") end, "c") end })lua"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(dir.path() / "LuaScripts/Vexa/main.lua") << c.main;
        game = std::make_unique<QorScriptedGame>("Vexa", &converter);
        game->Initialize();
        // Drops start-up messages, so the counts below cover Dispose alone.
        log.Clear();
        game->Dispose();
        std::size_t stopped = 0;
        // Counts messages that begin with "stopped". Exactly one proves that stop ran to its print
        // and was not called twice.
        for (const auto& e : log.Entries()) stopped += e.message.rfind("stopped", 0) == 0 ? 1u : 0u;
        EXPECT_EQ(stopped, 1u);
        EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0u);
        // The next pass builds its new game before the assignment would release the old one, so
        // without this reset two games would exist at once.
        game.reset();
    }
}

// Catches the memory clean-up clearing the converters before the copy-back,
// which would lose the comp changes the scripts made in its step.
TEST_F(ScriptedRunTest, MemoryCleanupKeepsTheStepsChanges) {
    // Frame 2 changes the position and asks for the clean-up in the same update, so both are
    // pending together. Frame 3 reads the position back to show that syncing still works
    // afterwards.
    Start(R"lua(
        qor.game = { update = function(frame)
            local changed = qor.hybridComps
            for k in pairs(changed) do changed[k] = nil end
            if frame.index == 1 then
                local proto = qlua.getCompType("QorTransformComp")
                Vexa.e = {id = 8, name = "crate", __comps = {}}
                Vexa.t = qlua.newComp(proto)
                Vexa.t.position = qlua.vector3(1, 0, 0)
                Vexa.t.entity = Vexa.e
                Vexa.e.__comps[proto] = Vexa.t
                qor.addCommand({type = "addComp", entity = Vexa.e, comp = Vexa.t})
            elseif frame.index == 2 then
                Vexa.t.position = qlua.vector3(100, 0, 0)
                changed[#changed + 1] = Vexa.t
                qor.addCommand({type = "cleanupAllMemory"})
            elseif frame.index == 3 then
                Vexa.seen = Vexa.t.position.x
            end
        end }
    )lua");
    Step();
    // Removes the first step's initialisation and "move from 1", leaving only the clean-up step to
    // compare.
    gRun.clear();
    Step();
    EXPECT_EQ(gRun, (std::vector<std::string>{"move from 100"})) << "the script's change reached the host";
    Step();
    EXPECT_EQ(Eval("Vexa.seen"), "101.0") << "the host's move of it is pushed next";
    for (const auto& e : log.Entries()) {
        EXPECT_EQ(e.message.find("cleanupAllMemory"), std::string::npos) << e.message;
        EXPECT_EQ(e.message.find("Entity"), std::string::npos) << e.message;
    }
}

}  // namespace
}  // namespace qor

namespace qor {
namespace {

// Catches physics events that never reach a script handler, reach it with the
// wrong entity tables, or reach it in the wrong number.
TEST_F(ScriptedRunTest, PhysicsEventsReachALuaHandler) {
    engine::MemoryResources resources;
    auto settings = std::make_shared<QorPhysicsSettings>();
    // A mask of -1 has every bit set, so no layer pair is filtered out and the outcome depends on
    // the bodies alone.
    for (auto& row : settings->layerSettings.collisionMatrix.collisionMasks) row.value = -1;
    resources.Add(QorPhysicsSettings::assetName, engine::Handle<engine::Object>(settings));
    engine::Resources* previousResources = engine::Resources::SetCurrent(&resources);
    // Drops the fixture's MoveSystem, which would otherwise shift each transform by one per step
    // and disturb the contacts.
    systems = QorSystemTable();
    AddPhysicsSystems(systems);
    // Two separate pairs are set up. The sensor and the wall are given no position, so they start
    // in the same place and overlap; the mover starts at x = -3 and heads for the target at x = 0,
    // both at y = 10, away from the first pair. The handlers store "entity>otherEntity" per event
    // kind, in order of arrival.
    Start(R"lua(
        local function comp(e, typeName, values)
            local proto = qlua.getCompType(typeName)
            local c = qlua.newComp(proto)
            for k, v in pairs(values or {}) do c[k] = v end
            c.entity = e
            e.__comps[proto] = c
            return c
        end
        local function add(e, typeName, values)
            local c = comp(e, typeName, values)
            qor.addCommand({type = "addComp", entity = e, comp = c})
            return c
        end
        Vexa.seen = {}
        for _, kind in ipairs({"QorBeginOverlapEvent", "QorEndOverlapEvent", "QorOnHitEvent"}) do
            Vexa.seen[kind] = {}
            qor.on(_G[kind], function(e)
                local list = Vexa.seen[kind]
                list[#list + 1] = e.entity.name .. ">" .. e.otherEntity.name
            end)
        end
        qor.game = { update = function(frame)
            local changed = qor.hybridComps
            for k in pairs(changed) do changed[k] = nil end
            if frame.index == 1 then
                local sensor = {id = 5, name = "sensor", __comps = {}}
                local wall = {id = 6, name = "wall", __comps = {}}
                local mover = {id = 7, name = "mover", __comps = {}}
                local target = {id = 8, name = "target", __comps = {}}
                Vexa.sensorAt = add(sensor, "QorTransformComp")
                add(wall, "QorTransformComp")
                add(mover, "QorTransformComp", {position = qlua.vector3(-3, 10, 0)})
                add(target, "QorTransformComp", {position = qlua.vector3(0, 10, 0)})
                add(sensor, "QorColliderComp", {isTrigger = true})
                add(sensor, "QorRigidbodyComp", {gravityScale = 0})
                add(wall, "QorColliderComp")
                add(mover, "QorColliderComp")
                add(mover, "QorRigidbodyComp", {gravityScale = 0, velocity = qlua.vector3(60, 0, 0)})
                add(target, "QorColliderComp")
            elseif frame.index == 4 then
                -- The sensor leaves the wall: one end from each side.
                Vexa.sensorAt.position = qlua.vector3(50, 0, 0)
                changed[#changed + 1] = Vexa.sensorAt
            end
        end }
    )lua");
    // The sensor leaves in step 4, so three more steps remain for the end events to arrive and for
    // any surplus event to show up.
    for (int step = 0; step < 7; ++step) Step();
    // One contact gives two events, one from each side. The exact string also fails on a repeat in
    // a later step.
    EXPECT_EQ(Eval("table.concat(Vexa.seen.QorBeginOverlapEvent, ',')"), "sensor>wall,wall>sensor");
    EXPECT_EQ(Eval("table.concat(Vexa.seen.QorEndOverlapEvent, ',')"), "sensor>wall,wall>sensor");
    // A trigger's first contact is a hit too; the mover stops at the target and hits once.
    EXPECT_EQ(Eval("table.concat(Vexa.seen.QorOnHitEvent, ',')"), "sensor>wall,wall>sensor,mover>target,target>mover");
    // The game goes first, while the settings are still reachable. The resources object is local
    // to this test, so the former one must be current again before it is destroyed.
    game->Dispose();
    game.reset();
    engine::Resources::SetCurrent(previousResources);
}

}  // namespace
}  // namespace qor

namespace qor {
namespace {

// A one-clip player template: "open", `length` seconds, played once.
engine::Handle<engine::GameObject> ClipPlayerTemplate(engine::Scene& scene, float length) {
    engine::Handle<engine::GameObject> go = scene.CreateObject("door player");
    // The object stays inactive until its clip and components are in place.
    go->SetActive(false);
    auto clip = engine::Handle<engine::AnimationClip>::Make("open");
    clip->length = length;
    clip->wrapMode = engine::WrapMode::Once;
    auto animation = go->AddComponent<engine::Animation>();
    // The name given here is the one Play asks for later and the one the script expects back in
    // e.name.
    animation->AddClip(clip, "open");
    animation->clip = clip;
    go->AddComponent<QorAnimationPlayerObject>();
    go->SetActive(true);
    return go;
}

// Catches a completion that never reaches the script's handler, or reaches it
// without the script entity, the flag, the clip name or the callback handed to the
// play; and asset commands issued by a script that fail or touch the scene.
TEST_F(ScriptedRunTest, AnimationCompletionReachesALuaHandler) {
    // These objects are locals and are gone before TearDown runs, which is why the test disposes
    // of the game itself at the end.
    engine::Scene scene{"Game"};
    QorUnityPoolManagerFactory pools;
    QorService<IQorUnityPoolManagerFactory>::Scope poolsInstalled{&pools};
    QorAnimationPlayerUtil util;
    QorService<IQorAnimationPlayerEvents>::Scope eventsInstalled{&util};
    systems = QorSystemTable();
    AddPresentationSystems(systems);
    const engine::Handle<engine::GameObject> prefab = ClipPlayerTemplate(scene, 0.05f);
    // The handler joins entity name, success flag, clip name and whether the callback is the very
    // function stored in Vexa.callback; Lua compares functions by identity, so an equivalent copy
    // would give false. Frame 1 also issues the two asset commands.
    Start(R"lua(
        Vexa.seen = {}
        Vexa.callback = function() end
        qor.on(QorAnimationPlayCompleteEvent, function(e)
            Vexa.seen[#Vexa.seen + 1] = e.entity.name .. " " .. tostring(e.successful) .. " " .. e.name .. " " ..
                tostring(e.callback == Vexa.callback)
        end)
        qor.game = { update = function(frame)
            local changed = qor.hybridComps
            for k in pairs(changed) do changed[k] = nil end
            if frame.index == 1 then
                local door = {id = 5, name = "door", __comps = {}}
                local proto = qlua.getCompType("QorAnimationPlayerComp")
                local c = qlua.newComp(proto)
                c.timescale = 1
                c.entity = door
                door.__comps[proto] = c
                qor.addCommand({type = "addComp", entity = door, comp = c})
                qor.addCommand({type = "aaInstantiate", path = "Assets/Prefabs/Door.prefab"})
                qor.addCommand({type = "aaDestroy", path = "Assets/Prefabs/Door.prefab"})
            end
        end }
    )lua");
    // Counted after the template was created, so only what the first step adds or removes can
    // change it.
    const std::size_t objects = scene.objects().size();
    Step();
    EXPECT_EQ(scene.objects().size(), objects) << "the asset commands changed the scene";
    QorEntity door;
    ASSERT_TRUE(QorLuaEntityDatabase::TryGetEntity(5, door));
    QorAnimationPlayerRuntimeComp runtime = QorSystem::CreateComp<QorAnimationPlayerRuntimeComp>();
    runtime.prefab = prefab;
    door.AddComp<QorAnimationPlayerRuntimeComp>(runtime);
    // Looks at the comp stored on the entity, not the local runtime, which was given only a
    // prefab: adding it must have produced a player object for Play to use.
    ASSERT_TRUE(door.GetComp<QorAnimationPlayerRuntimeComp>().animationPlayerObject);

    // The play as the script's animation command makes it, with its callback's reference.
    lua_State* L = game->scriptThread().lua();
    QorLuaLib::luaL_dostring(L, "return Vexa.callback");
    // The chunk's return value is on top of the stack, and the reference lets host code carry the
    // Lua function through Play as an integer.
    const int callbackRef = QorLuaLib::CreateRef(L);
    QorAnimationPlayerUtil::Play(door, "open", callbackRef, 1.0f);
    for (int step = 0; step < 6; ++step) Step();
    // Reads as entity "door", successful, clip "open", same callback. A second completion would
    // add another entry after a comma and fail the comparison.
    EXPECT_EQ(Eval("table.concat(Vexa.seen, ',')"), "door true open true");
    for (const auto& e : log.Entries()) {
        // This run has no settings asset; nothing else may fail.
        if (e.severity == engine::LogSeverity::Error && e.message.find("'QorSettings'") == std::string::npos)
            ADD_FAILURE() << e.message;
    }
    game->Dispose();
    game.reset();
}

}  // namespace
}  // namespace qor
