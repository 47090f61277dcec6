#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/graphs/behaviour_tree.h"
#include "mirror_fixture.h"

namespace qor::testing {
namespace {

class CompCommandTest : public MirrorTest {
protected:
    void SetUp() override {
        MirrorTest::SetUp();
        Run(R"(
            qor = {commands = {}}
            function addComp(e, c) qor.commands[#qor.commands + 1] = {type = "addComp", entity = e, comp = c} end
            function removeComp(e, typeName)
                qor.commands[#qor.commands + 1] = {type = "removeComp", entity = e, compType = qlua.getCompType(typeName)}
            end
        )");
        queue = std::make_unique<QorScriptCommandQueue>(L, nullptr);
    }
    void TearDown() override {
        queue->Dispose();
        queue.reset();
        MirrorTest::TearDown();
    }
    // The step's command part: drain after the update, run, then copy back.
    void Commands() {
        queue->ThreadedProcessCommands();
        queue->RunCommands(L);
        CopyBack();
    }
    std::size_t Errors(const std::string& part) const {
        std::size_t n = 0;
        for (const auto& e : log.Entries())
            n += e.severity == engine::LogSeverity::Error && e.message.find(part) != std::string::npos;
        return n;
    }

    engine::LogCapture log;
    std::unique_ptr<QorScriptCommandQueue> queue;
};

// addComp of a transform and a collider creates the host entity, keeps one
// reference, runs the initialise systems, and the values are fixed at the drain.
TEST_F(CompCommandTest, AddCompCreatesHostEntity) {
    const int before = Refs();
    Run(R"(
        e = entity(11, "ship")
        t = comp(e, "QorTransformComp", {position = qlua.vector3(1, 1, 1)})
        addComp(e, t)
        addComp(e, comp(e, "QorColliderComp", {layer = 4}))
    )");
    queue->ThreadedProcessCommands();
    Run("t.position = qlua.vector3(9, 9, 9)");  // after the drain: not seen
    queue->RunCommands(L);
    const QorEntity host = HostOf(11);
    EXPECT_EQ(host.name(), "ship");
    EXPECT_EQ(host.GetComp<QorTransformComp>().position, FVector3(fix(1), fix(1), fix(1)));
    EXPECT_EQ(host.GetComp<QorColliderComp>().layer.value, 4);
    const std::string id = std::to_string(host.id);
    EXPECT_EQ(InitLog(), (std::vector<std::string>{"transform " + id, "collider " + id})) << "in command order";
    EXPECT_EQ(Refs(), before + 1);
}

// Catches the behaviour-tree comp declared but unknown to the world and the
// scripts: added by a script, the host entity holds it with its tree's GUID, and
// a changed comp table is read back.
TEST_F(CompCommandTest, BehaviourTreeCompCrossesBothWays) {
    Run(R"(e = entity(12, "guard") bt = comp(e, "QorBehaviourTreeComp", {behaviourTreeData = "gTree"})
           addComp(e, bt))");
    Commands();
    const QorEntity host = HostOf(12);
    ASSERT_TRUE(host.HasComp<ai::QorBehaviourTreeComp>());
    EXPECT_EQ(host.GetComp<ai::QorBehaviourTreeComp>().behaviourTreeData.assetGUID, "gTree");
    Run(R"(bt.behaviourTreeData = "gOther" changed(bt))");
    Pop();
    CopyBack();
    EXPECT_EQ(host.GetComp<ai::QorBehaviourTreeComp>().behaviourTreeData.assetGUID, "gOther");
    EXPECT_EQ(Eval("qlua.newComp(qlua.getCompType('QorBehaviourTreeComp')).behaviourTreeData"), "");
}

// A second addComp of a type the entity has assigns in place: one entry, no orphan.
TEST_F(CompCommandTest, AddCompOfExistingTypeAssignsInPlace) {
    Run(R"(e = entity(1, "a") addComp(e, comp(e, "QorTransformComp")))");
    Commands();
    Run(R"(addComp(e, comp(e, "QorTransformComp", {scale = qlua.vector3(2, 2, 2)})))");
    Commands();
    EXPECT_EQ(QorCompCollection<QorTransformComp>::instance().validIndices().size(), 1u);
    EXPECT_EQ(HostOf(1).GetComp<QorTransformComp>().scale, FVector3(fix(2), fix(2), fix(2)));
    EXPECT_EQ(InitLog().size(), 1u);
}

// Add then remove in one step: added and initialised, then freed; the entity stays.
TEST_F(CompCommandTest, AddThenRemoveInOneStep) {
    Run(R"(e = entity(2, "a") addComp(e, comp(e, "QorRigidbodyComp")) removeComp(e, "QorRigidbodyComp"))");
    Commands();
    const QorEntity host = HostOf(2);
    EXPECT_FALSE(host.destroyed());
    EXPECT_FALSE(host.HasComp<QorRigidbodyComp>());
    EXPECT_TRUE(QorCompCollection<QorRigidbodyComp>::instance().validIndices().empty());
}

// A command and a changed comp of the same type: added once, then overwritten in place.
TEST_F(CompCommandTest, CommandThenChangedComp) {
    Run(R"(e = entity(3, "a") t = comp(e, "QorTransformComp") addComp(e, t)
           t.position = qlua.vector3(0, 5, 0) changed(t))");
    queue->ThreadedProcessCommands();
    Pop();
    queue->RunCommands(L);
    CopyBack();
    EXPECT_EQ(HostOf(3).GetComp<QorTransformComp>().position, FVector3(fix(0), fix(5), fix(0)));
    EXPECT_EQ(InitLog().size(), 1u);
    EXPECT_EQ(QorLuaEntityDatabase::count(), 1u);
}

// A remove command and a changed comp of that type: removed, then added again by the
// copy-back with its initialise systems.
TEST_F(CompCommandTest, RemoveThenChangedCompAddsAgain) {
    Run(R"(e = entity(5, "a") t = comp(e, "QorTransformComp") addComp(e, t))");
    Commands();
    Run(R"(removeComp(e, "QorTransformComp") t.position = qlua.vector3(2, 0, 0) changed(t))");
    queue->ThreadedProcessCommands();
    Pop();
    queue->RunCommands(L);
    EXPECT_FALSE(HostOf(5).HasComp<QorTransformComp>());
    CopyBack();
    ASSERT_TRUE(HostOf(5).HasComp<QorTransformComp>());
    EXPECT_EQ(HostOf(5).GetComp<QorTransformComp>().position, FVector3(fix(2), fix(0), fix(0)));
    EXPECT_EQ(InitLog().size(), 2u) << "initialised again";
}

// Faulty command tables: a clear logged error each, nothing created, no reference kept.
TEST_F(CompCommandTest, FaultyCommandTablesChangeNothing) {
    struct Case {
        const char* lua;
        const char* error;
    };
    const Case cases[] = {
        {R"(qor.commands[1] = {type = "addComp", comp = comp(entity(1), "QorTransformComp")})",
         "'entity' is not a table"},
        {R"(qor.commands[1] = {type = "addComp", entity = entity(1)})", "'comp' is not a table"},
        {R"(qor.commands[1] = {type = "addComp", entity = entity(1), comp = {x = 1}})",
         "'comp.__prototype' is not a table"},
        {R"(qor.commands[1] = {type = "addComp", entity = 5, comp = comp(entity(1), "QorTransformComp")})",
         "'entity' is not a table"},
        {R"(qor.commands[1] = {type = "addComp", entity = entity(1), comp = {__prototype = {__typeIndex = "x"}}})",
         "no integer '__typeIndex'"},
        {R"(qor.commands[1] = {type = "addComp", entity = entity(1), comp = {__prototype = {__typeIndex = 3}}})",
         "no component converter for type index 3"},
        {R"(qor.commands[1] = {type = "removeComp", entity = entity(1)})", "'compType' is not a table"},
        {R"(qor.commands[1] = {type = "removeComp", compType = qlua.getCompType("QorTransformComp")})",
         "'entity' is not a table"},
    };
    const int before = Refs();
    for (const Case& c : cases) {
        log.Clear();
        Run(c.lua);
        Commands();
        EXPECT_EQ(Errors(c.error), 1u) << c.lua;
        EXPECT_EQ(QorLuaEntityDatabase::count(), 0u) << c.lua;
        EXPECT_EQ(Refs(), before) << c.lua;
    }
}

// removeComp of an unmapped id fails with the message and changes nothing.
TEST_F(CompCommandTest, RemoveCompOfUnknownEntity) {
    Run(R"(removeComp(entity(7), "QorTransformComp"))");
    Commands();
    EXPECT_EQ(Errors("Entity with lua entity id #7 could not be found"), 1u);
}

// removeComp of a type the entity lacks fails in the store and changes nothing.
TEST_F(CompCommandTest, RemoveCompOfMissingTypeFails) {
    Run(R"(e = entity(6, "a") addComp(e, comp(e, "QorTransformComp")))");
    Commands();
    log.Clear();
    Run(R"(removeComp(e, "QorColliderComp"))");
    Commands();
    std::size_t errors = 0;
    for (const auto& entry : log.Entries()) errors += entry.severity == engine::LogSeverity::Error;
    EXPECT_EQ(errors, 1u);
    EXPECT_TRUE(HostOf(6).HasComp<QorTransformComp>());
    EXPECT_FALSE(HostOf(6).HasComp<QorColliderComp>());
    EXPECT_TRUE(QorCompCollection<QorColliderComp>::instance().validIndices().empty());
}

// A destroyed Lua id given a component again gets a new host entity.
TEST_F(CompCommandTest, DestroyedIdGetsNewEntity) {
    Run(R"(e = entity(4, "a") addComp(e, comp(e, "QorTransformComp")))");
    Commands();
    const QorEntity first = HostOf(4);
    QorLuaEntityDatabase::DestroyEntity(L, 4);
    Run(R"(addComp(e, comp(e, "QorTransformComp")))");
    Commands();
    EXPECT_FALSE(HostOf(4) == first);
    EXPECT_TRUE(HostOf(4).HasComp<QorTransformComp>());
}

}  // namespace
}  // namespace qor::testing
