// Component mirroring of 2,000 entities, each with a transform, a rigidbody and a
// follow component (15 pushed fields): the push of all three types into their comp
// tables (host to script) and the pop of all three back, with the copy-back (script
// to host), every step. Baselines: the same fields written with bare lua_setfield
// (and the native value pushes) on the same tables, and read with bare
// lua_getfield; and the pop's own reads (walk, type index, entity id, fields)
// made with bare calls. Reports ns per component and per field each way, and the
// ratios.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench_ratios.h"
#include "commands/qor_lua_comp_converters.h"
#include "commands/qor_lua_comp_mirroring.h"
#include "ecs/ecs.h"
#include "script/qor_lib.h"
#include "script/qor_lua_comp_converter_library.h"
#include "script/qor_lua_entity_db.h"
#include "script/qor_lua_lib.h"

// Included after the facade: its macros then expand to calls the facade also has.
#include "platform/qlua/lua_api.h"
#include "platform/qlua/qlua.h"

namespace {

using namespace qor;

// Builds a host world and a Lua state that hold the same entities, then times the mirroring
// library against hand-written Lua C API loops over the same tables. Each benchmark makes one
// Scene outside the timing and runs baseline and library in turn on it in every iteration, summing
// the two times separately. All the loops rest on one numbering: the comp tables of the entity at
// zero-based index i are elements 3 * i + 1 to 3 * i + 3 of the Lua list, in the order transform,
// rigidbody, follow. Each Scene method leaves the Lua stack as high as it found it, which lets
// them run in any number of steps.
constexpr int kEntities = 2000;
constexpr int kCompsPerEntity = 3;
// 3 transform, 6 rigidbody and 6 follow fields. The bare loops below spell these out by hand, so a
// field added to a comp has to be added to each of them and counted here.
constexpr int kFieldsPerEntity = 15;

// Copies the raw fixed-point integers into the C API's struct, so the baseline pays for no numeric
// conversion.
qor_fvector3 Raw(const FVector3& v) { return {v.x.RawValue(), v.y.RawValue(), v.z.RawValue()}; }
qor_fquaternion Raw(const FQuaternion& q) { return {q.x.RawValue(), q.y.RawValue(), q.z.RawValue(), q.w.RawValue()}; }

// A world with 2,000 mapped entities and their comp tables; `tables` (a global) lists
// every comp table, and `hybrid` lists them all as changed.
struct Scene {
    QorSystemTable systems;
    // Declared before run, which takes this pointer by reference while it is still empty; the
    // constructor body fills it in. Members are destroyed in reverse order, so each Scope below
    // ends before the object it points to.
    std::unique_ptr<QorSystemManager> manager;
    QorStandaloneGameRun run{manager};
    QorService<IQorGameRun>::Scope runInstalled{&run};
    QorService<QorSystemTable>::Scope systemsInstalled{&systems};
    std::unique_ptr<QorLuaCompConverterTable> converters = QorMakeLuaCompConverters();
    QorService<QorLuaCompConverterTable>::Scope convertersInstalled{converters.get()};
    std::unique_ptr<QorWorld> world;
    // Filled in the loop that calls make, so entities[i] has id i + 1 and owns tables 3 * i + 1 to
    // 3 * i + 3.
    std::vector<QorEntity> entities;  // the entity of each comp table triple
    lua_State* L = nullptr;

