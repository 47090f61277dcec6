#include <gtest/gtest.h>

#include "mirror_fixture.h"

namespace qor::testing {
namespace {

// The first real step: changed comps of a new Lua entity make one host entity, the
// initialise systems run in type-index order, and the second reference is released.
TEST_F(MirrorTest, ChangedCompsOfNewLuaEntityMakeOneEntity) {
    Run(R"(
        e = entity(7, "hero")
        changed(comp(e, "QorTransformComp", {position = qlua.vector3(1, 2, 3)}))
        changed(comp(e, "QorColliderComp", {isTrigger = true}))
    )");
    const int before = Refs();
    Pop();
    EXPECT_EQ(Refs(), before + 2) << "each dirty comp of an unmapped entity holds a reference";
    CopyBack();
    EXPECT_EQ(Refs(), before + 1) << "the entity keeps one, the second is released";
    const QorEntity host = HostOf(7);
    EXPECT_EQ(host.name(), "hero");
    EXPECT_EQ(host.GetComp<QorTransformComp>().position, FVector3(fix(1), fix(2), fix(3)));
    EXPECT_TRUE(host.GetComp<QorColliderComp>().isTrigger);
    // Untouched fields keep the type's defaults.
    EXPECT_EQ(host.GetComp<QorColliderComp>().size, FVector3::one);
    const std::string id = std::to_string(host.id);
    EXPECT_EQ(InitLog(), (std::vector<std::string>{"collider " + id, "transform " + id}));
    EXPECT_EQ(QorLuaEntityDatabase::count(), 1u);
}

// Host values reach Lua one step late, and only on the next push.
TEST_F(MirrorTest, HostChangeIsSeenByLuaInNextStep) {
    Run(R"(e = entity(1, "a") t = comp(e, "QorTransformComp") changed(t))");
    Pop();
    CopyBack();
    PushAll();  // first step: the snapshot is still empty
    EXPECT_EQ(Eval("t.position == qlua.vector3(0, 0, 0)"), "true");
    HostOf(1).GetComp<QorTransformComp>().position = FVector3(fix(5), fix(0), fix(0));
    Snapshot();
    HostOf(1).GetComp<QorTransformComp>().position = FVector3(fix(9), fix(0), fix(0));
    PushAll();
    EXPECT_EQ(Eval("t.position == qlua.vector3(5, 0, 0)"), "true") << "the value at the snapshot";
}

// A dirty script change replaces the host value whole before the systems run.
TEST_F(MirrorTest, DirtyChangeLandsAtCopyBack) {
    Run(R"(e = entity(1, "a") t = comp(e, "QorTransformComp") changed(t))");
    Pop();
    CopyBack();
    HostOf(1).GetComp<QorTransformComp>().scale = FVector3(fix(4), fix(4), fix(4));
    Run("t.position = qlua.vector3(0, 8, 0) changed(t)");
    Pop();
    EXPECT_EQ(HostOf(1).GetComp<QorTransformComp>().position, FVector3::zero) << "nothing lands before copy-back";
    CopyBack();
    EXPECT_EQ(HostOf(1).GetComp<QorTransformComp>().position, FVector3(fix(0), fix(8), fix(0)));
    EXPECT_EQ(HostOf(1).GetComp<QorTransformComp>().scale, FVector3::one) << "the script's table wins";
    EXPECT_EQ(InitLog().size(), 1u) << "an existing comp is assigned in place";
}

// Catches a conversion in the mirroring: fix fields and native values cross raw for
// raw both ways, past 53 significant bits and at the ends of the range.
TEST_F(MirrorTest, FixFieldsCrossRawForRaw) {
    Run(R"(
        e = entity(1, "a")
        t = comp(e, "QorTransformComp", {position = qlua.vector3(2^21 + 2^-32, -(3000000 + 2^-32), math.huge)})
        a = comp(e, "AnimationPlayerComp", {speed = 2^21 + 2^-32, normalizedTime = -math.huge})
        changed(t) changed(a)
    )");
    Pop();
    CopyBack();
    const std::int64_t big = (std::int64_t{1} << 53) + 1, odd = -((std::int64_t{3000000} << 32) + 1);
    const QorEntity host = HostOf(1);
    EXPECT_EQ(host.GetComp<QorTransformComp>().position,
              FVector3(fix::FromRaw(big), fix::FromRaw(odd), fix::PositiveInfinity));
    EXPECT_EQ(host.GetComp<AnimationPlayerComp>().speed.RawValue(), big);
    EXPECT_EQ(host.GetComp<AnimationPlayerComp>().normalizedTime, fix::NegativeInfinity);
    host.GetComp<QorTransformComp>().position = FVector3(fix::MaxValue, fix::FromRaw(-big), fix::FromRaw(1));
    Snapshot();
    PushAll();
    EXPECT_EQ(Eval("t.position.x == 2147483647.9999999995 and t.position.y == -(2^21 + 2^-32) and "
                   "t.position.z == 2^-32"),
              "true");
}

// Static entities are skipped by the push but their script changes still land.
TEST_F(MirrorTest, StaticEntitiesAreNotPushedButPopped) {
    Run(R"(e = entity(1, "a") t = comp(e, "QorTransformComp") changed(t))");
    Pop();
    CopyBack();
    QorLuaEntityDatabase::SetEntityStatic(L, 1, true);
    HostOf(1).GetComp<QorTransformComp>().position = FVector3(fix(3), fix(0), fix(0));
    Snapshot();
    Run("t.position = qlua.vector3(0, 0, 2)");
    PushAll();
    EXPECT_EQ(Eval("t.position == qlua.vector3(0, 0, 2)"), "true") << "the script's value stays";
    Run("changed(t)");
    Pop();
    CopyBack();
    EXPECT_EQ(HostOf(1).GetComp<QorTransformComp>().position, FVector3(fix(0), fix(0), fix(2)));
}

// Clearing (the memory clean-up command) drops the step's changes and their references.
TEST_F(MirrorTest, ClearDropsChangesAndReleasesReferences) {
    const int before = Refs();
    Run(R"(e = entity(3, "a") changed(comp(e, "QorTransformComp")) changed(comp(e, "QorRigidbodyComp")))");
    Pop();
    EXPECT_EQ(Refs(), before + 2);
    QorLuaCompConverterLibrary::Clear(L);
    EXPECT_EQ(Refs(), before);
    CopyBack();
    QorEntity none;
    EXPECT_FALSE(QorLuaEntityDatabase::TryGetEntity(3, none));
    EXPECT_EQ(QorLuaCompConverterLibrary::GetConverter(QorCompTypeIndex<QorTransformComp>)->dirtyCount(), 0u);
}

// A comp whose entity was destroyed after the pop is logged and dropped, not retried.
TEST_F(MirrorTest, FailingCopyBackDropsTheComp) {
    Run(R"(e = entity(1, "a") t = comp(e, "QorTransformComp") changed(t))");
    Pop();
    CopyBack();
    Run(R"(changed(t) f = entity(2, "b") changed(comp(f, "QorTransformComp")))");
    Pop();
    world->DestroyEntity(HostOf(1));
    CopyBack();
    EXPECT_TRUE(HostOf(2).HasComp<QorTransformComp>()) << "the other comps are still applied";
    EXPECT_EQ(QorLuaCompConverterLibrary::GetConverter(QorCompTypeIndex<QorTransformComp>)->dirtyCount(), 0u);
}

// Catches an unprotected walk of the changed comps: a comp's __index, run by the
// read of its prototype, rehashes the list being walked. The walk ends there with a
// logged error; what it popped before stays, and nothing aborts.
TEST_F(MirrorTest, ScriptRehashingTheChangedListEndsThePop) {
    Run(R"(
        changed(comp(entity(1, "a"), "QorTransformComp"))
        local c = comp(entity(2, "b"), "QorTransformComp")
        local proto = c.__prototype
        c.__prototype = nil
        setmetatable(c, {__index = function(_, k)
            if k ~= "__prototype" then return nil end
            for i = #hybrid, 1, -1 do hybrid[i] = nil end
            for i = 1, 200 do hybrid["k" .. i] = i end
            return proto
        end})
        changed(c)
        changed(comp(entity(3, "c"), "QorTransformComp"))
    )");
    engine::LogCapture capture;
    Pop();
    std::size_t walkErrors = 0;
    for (const auto& e : capture.Entries())
        walkErrors +=
            e.severity == engine::LogSeverity::Error && e.message.find("invalid key to 'next'") != std::string::npos;
    EXPECT_EQ(walkErrors, 1u);
    EXPECT_EQ(QorLuaCompConverterLibrary::GetConverter(QorCompTypeIndex<QorTransformComp>)->dirtyCount(), 2u);
}

// Bounds of the converter table, and host-only slots.
TEST_F(MirrorTest, GetConverterBounds) {
    EXPECT_THROW(QorLuaCompConverterLibrary::GetConverter(-1), OutOfRangeError);
    EXPECT_THROW(QorLuaCompConverterLibrary::GetConverter(QorCompCollectionManager::typeCount), OutOfRangeError);
    EXPECT_EQ(QorLuaCompConverterLibrary::GetConverter(QorCompTypeIndex<QorVisualEffectRuntimeComp>), nullptr);
    int count = 0;
    for (int i = 0; i < QorCompCollectionManager::typeCount; ++i)
        count += QorLuaCompConverterLibrary::GetConverter(i) != nullptr;
    EXPECT_EQ(count, 35);
}

}  // namespace
}  // namespace qor::testing

