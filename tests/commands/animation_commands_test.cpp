/*
 * Runs Lua tables through the animation commands and checks what stays behind: Lua references,
 * held texture loads, unloads and logged errors. Read turns one table into a command, and Issue
 * passes Read to RunTables for a list of them. Entity 4 is registered with neither player nor
 * render object, so the commands must clean up after work they cannot finish.
 */
#include "commands/qor_animation_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_tables.h"
#include "foundation/asset_interfaces/asset_loader.h"
#include "foundation/util/qor_service.h"
#include "mirror_fixture.h"
#include "platform/engine/base/engine_log.h"
#include "script/qor_lua_entity_db.h"

namespace qor::testing {
namespace {

// Does not own the loader; current is null until SetUp points it at the fixture's.
struct Source final : IQorAssetLoaderSource {
    QorAssetLoader* current = nullptr;
    QorAssetLoader* currentLoader() override { return current; }
};

class AnimationCommandsTest : public MirrorTest {
protected:
    void SetUp() override {
        MirrorTest::SetUp();
        // Keeps requests pending until CompleteRequests, so a test can look at the state between
        // issue and arrival.
        loader.holdRequests = true;
        source.current = &loader;
        loader.Add("t1", engine::Handle<engine::Object>(engine::Handle<engine::Texture2D>::Make("t1")));
        Push("entity(4, 'hero')");
        // CreateRef gets only the Lua state, so it must follow the Push that leaves the entity on
        // the stack.
        QorLuaEntityDatabase::CreateOrGetEntity(L, 4, QorLuaLib::CreateRef(L), std::string("hero"));
    }
    // Pushes one table and pops it again, leaving the stack balanced even when the result is null.
    QorScriptCommand<>* Read(const std::string& table) {
        Push(table);
        QorScriptCommand<>* command = test::ReadByType(L, entries);
        QorLuaLib::lua_pop(L, 1);
        return command;
    }
    void Issue(const std::vector<std::string>& tables) {
        test::RunTables(L, tables, [this](const std::string& t) { return Read(t); });
    }

    std::vector<QorScriptCommandCreatorEntry> entries = QorAnimationCommands();
    QorMemoryAssetLoader loader;
    Source source;
    // Declared after source, whose address it takes, so it is destroyed first; source in turn goes
    // before the loader it points at.
    QorService<IQorAssetLoaderSource>::Scope installSource{&source};
    engine::LogCapture log;
};

// Catches sub-kinds outside the tables that still make a command.
TEST_F(AnimationCommandsTest, KindsOutsideTheTablesGiveNoCommand) {
    // Play modes 9 and -1 lie just outside the range 0 to 8 that the next test draws from.
    for (const char* table : {"{type = 'animation', playMode = 9, entity = {id = 4}}",
                              "{type = 'animation', playMode = -1, entity = {id = 4}}",
                              "{type = 'unityAnimator', parameterType = 4, id = 4, parameter = 'p'}"})
        EXPECT_EQ(Read(table), nullptr) << table;
}

// Catches a callback reference kept for ever by a play request the entity
// cannot take, and play kinds that fail on an entity without a player.
TEST_F(AnimationCommandsTest, PlaysForAnEntityWithoutPlayerReleaseTheirCallback) {
    // Taken after SetUp, so the entity's own reference is already counted; one callback left
    // unreleased would give before + 1.
    const int before = Refs();
    Issue({"{type = 'animation', playMode = 0, entity = {id = 4}, name = 'run', callback = function() end}",
           "{type = 'animation', playMode = 1, entity = {id = 4}, name = 'run', callback = function() end}",
           "{type = 'animation', playMode = 2, entity = {id = 4}, name = 'run', ratio = 0.5, skip = true,"
           " callback = function() end}",
           "{type = 'animation', playMode = 8, entity = {id = 4}, entityTarget = {id = 4},"
           " callback = function() end}",
           "{type = 'animation', playMode = 3, entity = {id = 4}}",
           "{type = 'animation', playMode = 6, entity = {id = 4}}"});
    EXPECT_EQ(Refs(), before);
}

// Catches a text "texture" that loads, an earlier load of the pair that stays
// held, and a texture arriving for an entity without render object that is kept.
TEST_F(AnimationCommandsTest, TextureLoadsAreHeldPerEntityAndPropertyOnce) {
    Issue({"{type = 'changeTexture', entity = {id = 4}, name = '_MainTex', texture = {guid = 't1'}}"});
    EXPECT_EQ(QorChangeTextureLoadCount(), 1u);
    EXPECT_EQ(loader.asyncLoads().size(), 1u);
    // Same entity and property as above, so the held count falls from 1 to 0 although the first
    // request is still pending.
    Issue({"{type = 'changeTexture', entity = {id = 4}, name = '_MainTex', texture = 't1'}"});
    EXPECT_EQ(QorChangeTextureLoadCount(), 0u);
    EXPECT_EQ(loader.asyncLoads().size(), 1u) << "a text loads nothing";
    loader.CompleteRequests();
    ASSERT_EQ(loader.unloads().size(), 1u) << "the given-up load goes when it arrives";

    // Another property starts a fresh load, which is unloaded on arrival, making two unloads in
    // total. The error count covers the whole test, so the given-up load must not have logged one.
    Issue({"{type = 'changeTexture', entity = {id = 4}, name = '_MaskTex', texture = {guid = 't1'}}"});
    loader.CompleteRequests();
    EXPECT_EQ(QorChangeTextureLoadCount(), 0u);
    EXPECT_EQ(loader.unloads().size(), 2u);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 1u) << "no render object: released, one error";
}

}  // namespace
}  // namespace qor::testing
