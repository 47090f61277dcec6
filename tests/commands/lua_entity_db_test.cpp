#include <gtest/gtest.h>

#include "mirror_fixture.h"

namespace qor::testing {
namespace {

using DB = QorLuaEntityDatabase;

class EntityDbTest : public MirrorTest {
protected:
    int NewRef(const std::string& expr) {
        Push(expr);
        return QorLuaLib::CreateRef(L);
    }
};

// A mapped id returns its entity and releases the passed reference; the name stays.
TEST_F(EntityDbTest, CreateOrGetKeepsFirstEntity) {
    const int before = Refs();
    const QorEntity a = DB::CreateOrGetEntity(L, 4, NewRef("entity(4, 'first')"), std::string("first"));
    const QorEntity b = DB::CreateOrGetEntity(L, 4, NewRef("entity(4, 'second')"), std::string("second"));
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.name(), "first");
    EXPECT_EQ(Refs(), before + 1);
    EXPECT_EQ(DB::GetEntity(4), a);
    // No name: the host entity has none.
    const QorEntity c = DB::CreateOrGetEntity(L, 5, NewRef("entity(5)"), std::nullopt);
    EXPECT_EQ(c.name(), "");
}

// Lookups of unknown ids and pushes of foreign entities fail with the messages.
TEST_F(EntityDbTest, MissingEntitiesFail) {
    try {
        DB::GetEntity(7);
        ADD_FAILURE() << "no error";
    } catch (const InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Entity with lua entity id #7 could not be found");
    }
    const QorEntity foreign = world->CreateEntity("host only");
    try {
        DB::PushEntityToStack(L, foreign, false);
        ADD_FAILURE() << "no error";
    } catch (const InvalidOperationError& e) {
        EXPECT_EQ(std::string(e.what()), "Entity ref not found for entity #" + std::to_string(foreign.id));
    }
    DB::PushEntityToStack(L, foreign, true);
    EXPECT_EQ(QorLuaLib::lua_type(L, -1), QorLuaLib::LUA_TNIL);
    QorLuaLib::lua_pop(L, 1);
}

// A slot that the world hands out again never reaches the scripts as the old entity.
TEST_F(EntityDbTest, ReusedSlotIsNotTheOldEntity) {
    Run("old = entity(1, 'old')");
    const QorEntity first = DB::CreateOrGetEntity(L, 1, NewRef("old"), std::string("old"));
    // Destroyed past the database: the slot is freed and handed out again.
    world->DestroyEntity(first);
    const QorEntity reused = world->CreateEntity("newcomer");
    ASSERT_EQ(reused.id, first.id);
    EXPECT_THROW(DB::PushEntityToStack(L, reused, false), InvalidOperationError);
    DB::PushEntityToStack(L, reused.id, true);
    EXPECT_EQ(QorLuaLib::lua_type(L, -1), QorLuaLib::LUA_TNIL) << "by slot id alone, too";
    QorLuaLib::lua_pop(L, 1);
    // Destroying the stale Lua id leaves the slot's new entity alone.
    EXPECT_THROW(DB::DestroyEntity(L, 1), Error) << "Entity has been destroyed.";
    EXPECT_FALSE(reused.destroyed());
}

// Destroy releases the reference and forgets the id; the id can come back.
TEST_F(EntityDbTest, DestroyedIdComesBackAsNewEntity) {
    const int before = Refs();
    const QorEntity first = DB::CreateOrGetEntity(L, 2, NewRef("entity(2, 'a')"), std::string("a"));
    DB::DestroyEntity(L, 2);
    EXPECT_EQ(Refs(), before);
    EXPECT_TRUE(first.destroyed());
    QorEntity found;
    EXPECT_FALSE(DB::TryGetEntity(2, found));
    const QorEntity second = DB::CreateOrGetEntity(L, 2, NewRef("entity(2, 'a')"), std::string("a"));
    EXPECT_FALSE(second == first);
    DB::PushEntityToStack(L, second, false);
    QorLuaLib::lua_pop(L, 1);
    EXPECT_THROW(DB::PushEntityToStack(L, first, false), InvalidOperationError);
}

// The static flag reaches the host entity; stale handles fail.
TEST_F(EntityDbTest, SetEntityStatic) {
    const QorEntity e = DB::CreateOrGetEntity(L, 3, NewRef("entity(3, 'a')"), std::string("a"));
    DB::SetEntityStatic(L, 3, true);
    EXPECT_TRUE(e.isStatic());
    world->DestroyEntity(e);
    EXPECT_THROW(DB::SetEntityStatic(L, 3, false), Error);
}

// An id that is no integer counts as 0; a comp without an entity table is ignored.
TEST_F(EntityDbTest, BadEntityTables) {
    Run(R"(
        e = entity("x", 12) changed(comp(e, "QorTransformComp"))
        loose = comp(entity(9, "n"), "QorRigidbodyComp") loose.entity = 5 changed(loose)
    )");
    Pop();
    CopyBack();
    const QorEntity zero = HostOf(0);
    EXPECT_EQ(zero.name(), "12") << "a number name reads as its text";
    QorEntity none;
    EXPECT_FALSE(DB::TryGetEntity(9, none));
    EXPECT_EQ(DB::count(), 1u);
}

}  // namespace
}  // namespace qor::testing