namespace qor::testing {
namespace {

// The snapshot array: 256 entries at first, replaced by 2n when n outgrows it, never
// shortened; entries past a shrunk store's top are never pushed.
TEST_F(MirrorTest, SnapshotGrowsAndShrinks) {
    auto& converter = static_cast<QorLuaCompConverter<QorTransformComp>&>(
        *QorLuaCompConverterLibrary::GetConverter(QorCompTypeIndex<QorTransformComp>));
    EXPECT_EQ(converter.snapshot().size(), 256u);
    std::vector<QorEntity> entities;
    for (int i = 0; i < 256; ++i) {
        entities.push_back(world->CreateEntity("e"));
        entities.back().AddComp<QorTransformComp>();
    }
    Snapshot();
    EXPECT_EQ(converter.snapshot().size(), 256u);
    entities.push_back(world->CreateEntity("e"));
    entities.back().AddComp<QorTransformComp>();
    Snapshot();
    EXPECT_EQ(converter.snapshot().size(), 514u);
    entities.back().RemoveComp<QorTransformComp>();
    Snapshot();
    EXPECT_EQ(converter.snapshot().size(), 514u);
    EXPECT_EQ(converter.snapshotIndices().size(), 256u);
    // Host-only entities have no Lua table: the push of a non-static one fails.
    EXPECT_THROW(PushAll(), InvalidOperationError);
    for (const QorEntity& e : entities) e.setStatic(true);
    PushAll();
}

}  // namespace
}  // namespace qor::testing

