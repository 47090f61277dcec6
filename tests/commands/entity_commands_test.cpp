#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/load/qor_map_manager.h"
#include "ecs/world.h"
#include "program_run_fixture.h"
#include "script/qor_lua_entity_db.h"

namespace qor {
namespace {

// Step 2 makes entities 1-4 and marks two static, one of them through an
// entity table without "id". Step 3 destroys 1 and gives it a component again,
// destroys 3 and 4 by two entries of one kind, clears 2's flag and names an
// unknown id. Step 4 unloads a map that is not loaded, then one that is, and
// sends a "setEntityStatic" without an entity table. Step 5 unloads no name.
constexpr const char* kFixtureScript = R"lua(
local game = {}
local steps = 0
local entities = {}

local function entity(id)
  local e = entities[id]
  if not e then
    e = {id = id, name = "e" .. id, __comps = {}}
    entities[id] = e
  end
  return e
end

local function addTransform(id)
  local e = entity(id)
  local proto = qlua.getCompType("QorTransformComp")
  local c = qlua.newComp(proto)
  c.entity = e
  e.__comps[proto] = c
  qor.addCommand({type = "addComp", entity = e, comp = c})
end

local function static(id, isStatic)
  qor.addCommand({type = "setEntityStatic", entity = entity(id), isStatic = isStatic})
end

local function destroy(id)
  qor.addCommand({type = "destroyEntity", entity = entity(id)})
end

function game.update(frame)
  steps = steps + 1
  if steps == 2 then
    for id = 1, 4 do addTransform(id) end
    static(2, true)
    static(4, true)
    qor.addCommand({type = "destroyEntity", entity = {name = "no id"}})
  elseif steps == 3 then
    destroy(1)
    addTransform(1)
    destroy(3)
    destroy(4)
    static(2, false)
    destroy(99)
  elseif steps == 4 then
    qor.addCommand({type = "unloadMap", mapName = "nowhere"})
    qor.addCommand({type = "unloadMap", mapName = "level"})
    qor.addCommand({type = "setEntityStatic", isStatic = true})
  elseif steps == 5 then
    qor.addCommand({type = "unloadMap"})
  end
end

qor.game = game
)lua";

class EntityCommandsTest : public test::ProgramRunTest {
protected:
    void SetUp() override {
        ProgramRunTest::SetUp();
        WriteMainScript(kFixtureScript);
    }

    struct Observed {
        // Each change of the mapped script entities, one line per change.
        std::vector<std::string> states;
        std::vector<std::string> unloadedScenes;
        bool levelLeft = true;  // the loaded map is still in the tree at the end
        bool oldEntityOfOneDestroyed = false;
        std::vector<std::string> errors;  // the command failures, in order
        std::string replay;
    };

    // Lua ids 0-4 and 99: "<id>:<name>#<n>" with n counting the host entities the
    // id has had so far, and " static" for a static one.
    static std::string State(std::map<int, std::vector<QorEntity>>& seen) {
        std::string state;
        for (const int id : {0, 1, 2, 3, 4, 99}) {
            QorEntity entity;
            if (!QorLuaEntityDatabase::TryGetEntity(id, entity) || entity.destroyed()) continue;
            std::vector<QorEntity>& hosts = seen[id];
            if (hosts.empty() || !(hosts.back() == entity)) hosts.push_back(entity);
            state += (state.empty() ? "" : " ") + std::to_string(id) + ":" + entity.name() + "#" +
                     std::to_string(hosts.size()) + (entity.isStatic() ? " static" : "");
        }
        return state;
    }

    Observed Run(const std::string& replay = {}) {
        Observed observed;
        std::map<int, std::vector<QorEntity>> seen;
        bool mapAdded = false;
        Hooks hooks;
        hooks.afterFrame = [&](const Frame&) {
            QorMapManager* maps = QorMapManager::current();
            if (maps == nullptr || QorWorld::instance() == nullptr) return true;
            if (!mapAdded) {
                mapAdded = true;
                maps->unloadScene = [&](const std::string& scene) { observed.unloadedScenes.push_back(scene); };
                auto level = std::make_shared<QorMap>("level");
                level->AddUnityScene("levelScene");
                auto room = std::make_shared<QorMap>("room");
                room->AddUnityScene("roomScene");
                level->AddSubMap(room);
                maps->AddMap(level);
            }
            observed.levelLeft = maps->FindMap("level") != nullptr;
            const std::string state = State(seen);
            if (observed.states.empty() || observed.states.back() != state) observed.states.push_back(state);
            if (seen[1].size() == 2) observed.oldEntityOfOneDestroyed = seen[1].front().destroyed();
            return true;
        };
        const Outcome outcome = ProgramRunTest::Run(replay, 12, "", hooks);
        for (const std::string& line : outcome.lines) {
            for (const char* part : {"Entity with lua entity id", "Invalid command type"}) {
                if (const auto at = line.find(part); at != std::string::npos)
                    observed.errors.push_back(line.substr(at));
            }
        }
        observed.replay = outcome.replay;
        return observed;
    }
};

// Catches commands that are not registered, resolve their entity when they are
// made instead of when they run, share one pooled object between two entries of
// a step, or unload the wrong maps; and a replay that does any of it differently.
TEST_F(EntityCommandsTest, ScriptsDestroyMarkAndUnloadAsTheyAsk) {
    const Observed live = Run();
    EXPECT_EQ(live.states, (std::vector<std::string>{
                               "",
                               "1:e1#1 2:e2#1 static 3:e3#1 4:e4#1 static",
                               "1:e1#2 2:e2#1",
                           }));
    EXPECT_TRUE(live.oldEntityOfOneDestroyed);
    EXPECT_EQ(live.errors, (std::vector<std::string>{
                               "Entity with lua entity id #0 could not be found",
                               "Entity with lua entity id #99 could not be found",
                               "Entity with lua entity id #0 could not be found",
                           }));
    EXPECT_EQ(live.unloadedScenes, (std::vector<std::string>{"levelScene", "roomScene"}));
    EXPECT_FALSE(live.levelLeft);

    ASSERT_FALSE(live.replay.empty());
    const Observed played = Run(live.replay);
    EXPECT_EQ(played.states, live.states);
    EXPECT_EQ(played.errors, live.errors);
    EXPECT_EQ(played.unloadedScenes, live.unloadedScenes);
    EXPECT_FALSE(played.levelLeft);
}

}  // namespace
}  // namespace qor
