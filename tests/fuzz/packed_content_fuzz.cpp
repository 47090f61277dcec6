// Packed definition, map and script-component content as the Lua library decodes
// it: whatever the bytes, each delivery either builds its value or reports one
// error, and leaves the Lua stack as it found it.
#include <string>

#include "foundation/math/fix.h"
#include "fuzz_target.h"
#include "script/qor_lib.h"
#include "script/qor_lua_lib.h"
#include "testsupport/packed_content.h"

namespace qor::fuzz {
namespace {

using L_ = QorLuaLib;
using test::PackedContent;

int& Errors() {
    static int errors = 0;
    return errors;
}
void CountError(lua_State*, const char*) { ++Errors(); }
void Ignore(lua_State*, const char*) {}

// A state made the way a game run makes it; one per input, so inputs stay apart.
struct State {
    State() {
        QorLib::qor_initialize();
        L = L_::luaL_newstate();
        L_::luaL_openlibs(L);
        QorLib::qor_set_log_callback(Ignore);
        QorLib::qor_set_error_callback(CountError);
        QorLib::qor_register_lua_types(L);
    }
    ~State() {
        QorLib::qor_destroy(L);
        L_::lua_close(L);
    }
    lua_State* L = nullptr;
};

// Delivers the bytes three ways (a map under the library's "Root"); the error count
// and the stack tell what happened.
void Deliver(std::span<const std::uint8_t> bytes) {
    State s;
    const int top = L_::lua_gettop(s.L);
    Errors() = 0;
    QorLib::qor_generate_conf_ref(s.L, "defs/known");
    QorLib::qor_generate_conf_table(s.L, "defs/known", PackedContent().Table(0).Entry());
    QorLib::qor_generate_conf_ref(s.L, "defs/a");
    QorLib::qor_generate_conf_table(s.L, "defs/a", bytes);
    QorLib::qor_create_map(s.L, "maps/a", bytes, "Root");
    QorLib::qor_register_script_comps(s.L, bytes);
    if (Errors() > 3) Fail("one delivery reported more than one error");
    if (Errors() < 3) ++AcceptedCount();
    if (L_::lua_gettop(s.L) != top) Fail("a delivery left the Lua stack changed");
}

// A native value of that kind with its fields 1, 2, ...
PackedContent& Vector(PackedContent& c, std::uint8_t kind, int fields) {
    c.Tag('v').bytes.push_back(kind);
    for (int i = 0; i < fields; ++i) c.I64(std::int64_t{i + 1} << 32);
    return c;
}

}  // namespace

std::vector<Bytes> Seeds() {
    PackedContent def;
    def.Table(5).Str("name").Str("Ace").Str("level").Int(7).Str("speed").Fix(fix::FromRaw(std::int64_t{3} << 31));
    def.Str("base").Str("defs/known", 'r').Str("flags").Table(2).Int(1).Tag('T').Int(2).Tag('F');
    PackedContent vectors;
    vectors.Table(4).Int(1);
    Vector(vectors, 1, 2).Int(2);
    Vector(vectors, 2, 3).Int(3);
    Vector(vectors, 3, 4).Int(4);
    Vector(vectors, 4, 4);
    PackedContent comps;
    comps.Table(1).Int(1).Table(2).Str("name").Str("Shield").Str("fields").Table(3);
    comps.Int(1).Table(3).Str("name").Str("hp").Str("kind").Str("int").Str("value").Int(3);
    comps.Int(2).Table(3).Str("name").Str("at").Str("kind").Str("vector2").Str("value");
    Vector(comps, 1, 2).Int(3).Table(3).Str("name").Str("shape").Str("kind").Str("table").Str("value").Table(1);
    comps.Int(1).Table(2).Str("name").Str("points").Str("kind").Str("list");
    return {def.Entry(), vectors.Entry(), comps.bytes, comps.Entry()};
}

}  // namespace qor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qor::fuzz::Deliver({data, size});
    return 0;
}
