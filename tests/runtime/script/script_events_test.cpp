/*
 * Checks how host events reach Lua scripts as tables in qor.hybridEvents. A raised event first
 * passes the host handlers, then waits on its type's script bus; the step end moves it to the
 * script side, and the next copy converts it and appends it to the array. The fixture builds the
 * world, the entity tables and the registrations which that path needs, and takes them down while
 * the Lua state is still alive. The tests cover the conversion of single events, then order and
 * loss over several steps, then arrays that cannot take more entries, and last the host handlers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ecs/ecs.h"
#include "platform/engine/base/engine_log.h"
#include "runtime/script/qor_event_bus.h"
#include "runtime/script/qor_script_event_bus.h"
#include "script/lua_fixture.h"
#include "script/qor_lua_entity_db.h"
#include "script/qor_scripted_unity_object_manager.h"

namespace qor {
namespace {

using L_ = QorLuaLib;

// Text of a Lua value with sorted keys, "__type" left out; vectors as (x,y,z).
constexpr const char* kDump = R"lua(
function dump(v)
  if type(v) == "table" then
    local keys = {}
    for k in pairs(v) do if k ~= "__type" then keys[#keys + 1] = k end end
    table.sort(keys, function(a, b) return tostring(a) < tostring(b) end)
    local parts = {}
    for _, k in ipairs(keys) do parts[#parts + 1] = tostring(k) .. "=" .. dump(v[k]) end
    return "{" .. table.concat(parts, ",") .. "}"
  elseif type(v) == "userdata" then
    return "(" .. tostring(v.x) .. "," .. tostring(v.y) .. "," .. tostring(v.z) .. ")"
  end
  return tostring(v)
end
-- The types of qor.hybridEvents in order, by the globals' names.
function typesOf(list)
  local names = {}
  for i, e in ipairs(list) do
    local found = "?"
    for name, t in pairs(_G) do if t == e.__type and type(name) == "string" and name:sub(-5) == "Event" then found = name end end
    names[#names + 1] = found
  end
  return table.concat(names, " ")
end
)lua";

class ScriptEventsTest : public testing::LuaTest {
protected:
    void SetUp() override {
        LuaTest::SetUp();
        Run(kDump);
        // A world whose entities 1 to 5 (Lua ids) have script tables {id = n}.
        manager = std::make_unique<QorSystemManager>();
        world = std::make_unique<QorWorld>();
        world->Initialize();
        manager->Initialize();
        // Each pass leaves the stack level: setfield pops the number and CreateRef takes the
        // table. For n = 3, host[3] is the entity whose table dumps as {id=3}. host[0] stays
        // unset.
        for (int n = 1; n <= 5; ++n) {
            L_::lua_createtable(L, 0, 1);
            L_::lua_pushinteger(L, n);
            L_::lua_setfield(L, -2, "id");
            host[n] = QorLuaEntityDatabase::CreateEntity(n, L_::CreateRef(L), std::nullopt);
        }
        QorEventHelper::Initialize();
        QorScriptEventBusLibrary::Initialize();
        QorScriptEventConverterLibrary::Initialize();
        // Makes the type table of each event in this Lua state. It runs after the converters are
        // set up and before the first conversion, whose "__type" is that table.
        QorScriptEventConverterLibrary::ThreadedRegisterEvents(L);
        Run("qor = { hybridEvents = {} }");
    }
    void TearDown() override {
        // Needs the Lua state, so it comes before LuaTest::TearDown. The shutdown runs in the
        // opposite order to SetUp.
        QorScriptEventConverterLibrary::ThreadedUnregisterEvents(L);
        QorScriptEventBusLibrary::Shutdown();
        QorEventHelper::Shutdown();
        // Disposes the world only while it is still the current instance.
        if (QorWorld::instance() == world.get()) world->Dispose();
        world.reset();
        manager.reset();
        LuaTest::TearDown();
    }
    // Converts one event outside the buses and returns its dump. The "__type" test compares table
    // identity with the global named after the type, since dump leaves that key out; a mismatch
    // gives "wrong __type", which no expected text equals. The object manager is null, so this
    // suits events that carry no engine objects.
    template <class E>
    std::string Convert(const E& e) {
        QorScriptEventConverterLibrary::GetConverter<E>().ThreadedPushToStack(L, nullptr, e);
        L_::lua_setglobal(L, "converted");
        return Eval("converted.__type == " + std::string(QorReflect<E>::schemaName)) == "true" ? Eval("dump(converted)")
                                                                                               : "wrong __type";
    }
    // The step end and the next script phase's copy.
    void EndStepAndCopy() {
        // Has to come first: the copy takes only what a step end has moved over, and events raised
        // since then wait for the next one.
        QorScriptEventBusLibrary::CopyEventsToScriptThread();
        QorScriptEventBusLibrary::ThreadedCopyEventsToLua(L, nullptr);
    }
    std::string Types() { return Eval("typesOf(qor.hybridEvents)"); }

    engine::LogCapture log;
    QorSystemTable systems;
    std::unique_ptr<QorSystemManager> manager;
    // Declared after manager, which its initializer names. The scopes below point at run and
    // systems, so they follow both and are destroyed before them.
    QorStandaloneGameRun run{manager};
    QorService<IQorGameRun>::Scope runInstalled{&run};
    QorService<QorSystemTable>::Scope systemsInstalled{&systems};
    std::unique_ptr<QorWorld> world;
    QorEntity host[6];
    // An id the fixture gives no script table, so looking up its table fails.
    static constexpr QorEntity kNoTable{999, 0};
};

// Fits event types with these two entity fields; the tests use it for overlaps and hits.
template <class E>
E Contact(QorEntity a, QorEntity b) {
    E e;
    e.entity = a;
    e.otherEntity = b;
    return e;
}

// The id is unsigned here but reaches Lua as a signed 32-bit number: 4294967295 becomes -1 and
// 2147483648 becomes -2147483648. An audio callback id, by contrast, keeps its unsigned value.
QorSoundEventRef Sound(const char* name, std::uint32_t id) { return {std::string(name), id}; }

// Catches wrong kinds, signs, field names and the nil forms of absent values.
TEST_F(ScriptEventsTest, ConvertersSetTheCatalogueFields) {
    Run("cb = function() end; cbRef = 0");
    L_::lua_getglobal(L, "cb");
    const int callbackRef = L_::CreateRef(L);
    // Stands for a callback that is absent though its reference exists. Assigning nil to a table
    // field stores nothing, so the expected dump has no callback key.
    L_::lua_pushnil(L);
    const int nilRef = L_::CreateRef(L);

    QorHotfixPrograssEvent progress;
    progress.value = fix(0.5);
    progress.path = std::string("a.bundle");
    QorPersonaVoiceEvent voice;
    voice.entityId = host[3].id;
    voice.voiceId = -4;
    voice.position = FVector3(fix(1), fix(2), fix(3));
    QorPersonaVoiceEvent voiceTwo = voice;
    // An id without a table. In this event the entity is optional, so the key is left out and the
    // conversion goes on.
    voiceTwo.entityId = 999;
    voiceTwo.voice = {Sound("a", 1), Sound("b", 2147483648u)};
    voiceTwo.voiceLoader = std::string("vl");
    QorAnimationPlayCompleteEvent done;
    done.entity = host[2];
    done.successful = true;
    done.name = std::string("run");
    done.callbackRef = callbackRef;
    QorAnimationPlayCompleteEvent doneNil = done;
    doneNil.callbackRef = nilRef;
    QorTorvaneLoginEvent login;
    login.error = -1;
    login.openId = std::string("o");
    login.isGuest = true;
    QorDiskUtlEvent disk;
    // 3 * 2^32 = 12884901888. Cut to 32 bits it would be 0, so the case shows that the full 64-bit
    // size gets through.
    disk.size = 4294967296LL * 3;
    disk.operation = 2;
    QorVideoPlayerEvent video;
    video.eventType = VideoPlayerEventType::Finished;

    struct Case {
        const char* what;
        std::string got;
        std::string expected;
    };
    // The conversions run while this array is built, before the first comparison, so both
    // references must be valid here. Eval("cb") gives the function's own text, which makes the
    // callback case compare identity and not just type.
    const Case cases[] = {
        {"no fields", Convert(MouseDownEvent{}), "{}"},
        {"exit: no fields", Convert(QorTorvaneExitEvent{}), "{}"},
        {"logout: no fields", Convert(QorChannelSdkLogoutEvent{}), "{}"},
        {"overlap entities", Convert(Contact<QorBeginOverlapEvent>(host[1], host[4])),
         "{entity={id=1},otherEntity={id=4}}"},
        {"video: absent path is nil", Convert(video), "{eventType=2}"},
        {"progress 0.5", Convert(progress), "{path=a.bundle,value=0.5}"},
        {"disk size past 2^32", Convert(disk), "{operation=2,size=12884901888}"},
        {"callback id 2^31 unchanged", Convert(QorAudioCallbackEvent{{}, 2147483648u}), "{callbackId=2147483648}"},
        {"persona sound without entity", Convert(QorPersonaSoundEvent{{}, 42, Sound("s", 4294967295u), {}}),
         "{position=(0.0,0.0,0.0),sound={id=-1,name=s}}"},
        {"empty voice list", Convert(voice), "{entity={id=3},position=(1.0,2.0,3.0),voice={},voiceId=-4}"},
        {"voice list, high id negative", Convert(voiceTwo),
         "{position=(1.0,2.0,3.0),voice={1={id=1,name=a},2={id=-2147483648,name=b}},voiceId=-4,voiceLoader=vl}"},
        {"animation callback", Convert(done), "{callback=" + Eval("cb") + ",entity={id=2},name=run,successful=true}"},
        {"callback reference holding nil", Convert(doneNil), "{entity={id=2},name=run,successful=true}"},
        {"login flags", Convert(login), "{error=-1,isGuest=true,isVerified=false,openId=o}"},
        {"pay status", Convert(QorPayEvent{{}, QorPayResult::Status::Cancel}), "{status=2}"},
        {"audio cs type", Convert(QorAudioCsEvent{{}, QorAudioCsEvent::Type::UnloadAa}), "{type=2}"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
    // Both references are released only now, after the conversions that read them.
    L_::ReleaseRef(L, callbackRef);
    L_::ReleaseRef(L, nilRef);
}

// Every type's fields, in the order they are set (a Lua table cannot show it).
TEST(ScriptEventCatalogue, FieldsInOrder) {
    // Rows are indexed by QorHybridEventId, so their order matters: row 8 is the finished
    // animation, "entity successful name callback". A new type needs its row at the place of its
    // id.
    const char* const expected[kQorHybridEventCount] = {
        "",
        "entity otherEntity",
        "entity otherEntity",
        "entity otherEntity",
        "path eventType",
        "entity name personaData prefab position scale offset lifetime follow",
        "entity sound position",
        "entity name value position",
        "entity successful name callback",
        "callbackId",
        "error openId token isGuest isVerified loginTime",
        "error",
        "error orderId productId",
        "",
        "operation message",
        "hasUnreadMessage",
        "error",
        "size error path",
        "error",
        "path error",
        "value path",
        "type",
        "size operation",
        "pageKey key value",
        "entity voice position voiceLoader voiceId",
        "userId sdkUserId username sdkUsername token extension timestamp",
        "message",
        "",
        "status",
        "code message",
    };
    int checked = 0;
    QorForEachHybridEventType([&]<class T>() {
        std::string keys;
        QorLuaForFields<QorLuaPush, T>(
            [&](const auto& f) { keys += (keys.empty() ? "" : " ") + std::string(QorLuaName(f)); });
        EXPECT_EQ(keys, expected[QorHybridEventId<T>]) << QorReflect<T>::schemaName;
        ++checked;
    });
    // Without this count, an enumeration that skipped a type would pass unnoticed.
    EXPECT_EQ(checked, kQorHybridEventCount);
}

// A persona data asset holding one effect template.
class PersonaAsset final : public engine::Object, public IQorSubobjectContainer {
public:
    using Object::Object;
    // The effect is not added to the registry by the test; it can be found only through this list.
    std::vector<engine::Handle<engine::Object>> templates;
    std::vector<engine::Handle<engine::Object>> CollectSubobjects() override { return templates; }
};

// Catches the template pushed at the top level instead of under the persona data
// its event names, and an absent object that is not the invalid id.
TEST_F(ScriptEventsTest, VisualEffectTemplateIsPushedUnderItsPersonaData) {
    QorScriptedUnityObjectManager registry;
    auto persona = engine::Handle<PersonaAsset>::Make("persona");
    auto effect = engine::Handle<engine::Object>::Make("effect");
    persona->templates = {effect};
    // The first object gets id 1, and the pairs expected below build on that.
    ASSERT_EQ(registry.AddObject(persona, "g"), 1);
    QorPersonaVisualEffectEvent e;
    e.personaData = persona;
    e.prefab = effect;
    // Returns the id pair stored under one key. The two pops remove the field and the event table,
    // so calls can follow one another.
    auto pushed = [&](const QorPersonaVisualEffectEvent& event, const char* key) {
        QorScriptEventConverterLibrary::GetConverter<QorPersonaVisualEffectEvent>().ThreadedPushToStack(L, &registry,
                                                                                                        event);
        L_::lua_getfield(L, -1, key);
        const QorUnityObjectIdPair pair = L_::qor_lua_tounityobject(L, -1);
        L_::lua_pop(L, 2);
        return pair;
    };
    EXPECT_EQ(pushed(e, "personaData"), (QorUnityObjectIdPair{1, 0}));
    // The effect has id 2 and names the persona, id 1, as its parent. Pushed at the top level it
    // would have no parent id. An empty handle gives 0 for both.
    EXPECT_EQ(pushed(e, "prefab"), (QorUnityObjectIdPair{2, 1}));
    EXPECT_EQ(pushed(QorPersonaVisualEffectEvent{}, "prefab"), (QorUnityObjectIdPair{0, 0}));
}

// An entity without a script table fails the contact events only, and a failed
// push leaves nothing on the stack.
TEST_F(ScriptEventsTest, MissingEntityFailsOnlyWhereNilIsNotAllowed) {
    // The first entity is valid and set before the second one fails, so the error strikes with a
    // half-built table on the stack. The level must still come back to this value.
    const int before = L_::lua_gettop(L);
    try {
        QorScriptEventConverterLibrary::GetConverter<QorOnHitEvent>().ThreadedPushToStack(
            L, nullptr, Contact<QorOnHitEvent>(host[1], kNoTable));
        FAIL() << "no error";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Entity ref not found for entity #999");
    }
    EXPECT_EQ(L_::lua_gettop(L), before);
    // Here the unknown entity is simply left out, and the other fields arrive.
    EXPECT_EQ(Convert(QorPersonaEventEvent{{}, 999, std::string("n"), std::nullopt, {}}),
              "{name=n,position=(0.0,0.0,0.0)}");
}

// "__type" is the table registration made, whatever the global holds later; all
// thirty globals exist.
TEST_F(ScriptEventsTest, TypeTablesAreTheRegisteredOnes) {
    // Swaps the global after registration. A converter that looked the type up by name at each
    // push would pick the empty table.
    Run("original = QorBeginOverlapEvent; QorBeginOverlapEvent = {}");
    // Raises on the script bus directly, without the host handlers.
    QorScriptEventBus<QorBeginOverlapEvent>::instance->Trigger(Contact<QorBeginOverlapEvent>(host[1], host[2]));
    EndStepAndCopy();
    EXPECT_EQ(Eval("qor.hybridEvents[1].__type == original"), "true");
    int globals = 0;
    QorForEachHybridEventType(
        [&]<class T>() { globals += Eval("type(" + std::string(QorReflect<T>::schemaName) + ")") == "table" ? 1 : 0; });
    EXPECT_EQ(globals, kQorHybridEventCount);
}

// Grouped by id, raise order within a type, after what the array already holds.
TEST_F(ScriptEventsTest, CopyOrderAndStartIndex) {
    // Two entries are already there, so the events must start at index 3.
    Run("qor.hybridEvents = { 'left', 'over' }");
    // Raised as hit, overlap, redeem 1, redeem 2, mouse; expected as mouse, overlap, hit, redeem
    // 1, redeem 2. The type id decides first, and the raise order counts only within one type.
    QorEventExtensions_Generated::Trigger(Contact<QorOnHitEvent>(host[1], host[2]));
    QorEventExtensions_Generated::Trigger(Contact<QorBeginOverlapEvent>(host[3], host[4]));
    QorEventExtensions_Generated::Trigger(QorRedeemCodeEvent{{}, 1, std::string("a")});
    QorEventExtensions_Generated::Trigger(QorRedeemCodeEvent{{}, 2, std::string("b")});
    QorEventExtensions_Generated::Trigger(MouseDownEvent{});
    // No step end has run yet, so this copy must find nothing.
    QorScriptEventBusLibrary::ThreadedCopyEventsToLua(L, nullptr);
    EXPECT_EQ(Eval("#qor.hybridEvents"), "2") << "nothing before the step end";
    EndStepAndCopy();
    EXPECT_EQ(Eval("qor.hybridEvents[1] .. qor.hybridEvents[2]"), "leftover");
    // typesOf would list the two strings as "?". With them gone the events move down to 1 to 5,
    // which puts the redeem codes at 4 and 5.
    Run("table.remove(qor.hybridEvents, 1) table.remove(qor.hybridEvents, 1)");
    EXPECT_EQ(Types(), "MouseDownEvent QorBeginOverlapEvent QorOnHitEvent QorRedeemCodeEvent QorRedeemCodeEvent");
    EXPECT_EQ(Eval("qor.hybridEvents[4].code .. qor.hybridEvents[5].code"), "12");
    EXPECT_EQ(log.Count(engine::LogSeverity::Info, "Mouse down"), 1u);
    // Copied once: the next copy adds nothing.
    EndStepAndCopy();
    EXPECT_EQ(Eval("#qor.hybridEvents"), "5");
}

// Each event arrives once and in raise order, even when a conversion fails or a
// phase skipped its copy; a new run drops what still waits.
TEST_F(ScriptEventsTest, AtMostOnceAndInOrder) {
    auto raise = [](int code) { QorEventExtensions_Generated::Trigger(QorRedeemCodeEvent{{}, code, std::nullopt}); };
    // Lists the arrivals since the last call, then installs a new array. Redeem events show their
    // code, hits show "hit", and anything else shows "?".
    auto codes = [&] {
        return Eval(
            "(function() local s = '' for _, e in ipairs(qor.hybridEvents) do "
            "s = s .. (e.code or e.__type == QorOnHitEvent and 'hit' or '?') .. ' ' end "
            "qor.hybridEvents = {} return s end)()");
    };
    // A failing event is reported and dropped; the others arrive once.
    raise(1);
    // Fails in conversion because its second entity has no table. The valid hit behind it must
    // still arrive, ahead of the redeem codes because hits have the lower type id.
    QorEventExtensions_Generated::Trigger(Contact<QorOnHitEvent>(host[1], kNoTable));
    QorEventExtensions_Generated::Trigger(Contact<QorOnHitEvent>(host[1], host[2]));
    raise(2);
    EndStepAndCopy();
    EXPECT_EQ(codes(), "hit 1 2 ");
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 1u);
    // A second round shows that the failed event is not kept for another try.
    EndStepAndCopy();
    EXPECT_EQ(codes(), "");

    // A phase that never copied: the waiting events stay ahead of newer ones.
    raise(3);
    // Two step ends without a copy between them: 4 must join 3 on the script side, not replace it.
    // 5 is raised after the last step end, so this copy gives "3 4 " and the next one "5 ".
    QorScriptEventBusLibrary::CopyEventsToScriptThread();
    raise(4);
    QorScriptEventBusLibrary::CopyEventsToScriptThread();
    raise(5);
    QorScriptEventBusLibrary::ThreadedCopyEventsToLua(L, nullptr);
    EXPECT_EQ(codes(), "3 4 ");
    EndStepAndCopy();
    EXPECT_EQ(codes(), "5 ");

    // Frames without a step neither swap nor copy.
    raise(6);
    EXPECT_EQ(codes(), "");
    // A new run's buses start empty.
    QorScriptEventBusLibrary::CopyEventsToScriptThread();
    // Event 6 has just moved to the script side and waits there. Initialize must drop it, so only
    // 7 arrives.
    QorScriptEventBusLibrary::Initialize();
    raise(7);
    EndStepAndCopy();
    EXPECT_EQ(codes(), "7 ");
}

// A broken array is reported as an error and drops the waiting events, so none
// of them arrives late.
TEST_F(ScriptEventsTest, HybridEventsNotATable) {
    QorEventExtensions_Generated::Trigger(QorPayEvent{});
    QorScriptEventBusLibrary::CopyEventsToScriptThread();
    Run("qor.hybridEvents = 3");
    const int before = L_::lua_gettop(L);
    // The throw must leave the stack level and must also clear the waiting event; once the array
    // is repaired, the next copy adds nothing.
    EXPECT_THROW(QorScriptEventBusLibrary::ThreadedCopyEventsToLua(L, nullptr), InvalidOperationError);
    EXPECT_EQ(L_::lua_gettop(L), before);
    Run("qor.hybridEvents = {}");
    EndStepAndCopy();
    EXPECT_EQ(Eval("#qor.hybridEvents"), "0");
}

// Catches an append index cut to 32 bits (events written over the array's
// start) or counted past the last int (undefined): a sparse table's border can
// lie anywhere, here at 2^40 and at 2^31 - 2, with few entries.
TEST_F(ScriptEventsTest, HybridEventsPastTheLastIndex) {
    // Fills the small indices and then each power of two from 16 to 1 << top. Lua may report any
    // border as the length of a table with gaps; a search by doubling finds these entries and
    // stops at the highest. The length assertions in this test confirm the border before anything
    // relies on it.
    Run("function sparse(top) local t = {} for i = 1, 5 do t[i] = 'old' end t[8] = 'old' t[9] = 'old' "
        "for k = 4, top do t[1 << k] = 'old' end return t end");
    QorEventExtensions_Generated::Trigger(QorPayEvent{});
    QorScriptEventBusLibrary::CopyEventsToScriptThread();
    Run("qor.hybridEvents = sparse(40)");
    ASSERT_EQ(Eval("#qor.hybridEvents"), "1099511627776");
    // 2^40 cut to 32 bits is 0, so a narrowed index would start writing at 1. The check that entry
    // 1 is still 'old' would catch that.
    EXPECT_THROW(QorScriptEventBusLibrary::ThreadedCopyEventsToLua(L, nullptr), InvalidOperationError);
    EXPECT_EQ(Eval("qor.hybridEvents[1]"), "old");
    Run("qor.hybridEvents = {}");
    EndStepAndCopy();
    EXPECT_EQ(Eval("#qor.hybridEvents"), "0") << "the waiting events were dropped";

    // Border 2^31 - 2: the first event takes the last index, the second has none.
    Run("qor.hybridEvents = sparse(30) for k = 1, 29 do qor.hybridEvents[(1 << 31) - (1 << k)] = 'old' end");
    // Adds 2^31 - 2^29, 2^31 - 2^28 and so on up to 2^31 - 2, the midpoints a halving search meets
    // between 2^30 and 2^31. The search is led to 2147483646 with few entries in memory.
    ASSERT_EQ(Eval("#qor.hybridEvents"), "2147483646");
    QorEventExtensions_Generated::Trigger(QorPayEvent{});
    QorEventExtensions_Generated::Trigger(QorPayEvent{});
    QorEventExtensions_Generated::Trigger(QorPayEvent{});
    // Unlike the 2^40 case this copy does not throw: it logs one error that counts the dropped
    // events.
    EndStepAndCopy();
    // The three events are all dropped, and even index 2147483647, still free, stays empty.
    // -2147483648 is where a 32-bit index would land if it wrapped past the last int.
    EXPECT_EQ(Eval("qor.hybridEvents[2147483647]"), "nil") << "the last int is no place to go on from";
    EXPECT_EQ(Eval("qor.hybridEvents[-2147483648]"), "nil");
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "'qor.hybridEvents' is full: 3 events dropped"), 1u);
}

// Test handlers on one event type; inert unless a test switches them on.
struct HandlerTrace {
    // The handlers stay on the bus after their test, since Shutdown removes just the table's own.
    // This switch keeps them from acting on disk events raised elsewhere.
    static inline bool on = false;
    static inline std::vector<std::string> calls;
};
// The operation number selects the behaviour: 1 raises a nested event, 3 throws, and other values
// are only recorded. The nested event carries 2, so the recursion ends after one level.
class FirstDiskHandler final : public QorEventSystem<QorDiskUtlEvent> {
public:
    void OnEvent(const QorDiskUtlEvent& e) override {
        if (!HandlerTrace::on) return;
        HandlerTrace::calls.push_back("first " + std::to_string(e.operation));
        if (e.operation == 1) QorEventExtensions_Generated::Trigger(QorDiskUtlEvent{{}, 2, 0});
        if (e.operation == 3) throw InvalidOperationError("handler failed");
    }
};
class SecondDiskHandler final : public QorEventSystem<QorDiskUtlEvent> {
public:
    void OnEvent(const QorDiskUtlEvent& e) override {
        if (HandlerTrace::on) HandlerTrace::calls.push_back("second " + std::to_string(e.operation));
    }
};

// Host handlers run first, in registration order; a nested raise lands before
// the outer event; a failing handler keeps its event from the scripts.
TEST_F(ScriptEventsTest, HostHandlersRunFirst) {
    // A static local registers the pair once per process. If the test is repeated, the count of 2
    // checked below still holds.
    static const bool registered = [] {
        QorEventHelper::InitializeSystem<FirstDiskHandler>();
        QorEventHelper::InitializeSystem<SecondDiskHandler>();
        return true;
    }();
    ASSERT_TRUE(registered);
    // The program's start registered the handler table once; its end removes them.
    EXPECT_EQ(QorEventBus<MouseDownEvent>::instance().systemCount(), 1u);
    QorEventHelper::Shutdown();
    EXPECT_EQ(QorEventBus<MouseDownEvent>::instance().systemCount(), 0u);
    EXPECT_EQ(QorEventBus<QorDiskUtlEvent>::instance().systemCount(), 2u) << "only the table's handlers go";
    // Restores the table's handlers, so that TearDown meets the state SetUp left.
    QorEventHelper::Initialize();
    EXPECT_EQ(QorEventBus<MouseDownEvent>::instance().systemCount(), 1u);
    HandlerTrace::on = true;
    HandlerTrace::calls.clear();
    // The first handler raises event 2 before the second handler has seen event 1. Event 2
    // therefore passes both handlers and reaches the script bus first: "first 1", "first 2",
    // "second 2", "second 1".
    QorEventExtensions_Generated::Trigger(QorDiskUtlEvent{{}, 1, 10});
    // The throw in the first handler ends the raise: there is no "second 3", and the event does
    // not reach the script bus.
    EXPECT_THROW(QorEventExtensions_Generated::Trigger(QorDiskUtlEvent{{}, 3, 30}), InvalidOperationError);
    // This Trigger runs the host handlers without passing the event on to the scripts, so 4 is
    // traced but not waiting.
    QorEventExtensions::Trigger(QorDiskUtlEvent{{}, 4, 40});
    HandlerTrace::on = false;
    EXPECT_EQ(HandlerTrace::calls, (std::vector<std::string>{"first 1", "first 2", "second 2", "second 1", "first 3",
                                                             "first 4", "second 4"}));
    // No step end has run, so the events are still on the main-thread side: 2, the nested one,
    // ahead of 1.
    const auto& waiting = QorScriptEventBus<QorDiskUtlEvent>::instance->eventsOnMainThread();
    ASSERT_EQ(waiting.size(), 2u) << "the failed and the host-only events stay out";
    EXPECT_EQ(waiting[0].operation, 2);
    EXPECT_EQ(waiting[1].operation, 1);
}

}  // namespace
}  // namespace qor
