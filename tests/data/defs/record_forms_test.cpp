#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../../runtime/input/lua_dump_support.h"
#include "../../script/lua_fixture.h"
#include "data/defs/detail/def_walk.h"
#include "foundation/defs/def_record_bytes.h"
#include "foundation/errors/errors.h"
#include "script/qor_lua_record.h"

namespace qor::testing {

// One record, and the same record after one field was added to it (the member
// and its QOR_FIELD line, nothing else).
struct Shot : QorRecordBytes<Shot>, QorRecordLua<Shot> {
    std::int32_t id = 0;
    FVector2 aim;
    fix speed;
};
struct ShotWithCharge : QorRecordBytes<ShotWithCharge>, QorRecordLua<ShotWithCharge> {
    std::int32_t id = 0;
    FVector2 aim;
    fix speed;
    bool charged = false;
};

}  // namespace qor::testing

QOR_DEF(qor::testing::Shot, "Shot", void, QOR_FIELD(id, qor::mark::luaPush), QOR_FIELD(aim, qor::mark::luaPush),
        QOR_FIELD(speed, qor::mark::luaPush, qor::mark::Before{"aim"}));
QOR_DEF(qor::testing::ShotWithCharge, "ShotWithCharge", void, QOR_FIELD(id, qor::mark::luaPush),
        QOR_FIELD(aim, qor::mark::luaPush), QOR_FIELD(speed, qor::mark::luaPush, qor::mark::Before{"aim"}),
        QOR_FIELD(charged, qor::mark::luaPush));

namespace qor::testing {
namespace {

template <class R>
std::vector<std::uint8_t> BytesOf(const R& record) {
    BinaryWriter w;
    record.Write(w);
    return w.Take();
}

template <class R>
R Filled() {
    R r;
    r.id = 7;
    r.aim = FVector2(fix(1), fix(2));
    r.speed = fix(3);
    return r;
}

class RecordFormsTest : public LuaTest {
protected:
    template <class R>
    std::string Dump(const R& record) {
        Run(test::kLuaDump);
        QorLuaLib::lua_createtable(L, 0, 0);
        record.PushToStack(L);
        QorLuaLib::lua_setglobal(L, "t");
        return Eval("dump(t)");
    }
};

// Catches a form that does not follow the description: a field added to a record
// shows up in its byte, script and JSON forms, in the place its marks give.
TEST_F(RecordFormsTest, AnAddedFieldReachesEveryForm) {
    const Shot shot = Filled<Shot>();
    ShotWithCharge charged = Filled<ShotWithCharge>();
    charged.charged = true;

    // Bytes: id, speed (placed before aim), aim; the new field at the end.
    const std::vector<std::uint8_t> before = BytesOf(shot);
    const std::vector<std::uint8_t> after = BytesOf(charged);
    ASSERT_EQ(before.size(), 4u + 8u + 16u);
    EXPECT_EQ(Shot::MinBytes(), before.size());
    EXPECT_EQ(ShotWithCharge::MinBytes(), before.size() + 1);
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin()));
    EXPECT_EQ(after.back(), 1);
    BinaryReader speedAt(before);
    speedAt.Skip(4);
    EXPECT_EQ(speedAt.ReadInt64(), fix(3).RawValue());

    ShotWithCharge back;
    BinaryReader r(after);
    back.Read(r);
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(BytesOf(back), after);

    EXPECT_EQ(Dump(shot), "{aim=(1.0,2.0),id=7,speed=3.0}");
    EXPECT_EQ(Dump(charged), "{aim=(1.0,2.0),charged=true,id=7,speed=3.0}");

    nlohmann::json json = QorValueToJson(charged);
    EXPECT_EQ(json["charged"], true);
    json.erase("charged");
    EXPECT_EQ(json, QorValueToJson(shot));
}

// Catches a read that stores part of a record before the stream runs out.
TEST(RecordBytes, ShortReadChangesNothing) {
    const std::vector<std::uint8_t> bytes = BytesOf(Filled<Shot>());
    ShotWithCharge record;
    record.id = 1;
    BinaryReader r(bytes);
    EXPECT_THROW(record.Read(r), Error);
    EXPECT_EQ(record.id, 1);
    EXPECT_EQ(record.speed, fix::Zero);
}

}  // namespace
}  // namespace qor::testing
