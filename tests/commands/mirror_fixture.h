#pragma once
// A Lua state with the converters registered, a world and a system manager, and Lua
// helpers that build entity and comp tables the way the framework's Lua module does:
//   e = entity(id, name); c = comp(e, "QorTransformComp", {position = ...}); changed(c)
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../script/lua_fixture.h"
#include "commands/qor_lua_comp_converters.h"
#include "commands/qor_lua_comp_mirroring.h"
#include "commands/qor_script_commands.h"
#include "ecs/ecs.h"
#include "foundation/log/qor_logger.h"
#include "platform/engine/base/engine_log.h"
#include "runtime/script/qor_command_queue.h"
#include "script/qor_lua_comp_converter_library.h"
#include "script/qor_lua_entity_db.h"

namespace qor::testing {

inline std::vector<std::string>& InitLog() {
    static std::vector<std::string> log;
    return log;
}

struct TransformInit : QorCompInitializeSystem<QorTransformComp> {
    void Initialize(QorEntity e, QorTransformComp&) override {
        InitLog().push_back("transform " + std::to_string(e.id));
    }
};
struct ColliderInit : QorCompInitializeSystem<QorColliderComp> {
    void Initialize(QorEntity e, QorColliderComp&) override { InitLog().push_back("collider " + std::to_string(e.id)); }
};

// Collects the errors the framework logger reports.
struct ErrorTrap {
    std::vector<std::string> errors;
};

class MirrorTest : public LuaTest {
protected:
    void SetUp() override {
        LuaTest::SetUp();
        InitLog().clear();
        systems.Add<TransformInit>().Add<ColliderInit>();
        manager = std::make_unique<QorSystemManager>();
        world = std::make_unique<QorWorld>();
        world->Initialize();
        manager->Initialize();
        QorLuaCompConverterLibrary::ThreadedRegister(L);
        Run(R"(
            hybrid = {}
            function entity(id, name) return {id = id, name = name, __comps = {}} end
            function comp(e, typeName, values)
                local proto = qlua.getCompType(typeName)
                local c = qlua.newComp(proto)
                for k, v in pairs(values or {}) do c[k] = v end
                c.entity = e
                e.__comps[proto] = c
                return c
            end
            function changed(c) hybrid[#hybrid + 1] = c end
            function refs()
                local n = 0
                for k, v in pairs(debug.getregistry()) do
                    if math.type(k) == "integer" and k > 2 and type(v) ~= "number" then n = n + 1 end
                end
                return n
            end
        )");
        top = QorLuaLib::lua_gettop(L);
    }
    void TearDown() override {
        QorLuaCompConverterLibrary::Clear(L);
        QorLuaCompConverterLibrary::ThreadedUnregister(L);
        if (world && QorWorld::instance() == world.get()) world->Dispose();
        world.reset();
        manager.reset();
        LuaTest::TearDown();
    }

    // The pop of the script phase: walks `hybrid`, then empties it as the Lua module does.
    void Pop() {
        QorLuaLib::lua_getglobal(L, "hybrid");
        QorLuaCompConverterLibrary::ThreadedPopComps(L, objects);
        QorLuaLib::lua_pop(L, 1);
        Run("hybrid = {}");
    }
    // The rest of one step: copy-back, then the snapshot for the next push.
    void CopyBack() { QorLuaCompConverterLibrary::CopyCompsFromScriptThread(L); }
    void Snapshot() { QorLuaCompConverterLibrary::CopyCompsToScriptThread(); }
    void PushAll() { QorLuaCompConverterLibrary::ThreadedPushComps(L, objects); }
    int Refs() { return std::stoi(Eval("refs()")); }

    QorEntity HostOf(int luaId) {
        QorEntity e;
        EXPECT_TRUE(QorLuaEntityDatabase::TryGetEntity(luaId, e)) << "lua entity " << luaId;
        return e;
    }

    // The run's registry of engine objects; none unless a test sets one.
    QorScriptedUnityObjectManager* objects = nullptr;
    QorSystemTable systems;
    std::unique_ptr<QorSystemManager> manager;
    QorStandaloneGameRun run{manager};
    QorService<IQorGameRun>::Scope runInstalled{&run};
    QorService<QorSystemTable>::Scope systemsInstalled{&systems};
    // The catalogue's converters and commands, as the composition root installs them.
    std::unique_ptr<QorLuaCompConverterTable> converters = QorMakeLuaCompConverters();
    std::unique_ptr<QorScriptCommandList> commands = QorMakeScriptCommands();
    QorService<QorLuaCompConverterTable>::Scope convertersInstalled{converters.get()};
    QorService<IQorScriptCommandCatalogue>::Scope commandsInstalled{commands.get()};
    std::unique_ptr<QorWorld> world;
};

}  // namespace qor::testing
