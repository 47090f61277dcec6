// Packed definition, map and script-component content as the Lua library decodes
// it: whatever the bytes, each delivery either builds its value or reports one
// error, and leaves the Lua stack as it found it.
#include <string>
#include <string_view>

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

// The registry tables the deliveries write: definitions, maps and component types.
constexpr const char* kDeliveryTables[] = {"qlua.confs", "qlua.maps", "qlua.comps"};

// One state made the way a game run makes it, set up once: a whole state per input
// would cost far more than the deliveries. Inputs stay apart all the same: after
// each input the tables the deliveries wrote are put back as they were made (what
// an input added goes, what it replaced returns, the registry references of the
// component types it registered are released, the root map loses its children, and
// the request queues are emptied).
class State {
public:
    static State& Shared() {
        static State state;
        return state;
    }
    ~State() {
        QorLib::qor_destroy(L);
        L_::lua_close(L);
    }
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    // Puts the delivery tables back as they were after the set-up.
    void Reset() {
        const int top = L_::lua_gettop(L);
        L_::lua_rawgeti(L, L_::LUA_REGISTRYINDEX, baseline_);
        const int baseline = top + 1;
        for (const char* key : kDeliveryTables) {
            const bool comps = std::string_view(key) == "qlua.comps";
            L_::lua_getfield(L, baseline, key);
            const int was = baseline + 1;
            L_::lua_getfield(L, L_::LUA_REGISTRYINDEX, key);
            const int live = baseline + 2;
            if (L_::lua_type(L, was) != L_::LUA_TTABLE || L_::lua_type(L, live) != L_::LUA_TTABLE) {
                // Made by a delivery: the next one makes it again.
                L_::lua_pushnil(L);
                L_::lua_setfield(L, L_::LUA_REGISTRYINDEX, key);
                L_::lua_settop(L, baseline);
                continue;
            }
            // Changing or clearing a present field is allowed while the walk goes on.
            L_::lua_pushnil(L);
            while (L_::lua_next(L, live) != 0) {  // key, value
                L_::lua_pushvalue(L, -2);
                L_::lua_rawget(L, was);  // key, value, value as set up
                if (!L_::lua_rawequal(L, -1, -2)) {
                    if (comps && L_::lua_type(L, -2) == L_::LUA_TTABLE) {
                        L_::lua_getfield(L, -2, "ref");
                        L_::ReleaseRef(L, static_cast<int>(L_::lua_tointeger(L, -1)));
                        L_::lua_pop(L, 1);
                    }
                    L_::lua_pushvalue(L, -3);
                    L_::lua_pushvalue(L, -2);
                    L_::lua_rawset(L, live);
                }
                L_::lua_pop(L, 2);
            }
            // Fields an input removed come back.
            L_::lua_pushnil(L);
            while (L_::lua_next(L, was) != 0) {
                L_::lua_pushvalue(L, -2);
                L_::lua_pushvalue(L, -2);
                L_::lua_rawset(L, live);
                L_::lua_pop(L, 1);
            }
            L_::lua_settop(L, baseline);
        }
        // The root map is part of the set-up; the maps delivered under it are not.
        L_::lua_getfield(L, L_::LUA_REGISTRYINDEX, "qlua.maps");
        if (L_::lua_type(L, -1) == L_::LUA_TTABLE && L_::lua_getfield(L, -1, "Root") == L_::LUA_TTABLE) {
            L_::lua_newtable(L);
            L_::lua_setfield(L, -2, "children");
        }
        L_::lua_settop(L, top);
        // Requests queued meanwhile, as a new state starts with none.
        QorLib::qor_clear_conf_load_items();
        QorLib::qor_clear_map_load_items();
        QorLib::qor_clear_unity_object_load_items();
        QorLib::qor_clear_gui_load_items();
        QorLib::qor_clear_web_load_items();
        QorLib::qor_clear_local_value_items();
        QorLib::qor_clear_unused_unity_objects();
    }

    lua_State* L = nullptr;

private:
    State() {
        QorLib::qor_initialize();
        L = L_::luaL_newstate();
        L_::luaL_openlibs(L);
        QorLib::qor_set_log_callback(Ignore);
        QorLib::qor_set_error_callback(CountError);
        QorLib::qor_register_lua_types(L);
        // A copy of each delivery table as the set-up left it.
        const int top = L_::lua_gettop(L);
        L_::lua_newtable(L);
        const int baseline = top + 1;
        for (const char* key : kDeliveryTables) {
            if (L_::lua_getfield(L, L_::LUA_REGISTRYINDEX, key) == L_::LUA_TTABLE) {
                const int live = baseline + 1;
                L_::lua_newtable(L);
                const int copy = baseline + 2;
                L_::lua_pushnil(L);
                while (L_::lua_next(L, live) != 0) {
                    L_::lua_pushvalue(L, -2);
                    L_::lua_pushvalue(L, -2);
                    L_::lua_rawset(L, copy);
                    L_::lua_pop(L, 1);
                }
                L_::lua_setfield(L, baseline, key);
            }
            L_::lua_settop(L, baseline);
        }
        baseline_ = L_::CreateRef(L);
    }
    int baseline_ = 0;
};

// Delivers the bytes three ways (a map under the library's "Root"); the error count
// and the stack tell what happened.
void Deliver(std::span<const std::uint8_t> bytes) {
    State& s = State::Shared();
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
    s.Reset();
    if (L_::lua_gettop(s.L) != top) Fail("the reset left the Lua stack changed");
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