namespace qor::testing {
namespace {

// The push writes through a comp table's metatable when it has one, and by raw sets
// under its precomputed keys when it has none.
TEST_F(MirrorTest, PushWritesWithAndWithoutMetatable) {
    Run(R"(
        a = entity(1, "a") ta = comp(a, "QorRigidbodyComp") changed(ta)
        b = entity(2, "b") tb = comp(b, "QorRigidbodyComp") changed(tb)
        written = {}
        tb.gravityScale = nil
        setmetatable(tb, {__newindex = function(t, k, v) written[#written + 1] = k rawset(t, k, v) end})
    )");
    Pop();
    CopyBack();
    HostOf(1).GetComp<QorRigidbodyComp>().gravityScale = fix(3);
    HostOf(2).GetComp<QorRigidbodyComp>().gravityScale = fix(4);
    Snapshot();
    PushAll();
    EXPECT_EQ(Eval("ta.gravityScale"), "3.0");
    EXPECT_EQ(Eval("tb.gravityScale"), "4.0");
    EXPECT_EQ(Eval("table.concat(written, ',')"), "gravityScale") << "the metatable saw the new key";
    EXPECT_EQ(Eval("ta.velocity == qlua.vector3(0, 0, 0)"), "true");
}

}  // namespace
}  // namespace qor::testing

namespace qor::testing {
namespace {

// A changed table whose type names no converter ends the pop with an error; the
// comps popped before it stay in their lists.
TEST_F(MirrorTest, PopOfUnknownTypeFails) {
    struct Case {
        const char* table;
        bool outOfRange;
    };
    const Case cases[] = {{"{__prototype = {__typeIndex = 3}}", false},
                          {"{__prototype = {__typeIndex = 99}}", true},
                          {"{x = 1}", true},
                          {"7", true}};
    for (const Case& c : cases) {
        Run(std::string("hybrid = {comp(entity(1, 'a'), 'QorTransformComp'), ") + c.table + "}");
        QorLuaLib::lua_getglobal(L, "hybrid");
        if (c.outOfRange) {
            EXPECT_THROW(QorLuaCompConverterLibrary::ThreadedPopComps(L, nullptr), OutOfRangeError) << c.table;
        } else {
            EXPECT_THROW(QorLuaCompConverterLibrary::ThreadedPopComps(L, nullptr), InvalidOperationError) << c.table;
        }
        QorLuaLib::lua_pop(L, 1);
        EXPECT_EQ(QorLuaCompConverterLibrary::GetConverter(QorCompTypeIndex<QorTransformComp>)->dirtyCount(), 1u);
        QorLuaCompConverterLibrary::Clear(L);
    }
}

}  // namespace
}  // namespace qor::testing
