// The records' codecs walked from their descriptions against the same work
// written out field by field: 1,000 swipe records (with a field kept in memory
// only and fields placed out of declaration order) written and read back in
// their byte form, and 1,000 login events pushed to the scripts as tables.
// Baselines write and read the same bytes, and set the same table fields, with
// bare calls in the same run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench_ratios.h"
#include "foundation/stream/fix_stream.h"
#include "runtime/input/qor_gesture_info.h"
#include "runtime/script/qor_script_event_converter.h"
#include "script/qor_lib.h"
#include "script/qor_lua_lib.h"

namespace {

using namespace qor;

// Sets the number of swipes and of login events, so one pass of each benchmark handles 1,000
// records.
constexpr int kRecords = 1000;

// Most fields vary with the index: swipe 21 has a travel distance of 3, 7 in centimetres, and a
// duration of about 0.35. previousPosition and swipeVelocity are left as constructed.
std::vector<QorSwipeInfo> Swipes() {
    std::vector<QorSwipeInfo> swipes(kRecords);
    for (int i = 0; i < kRecords; ++i) {
        QorSwipeInfo& s = swipes[static_cast<std::size_t>(i)];
        s.inputId = i;
        s.startPosition = FVector2(fix(i), fix(2));
        s.endPosition = FVector2(fix(3), fix(i));
        s.swipeDirection = FVector2(fix(1), fix::Zero);
        s.travelDistance = fix(i) / fix(7);
        s.travelDistanceInCentimeter = fix(i) / fix(3);
        s.swipeDuration = fix(i) / fix(60);
        s.swipeSameness = fix::One;
    }
    return swipes;
}

// The byte form as it was written by hand: swipeVelocity stays out, the
// duration comes before the distances.
void WriteBare(BinaryWriter& w, const QorSwipeInfo& s) {
    w.WriteInt32(s.inputId);
    FixedMathExtension::Write(w, s.startPosition);
    FixedMathExtension::Write(w, s.previousPosition);
    FixedMathExtension::Write(w, s.endPosition);
    FixedMathExtension::Write(w, s.swipeDirection);
    FixedMathExtension::Write(w, s.swipeDuration);
    FixedMathExtension::Write(w, s.travelDistance);
    FixedMathExtension::Write(w, s.swipeSameness);
    FixedMathExtension::Write(w, s.travelDistanceInCentimeter);
}
// Mirrors WriteBare call for call. It is fed bytes produced by the record's own Write, so its
// order must match that form too. swipeVelocity is not in the bytes and keeps whatever value the
// record had.
void ReadBare(BinaryReader& r, QorSwipeInfo& s) {
    s.inputId = r.ReadInt32();
    s.startPosition = FixedMathExtension::ReadFVector2(r);
    s.previousPosition = FixedMathExtension::ReadFVector2(r);
    s.endPosition = FixedMathExtension::ReadFVector2(r);
    s.swipeDirection = FixedMathExtension::ReadFVector2(r);
    // The duration and the distances are all read with ReadFix, so swapping two of these lines
    // would raise no error and just put values in the wrong fields.
    s.swipeDuration = FixedMathExtension::ReadFix(r);
    s.travelDistance = FixedMathExtension::ReadFix(r);
    s.swipeSameness = FixedMathExtension::ReadFix(r);
    s.travelDistanceInCentimeter = FixedMathExtension::ReadFix(r);
}

void BM_SwipeWriteDescribed(benchmark::State& state) {
    const std::vector<QorSwipeInfo> swipes = Swipes();
    BinaryWriter w;
    for (auto _ : state) {
        // One writer serves the whole run; clearing it at the start of each pass keeps the buffer
        // at 1,000 records instead of growing with every iteration.
        w.Clear();
        for (const QorSwipeInfo& s : swipes) s.Write(w);
        benchmark::DoNotOptimize(w.Buffer().data());
    }
}
void BM_SwipeWriteBare(benchmark::State& state) {
    const std::vector<QorSwipeInfo> swipes = Swipes();
    BinaryWriter w;
    for (auto _ : state) {
        w.Clear();
        for (const QorSwipeInfo& s : swipes) WriteBare(w, s);
        // Makes the buffer's address count as used, so the compiler cannot discard the writes as
        // dead work.
        benchmark::DoNotOptimize(w.Buffer().data());
    }
}

// Both read benchmarks decode these bytes, made by the described writer, so they differ only in
// how they read.
std::vector<std::uint8_t> SwipeBytes() {
    BinaryWriter w;
    for (const QorSwipeInfo& s : Swipes()) s.Write(w);
    return w.Take();
}

void BM_SwipeReadDescribed(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = SwipeBytes();
    std::vector<QorSwipeInfo> read(kRecords);
    for (auto _ : state) {
        // A fresh reader starts each pass at the first byte; one kept across passes would run past
        // the end on the second. The records are overwritten in place, so the vector is sized only
        // once, before timing.
        BinaryReader r(bytes);
        for (QorSwipeInfo& s : read) s.Read(r);
        benchmark::DoNotOptimize(read.data());
    }
}
void BM_SwipeReadBare(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = SwipeBytes();
    std::vector<QorSwipeInfo> read(kRecords);
    for (auto _ : state) {
        BinaryReader r(bytes);
        for (QorSwipeInfo& s : read) ReadBare(r, s);
        benchmark::DoNotOptimize(read.data());
    }
}

// Login 3 has error 3, openId "open3" and isGuest false. Every string is set, and isVerified is
// left as constructed.
QorTorvaneLoginEvent Login(int i) {
    QorTorvaneLoginEvent e;
    e.error = i;
    e.openId = "open" + std::to_string(i);
    e.token = std::string("token");
    e.isGuest = (i % 2) == 0;
    e.loginTime = std::string("12:00");
    return e;
}

// A Lua state with the event types registered, and 1,000 login events.
struct EventScene {
    lua_State* L = nullptr;
    std::vector<QorTorvaneLoginEvent> events;
    // Registry reference to the event's type value, used by the bare push. The starting -2 equals
    // Lua's LUA_NOREF, meaning no reference.
    int typeRef = -2;
    EventScene() {
        QorLib::qor_initialize();
        L = QorLuaLib::luaL_newstate();
        QorLuaLib::luaL_openlibs(L);
        QorScriptEventConverterLibrary::Initialize();
        QorScriptEventConverterLibrary::ThreadedRegisterEvents(L);
        // Read only after the events are registered on this state. CreateRef then turns the pushed
        // value into a reference, so the timed loop can fetch it by integer instead of by global
        // name.
        QorLuaLib::lua_getglobal(L, "QorTorvaneLoginEvent");
        typeRef = QorLuaLib::CreateRef(L);
        for (int i = 0; i < kRecords; ++i) events.push_back(Login(i));
    }
    ~EventScene() {
        // Unregistering takes the Lua state, so it has to come before the state is closed.
        QorScriptEventConverterLibrary::ThreadedUnregisterEvents(L);
        QorLuaLib::lua_close(L);
    }
};

// A null string becomes nil, and setting a new table's field to nil leaves that field absent. The
// explicit length lets text with embedded zero bytes through whole.
void PushString(lua_State* L, const QorEventString& s) {
    if (s) {
        QorLuaLib::lua_pushlstring(L, s->data(), s->size());
    } else {
        QorLuaLib::lua_pushnil(L);
    }
}

void BM_EventPushDescribed(benchmark::State& state) {
    EventScene scene;
    // Looked up once, outside the loop, so the timing covers the pushes and not the search for the
    // converter.
    auto& converter = QorScriptEventConverterLibrary::GetConverter<QorTorvaneLoginEvent>();
    for (auto _ : state) {
        for (const QorTorvaneLoginEvent& e : scene.events) {
            converter.ThreadedPushToStack(scene.L, nullptr, e);
            // Drops the pushed table so the stack returns to its level; otherwise each pass would
            // leave 1,000 values behind.
            QorLuaLib::lua_pop(scene.L, 1);
        }
    }
}
void BM_EventPushBare(benchmark::State& state) {
    EventScene scene;
    lua_State* L = scene.L;
    for (auto _ : state) {
        for (const QorTorvaneLoginEvent& e : scene.events) {
            // Seven slots are reserved for the type entry plus six event fields, so filling the
            // table needs no rehash. Adding a field means raising this number.
            QorLuaLib::lua_createtable(L, 0, 7);
            QorLuaLib::lua_rawgeti(L, QorLuaLib::LUA_REGISTRYINDEX, scene.typeRef);
            // With the value on top, the table is at -2. lua_setfield pops the value, which puts
            // the table back on top, so the same index works for each field below.
            QorLuaLib::lua_setfield(L, -2, "__type");
            QorLuaLib::lua_pushinteger(L, e.error);
            QorLuaLib::lua_setfield(L, -2, "error");
            PushString(L, e.openId);
            QorLuaLib::lua_setfield(L, -2, "openId");
            PushString(L, e.token);
            QorLuaLib::lua_setfield(L, -2, "token");
            QorLuaLib::lua_pushboolean(L, e.isGuest ? 1 : 0);
            QorLuaLib::lua_setfield(L, -2, "isGuest");
            QorLuaLib::lua_pushboolean(L, e.isVerified ? 1 : 0);
            QorLuaLib::lua_setfield(L, -2, "isVerified");
            PushString(L, e.loginTime);
            QorLuaLib::lua_setfield(L, -2, "loginTime");
            // Every value was popped as it was stored, so only the table is left to remove.
            QorLuaLib::lua_pop(L, 1);
        }
    }
}

}  // namespace

// With no explicit name, a benchmark is registered under its function's name; main refers to these
// six by those strings.
BENCHMARK(BM_SwipeWriteDescribed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SwipeWriteBare)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SwipeReadDescribed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SwipeReadBare)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EventPushDescribed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EventPushBare)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    // Each described codec is held to 1.25 times its bare partner: 100 us of bare writes allow 125
    // us.
    return qor::bench::RunWithRatios(argc, argv,
                                     {{"swipe write", "BM_SwipeWriteDescribed", "BM_SwipeWriteBare", 1.25},
                                      {"swipe read", "BM_SwipeReadDescribed", "BM_SwipeReadBare", 1.25},
                                      {"event push", "BM_EventPushDescribed", "BM_EventPushBare", 1.25}},
                                     qor::bench::RatioTime::ThreadCpu);
}