    Scene() {
        manager = std::make_unique<QorSystemManager>();
        world = std::make_unique<QorWorld>();
        world->Initialize();
        manager->Initialize();
        QorLib::qor_initialize();
        L = QorLuaLib::luaL_newstate();
        QorLuaLib::luaL_openlibs(L);
        QorLib::qor_register_lua_types(L);
        QorLuaCompConverterLibrary::ThreadedRegister(L);
        // make appends three comps per call, in the order of names, to both lists. The bare loops
        // find comps by that position alone, so reordering names would make them write one comp's
        // fields into another's table.
        luaL_dostring(L, R"(
            tables, hybrid = {}, {}
            local names = {"QorTransformComp", "QorRigidbodyComp", "FollowEntityComp"}
            function make(id)
                local e = {id = id, name = "e" .. id, __comps = {}}
                for _, n in ipairs(names) do
                    local proto = qlua.getCompType(n)
                    local c = qlua.newComp(proto)
                    c.entity = e
                    e.__comps[proto] = c
                    tables[#tables + 1] = c
                    hybrid[#hybrid + 1] = c
                end
                return e
            end
        )");
        // Ids start at 1. Entity 5, for example, gets position (5, 1, 2), velocity (0, 5, 0) and
        // targetId 5, in Lua tables 13 to 15.
        for (int i = 1; i <= kEntities; ++i) {
            QorLuaLib::lua_getglobal(L, "make");
            QorLuaLib::lua_pushinteger(L, i);
            QorLuaLib::qor_lua_pcall(L, 1, 1);
            const int ref = QorLuaLib::CreateRef(L);
            const QorEntity e = QorLuaEntityDatabase::CreateOrGetEntity(L, i, ref, std::string("e"));
            entities.push_back(e);
            QorTransformComp t{};
            // Each comp is assigned once per entity and in id order; RawPush counts on the
            // collections' entries standing in that same order.
            QorReset(t);
            t.position = FVector3(fix(i), fix(1), fix(2));
            e.AssignComp(t);
            QorRigidbodyComp r{};
            QorReset(r);
            r.velocity = FVector3(fix(0), fix(i), fix(0));
            e.AssignComp(r);
            FollowEntityComp f{};
            QorReset(f);
            f.targetId = i;
            e.AssignComp(f);
        }
        // Done once, after every comp is assigned and outside the timing; Push() itself does not
        // repeat it.
        QorLuaCompConverterLibrary::CopyCompsToScriptThread();
    }
    // Everything that takes L runs before lua_close, while the state still exists. The world is
    // disposed of before the manager goes, and since this body runs before any member is
    // destroyed, the installed services are still in place throughout.
    ~Scene() {
        QorLuaCompConverterLibrary::Clear(L);
        QorLuaEntityDatabase::Clear();
        QorLuaCompConverterLibrary::ThreadedUnregister(L);
        QorLib::qor_destroy(L);
        QorLuaLib::lua_close(L);
        world->Dispose();
        world.reset();
        manager.reset();
        // The collections are reached through a static instance() and so are not members of this
        // Scene. RawPush reads them from index 0, so entries left by an earlier Scene would stand
        // where it expects its own.
        QorCompCollectionManager::Clear();
    }

    // Out of line, so that instruction counts (callgrind) name each side.
    [[gnu::noinline]] void Push() { QorLuaCompConverterLibrary::ThreadedPushComps(L, nullptr); }
    // The changed list has to be on top of the stack for ThreadedPopComps and is dropped after it.
    // The copy-back comes last because it passes on what the pop has just read.
    [[gnu::noinline]] void Pop() {
        ::lua_getglobal(L, "hybrid");
        QorLuaCompConverterLibrary::ThreadedPopComps(L, nullptr);
        ::lua_settop(L, -2);
        QorLuaCompConverterLibrary::CopyCompsFromScriptThread(L);
    }

    // The same 15 fields per entity with bare C API calls on the same tables.
    [[gnu::noinline]] void RawPush() {
        // These references are held across the whole loop, which is sound because nothing in it
        // adds or removes comps.
        const auto& t = QorCompCollection<QorTransformComp>::instance().entries();
        const auto& r = QorCompCollection<QorRigidbodyComp>::instance().entries();
        const auto& f = QorCompCollection<FollowEntityComp>::instance().entries();
        ::lua_getglobal(L, "tables");
        for (int i = 0; i < kEntities; ++i) {
            // One index serves all three collections and the table triple: e = 4 goes with tables
            // 13, 14 and 15. Nothing here checks that they belong to the same entity.
            const auto e = static_cast<std::size_t>(i);
            ::lua_rawgeti(L, -1, 3 * i + 1);
            ::qor_lua_pushvector3(L, Raw(t[e].comp.position));
            ::lua_setfield(L, -2, "position");
            ::qor_lua_pushquaternion(L, Raw(t[e].comp.rotation));
            ::lua_setfield(L, -2, "rotation");
            ::qor_lua_pushvector3(L, Raw(t[e].comp.scale));
            ::lua_setfield(L, -2, "scale");
            ::lua_settop(L, -2);
            ::lua_rawgeti(L, -1, 3 * i + 2);
            ::lua_pushboolean(L, r[e].comp.simulate);
            ::lua_setfield(L, -2, "simulate");
            ::qor_lua_pushvector3(L, Raw(r[e].comp.velocity));
            ::lua_setfield(L, -2, "velocity");
            ::lua_pushnumber(L, qor::LuaNumber(r[e].comp.gravityScale));
            ::lua_setfield(L, -2, "gravityScale");
            ::lua_pushboolean(L, r[e].comp.pausing);
            ::lua_setfield(L, -2, "pausing");
            ::lua_pushnumber(L, qor::LuaNumber(r[e].comp.pauseTimer));
            ::lua_setfield(L, -2, "pauseTimer");
            ::qor_lua_pushvector3(L, Raw(r[e].comp.accumulateVelocity));
            ::lua_setfield(L, -2, "accumulateVelocity");
            ::lua_settop(L, -2);
            ::lua_rawgeti(L, -1, 3 * i + 3);
            ::lua_pushinteger(L, f[e].comp.targetId);
            ::lua_setfield(L, -2, "targetId");
            ::lua_pushinteger(L, f[e].comp.followId);
            ::lua_setfield(L, -2, "followId");
            ::lua_pushboolean(L, f[e].comp.followFlip);
            ::lua_setfield(L, -2, "followFlip");
            ::qor_lua_pushvector3(L, Raw(f[e].comp.offset));
            ::lua_setfield(L, -2, "offset");
            ::qor_lua_pushvector3(L, Raw(f[e].comp.axis));
            ::lua_setfield(L, -2, "axis");
            ::lua_pushboolean(L, f[e].comp.physicFollow);
            ::lua_setfield(L, -2, "physicFollow");
            ::lua_settop(L, -2);
        }
        ::lua_settop(L, -2);
    }

    // The same 15 fields per entity read with bare lua_getfield.
    [[gnu::noinline]] std::int64_t RawPop() {
        // Three parallel arrays describe the fields: name, which comp of the triple holds it, and
        // how to read it. Entry 5, for instance, is gravityScale, in comp 2, read as a number. An
        // entry added to one array must be added at the same place in the others.
        static constexpr const char* kNames[kFieldsPerEntity] = {
            "position",    "rotation",           "scale",    "simulate", "velocity",   "gravityScale", "pausing",
            "pauseTimer",  "accumulateVelocity", "targetId", "followId", "followFlip", "offset",       "axis",
            "physicFollow"};
        static constexpr int kTable[kFieldsPerEntity] = {1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3};
        static constexpr char kKind[kFieldsPerEntity] = {'v', 'q', 'v', 'b', 'v', 'n', 'b', 'n',
                                                         'v', 'i', 'i', 'b', 'v', 'v', 'b'};
        // The sum exists so that the reads have a result; the caller passes it to DoNotOptimize,
        // which keeps them from being removed.
        std::int64_t sum = 0;
        ::lua_getglobal(L, "tables");
        for (int i = 0; i < kEntities; ++i) {
            for (int c = 1; c <= kCompsPerEntity; ++c) {
                ::lua_rawgeti(L, -1, 3 * i + c);
                for (int k = 0; k < kFieldsPerEntity; ++k) {
                    // All 15 entries are tested for each comp table, so an entity costs 45 tests
                    // for its 15 reads.
                    if (kTable[k] != c) continue;
                    ::lua_getfield(L, -1, kNames[k]);
                    switch (kKind[k]) {
                        // The whole vector is fetched from Lua, but one component is enough to
                        // make the sum depend on it.
                        case 'v': sum += ::qor_lua_tovector3(L, -1).x; break;
                        case 'q': sum += ::qor_lua_toquaternion(L, -1).w; break;
                        case 'b': sum += ::lua_toboolean(L, -1); break;
                        case 'i': sum += ::lua_tointegerx(L, -1, nullptr); break;
                        default: sum += ::lua_tonumberx(L, -1, nullptr).raw; break;
                    }
                    ::lua_settop(L, -2);
                }
                ::lua_settop(L, -2);
            }
        }
        ::lua_settop(L, -2);
        return sum;
    }

    // The same 15 fields per entity read with bare lua_getfield and written into each
    // entity's comps: the least a pop with its copy-back can do.
    [[gnu::noinline]] void RawPopCopyBack() {
        QorEntityCollection& table = world->entities();
        ::lua_getglobal(L, "tables");
        for (int i = 0; i < kEntities; ++i) {
            // Picks the host entity by position, matching the table triple fetched next.
            const QorEntity e = entities[static_cast<std::size_t>(i)];
            ::lua_rawgeti(L, -1, 3 * i + 1);
            // The reference is written through directly; no comp is added while it is in use.
            QorTransformComp& t = table.GetComp<QorTransformComp>(e);
            t.position = Vector3Field("position");
            ::lua_getfield(L, -1, "rotation");
            // The quaternion is returned by value, so it can still be used after the field is
            // popped.
            const qor_fquaternion q = ::qor_lua_toquaternion(L, -1);
            t.rotation = FQuaternion(fix::FromRaw(q.x), fix::FromRaw(q.y), fix::FromRaw(q.z), fix::FromRaw(q.w));
            ::lua_settop(L, -2);
            t.scale = Vector3Field("scale");
            ::lua_settop(L, -2);
            ::lua_rawgeti(L, -1, 3 * i + 2);
            QorRigidbodyComp& r = table.GetComp<QorRigidbodyComp>(e);
            r.simulate = BoolField("simulate");
            r.velocity = Vector3Field("velocity");
            r.gravityScale = NumberField("gravityScale");
            r.pausing = BoolField("pausing");
            r.pauseTimer = NumberField("pauseTimer");
            r.accumulateVelocity = Vector3Field("accumulateVelocity");
            ::lua_settop(L, -2);
            ::lua_rawgeti(L, -1, 3 * i + 3);
            FollowEntityComp& f = table.GetComp<FollowEntityComp>(e);
            ::lua_getfield(L, -1, "targetId");
            // targetId is left on the stack, so the comp table is at -2 for the next read;
            // settop(L, -3) then drops both numbers together. The ids run to 2,000 at most, well
            // inside 32 bits.
            f.targetId = static_cast<std::int32_t>(::lua_tointegerx(L, -1, nullptr));
            ::lua_getfield(L, -2, "followId");
            f.followId = static_cast<std::int32_t>(::lua_tointegerx(L, -1, nullptr));
            ::lua_settop(L, -3);
            f.followFlip = BoolField("followFlip");
            f.offset = Vector3Field("offset");
            f.axis = Vector3Field("axis");
            f.physicFollow = BoolField("physicFollow");
            ::lua_settop(L, -2);
        }
        ::lua_settop(L, -2);
    }
    // Like the two helpers after it, this needs the comp table on top of the stack and leaves it
    // there, popping only the field it fetched. A caller with anything else on top would read from
    // the wrong value.
    FVector3 Vector3Field(const char* name) {
        ::lua_getfield(L, -1, name);
        const qor_fvector3 v = ::qor_lua_tovector3(L, -1);
        ::lua_settop(L, -2);
        return FVector3(fix::FromRaw(v.x), fix::FromRaw(v.y), fix::FromRaw(v.z));
    }
    bool BoolField(const char* name) {
        ::lua_getfield(L, -1, name);
        // Lua counts only nil and false as false, so an absent field reads as false.
        const bool value = ::lua_toboolean(L, -1) != 0;
        ::lua_settop(L, -2);
        return value;
    }
    fix NumberField(const char* name) {
        ::lua_getfield(L, -1, name);
        // Takes the raw bits straight across, with no rounding. With a null flag pointer, a value
        // that is not a number goes unreported.
        const fix value = fix::FromRaw(::lua_tonumberx(L, -1, nullptr).raw);
        ::lua_settop(L, -2);
        return value;
    }

    // The pop's own reads with bare calls: the walk of the changed list, each comp's
    // type index (through its prototype) and entity id, then its fields.
    [[gnu::noinline]] std::int64_t RawProtocolPop() {
        // Type indices are read at run time and compared with the one each comp's prototype
        // carries, so the loop recognises a comp by its type and not by its position, as RawPop
        // does.
        const int transform = QorCompCollection<QorTransformComp>::typeIndex;
        const int rigidbody = QorCompCollection<QorRigidbodyComp>::typeIndex;
        static constexpr const char* kTransform[] = {"position", "rotation", "scale"};
        static constexpr const char* kRigidbody[] = {"simulate", "velocity",   "gravityScale",
                                                     "pausing",  "pauseTimer", "accumulateVelocity"};
        static constexpr const char* kFollow[] = {"targetId", "followId", "followFlip",
                                                  "offset",   "axis",     "physicFollow"};
        std::int64_t sum = 0;
        ::lua_getglobal(L, "hybrid");
        ::lua_pushnil(L);
        // lua_next leaves the key below the comp. The body must pop everything down to that key,
        // since the next call takes it from the top; when the list ends, the key is gone too and
        // only the list is left to drop.
        while (::lua_next(L, -2)) {
            ::lua_getfield(L, -1, "__prototype");
            ::lua_getfield(L, -1, "__typeIndex");
            // Both the prototype and its index are on the stack here, so settop(L, -3) removes two
            // values and the comp is on top again.
            const lua_Integer type = ::lua_tointegerx(L, -1, nullptr);
            ::lua_settop(L, -3);
            ::lua_getfield(L, -1, "entity");
            ::lua_getfield(L, -1, "id");
            // The entity table and its id are likewise dropped together.
            sum += ::lua_tointegerx(L, -1, nullptr);
            ::lua_settop(L, -3);
            // Whatever is neither a transform nor a rigidbody is taken for a follow comp, which
            // holds because make creates only these three types. A fourth type would need its own
            // branch.
            const char* const* names = type == transform ? kTransform : (type == rigidbody ? kRigidbody : kFollow);
            // Must agree with the lengths of the name arrays: 3 for the transform, 6 for each of
            // the others. A larger count would read past the end of an array.
            const int count = type == transform ? 3 : 6;
            for (int k = 0; k < count; ++k) {
                // lua_getfield returns the type of the value it pushed, and that picks the reader,
                // so no table of kinds is needed as in RawPop. The default case takes the integer
                // ids as well as the fixed-point numbers.
                switch (::lua_getfield(L, -1, names[k])) {
                    case LUA_TUSERDATA: sum += ::qor_lua_tovector3(L, -1).x; break;
                    case LUA_TBOOLEAN: sum += ::lua_toboolean(L, -1); break;
                    default: sum += ::lua_tonumberx(L, -1, nullptr).raw; break;
                }
                ::lua_settop(L, -2);
            }
            ::lua_settop(L, -2);
        }
        ::lua_settop(L, -2);
        return sum;
    }
};

// Runs both callables on one Scene, baseline first, and divides their total times. Taking turns
// within an iteration means that a slow spell of the machine tends to fall on both sides. The
// library's own time column covers the two together; only the counters tell them apart.
template <class Measured, class Baseline>
void Compare(benchmark::State& state, Measured measured, Baseline baseline) {
    Scene scene;
    double m = 0, b = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        baseline(scene);
        const auto t1 = std::chrono::steady_clock::now();
        measured(scene);
        const auto t2 = std::chrono::steady_clock::now();
        b += std::chrono::duration<double, std::nano>(t1 - t0).count();
        m += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    const double steps = static_cast<double>(state.iterations());
    // If measured takes 60 ms in all over 10 steps, that is 60,000 comps at 1,000 ns each and
    // 300,000 fields at 200 ns each.
    state.counters["ns_per_comp"] = m / (steps * kEntities * kCompsPerEntity);
    state.counters["ns_per_field"] = m / (steps * kEntities * kFieldsPerEntity);
    state.counters["baseline_ns_per_field"] = b / (steps * kEntities * kFieldsPerEntity);
    // Gives 0 instead of dividing by a baseline time of zero.
    state.counters["ratio"] = b > 0 ? m / b : 0;
}

// Host to script; target ratio <= 1.5.
void BM_PushVsBareSetField(benchmark::State& state) {
    // The measured side comes first and the baseline second, although Compare runs them the other
    // way round; swapping the arguments would invert the ratio.
    Compare(
        state, [](Scene& s) { s.Push(); }, [](Scene& s) { s.RawPush(); });
}

// Script to host: the pop of every changed comp and its copy-back, against bare
// reads alone.
void BM_PopVsBareGetField(benchmark::State& state) {
    Compare(
        state, [](Scene& s) { s.Pop(); }, [](Scene& s) { benchmark::DoNotOptimize(s.RawPop()); });
}

// The same pop against bare reads that copy back into the comps too.
void BM_PopVsBareCopyBack(benchmark::State& state) {
    Compare(
        state, [](Scene& s) { s.Pop(); }, [](Scene& s) { s.RawPopCopyBack(); });
}

// The pop's reads alone (without the copy-back) against the same reads made with
// bare calls: what the facade's checks cost on the pop.
void BM_PopReadsVsBareProtocol(benchmark::State& state) {
    // Written out instead of using Compare because part of each step has to stay outside both
    // timings.
    Scene scene;
    double m = 0, b = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(scene.RawProtocolPop());
        const auto t1 = std::chrono::steady_clock::now();
        ::lua_getglobal(scene.L, "hybrid");
        QorLuaCompConverterLibrary::ThreadedPopComps(scene.L, nullptr);
        ::lua_settop(scene.L, -2);
        // The clock is read before the copy-back, which still runs in every step so that each pop
        // is followed by its copy-back, as in Pop().
        const auto t2 = std::chrono::steady_clock::now();
        QorLuaCompConverterLibrary::CopyCompsFromScriptThread(scene.L);
        b += std::chrono::duration<double, std::nano>(t1 - t0).count();
        m += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    const double steps = static_cast<double>(state.iterations());
    state.counters["ns_per_field"] = m / (steps * kEntities * kFieldsPerEntity);
    state.counters["baseline_ns_per_field"] = b / (steps * kEntities * kFieldsPerEntity);
    state.counters["ratio"] = b > 0 ? m / b : 0;
}

}  // namespace

BENCHMARK(BM_PushVsBareSetField)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PopVsBareGetField)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PopVsBareCopyBack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PopReadsVsBareProtocol)->Unit(benchmark::kMillisecond);

// Each benchmark times both sides in one loop and keeps the ratio itself.
int main(int argc, char** argv) {
    // Only the push carries a target, a ratio of 1.5; the other rows pass 0 and are there to be
    // read. The names must match the functions registered above.
    return qor::bench::RunWithRatios(argc, argv,
                                     {{"push", "BM_PushVsBareSetField", "", 1.5},
                                      {"pop, copy-back both", "BM_PopVsBareCopyBack", "", 0},
                                      {"pop / bare reads", "BM_PopVsBareGetField", "", 0},
                                      {"pop reads only", "BM_PopReadsVsBareProtocol", "", 0}});
}
