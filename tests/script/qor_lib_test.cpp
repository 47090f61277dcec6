// The framework services of the library through QorLib against real Lua: the six
// request queues, futures and completions, the schema registry, native and
// engine-object values, and the packed content decoder.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "lua_fixture.h"
#include "testsupport/packed_content.h"

namespace qor::testing {
namespace {

using L_ = QorLuaLib;

using Content = test::PackedContent;

// Runs each test through the two sides of the library: script text goes in through Run, Eval and
// Failure, while the C++ body plays the host by reading queues and completing futures. Eval gives
// its result as text, so expected values such as "42" and "2.0" also tell integers from fix
// numbers.
class QorLibTest : public LuaTest {
protected:
    std::int64_t Int(const std::string& expr) {
        Push(expr);
        const std::int64_t v = L_::lua_tointeger(L, -1);
        L_::lua_pop(L, 1);
        return v;
    }
};

// Each request kind reaches the host with exactly the fields the script gave.
TEST_F(QorLibTest, RequestsReachTheHostWithTheirFields) {
    // The literals join into one chunk with no space or newline between them. That works because
    // Lua needs no separator after a closing bracket: "f = {}f.conf = ..." is two statements. Keep
    // it in mind when adding a line that begins with a parenthesis, which Lua would read as a call
    // on the value before it.
    Run("f = {}"
        "f.conf = qlua.loadConf('defs/hero', false, 3, 1)"
        "f.guid = qlua.loadConf('0123abcd', true)"
        "f.map = qlua.loadMap('maps/forest', 2)"
        "f.obj = qlua.loadUnityObject('guid-1', 'Sword', 4, 5)"
        "f.gui = qlua.loadGui('ui/shop', 1)"
        "f.web = qlua.webRequest('https://example.invalid/a', 'POST', 'tok', '{\"a\":1}')"
        "f.lv = qlua.loadLocalValue('volume', '0.5')"
        "qlua.saveLocalValue('name', 'pilot')"
        "qlua.deleteLocalValue('old')");
    // ASSERT rather than EXPECT: the getters return optionals that are dereferenced below, so a
    // short queue has to stop the test here.
    ASSERT_EQ(QorLib::qor_get_conf_load_item_count(), 2);
    const auto conf = *QorLib::qor_get_conf_load_item(0);
    EXPECT_FALSE(conf.loadByGuid);
    EXPECT_EQ(conf.name, "defs/hero");
    EXPECT_EQ(conf.priority, 3);
    // The fourth script argument, 1, selects this load type. The second request leaves it out and
    // gets Default.
    EXPECT_EQ(conf.type, ConfLoadType::LegacySingletonRecord);
    EXPECT_NE(conf.stacktrace.find("stack traceback"), std::string::npos);
    const auto guid = *QorLib::qor_get_conf_load_item(1);
    EXPECT_TRUE(guid.loadByGuid);
    EXPECT_EQ(guid.type, ConfLoadType::Default);
    // Two requests in the same queue still carry different future numbers, otherwise completing
    // one would resolve the other.
    EXPECT_NE(guid.futureRef, conf.futureRef);

    ASSERT_EQ(QorLib::qor_get_map_load_item_count(), 1);
    const auto map = *QorLib::qor_get_map_load_item(0);
    EXPECT_EQ(map.name, "maps/forest");
    EXPECT_EQ(map.priority, 2);

    ASSERT_EQ(QorLib::qor_get_unity_object_load_item_count(), 1);
    const auto obj = *QorLib::qor_get_unity_object_load_item(0);
    EXPECT_EQ(obj.guid, "guid-1");
    EXPECT_EQ(obj.assetName, "Sword");
    EXPECT_EQ(obj.assetType, 4);
    EXPECT_EQ(obj.priority, 5);

    ASSERT_EQ(QorLib::qor_get_gui_load_item_count(), 1);
    EXPECT_EQ(QorLib::qor_get_gui_load_item(0)->name, "ui/shop");

    ASSERT_EQ(QorLib::qor_get_web_load_item_count(), 1);
    const auto web = *QorLib::qor_get_web_load_item(0);
    EXPECT_EQ(web.uri, "https://example.invalid/a");
    EXPECT_EQ(web.verb, "POST");
    EXPECT_EQ(web.token, "tok");
    EXPECT_EQ(web.extraData, "{\"a\":1}");

    // Load, save and delete share one queue, so the count is 3 and the items stand in the order
    // the script made the calls. The type field is what tells them apart.
    ASSERT_EQ(QorLib::qor_get_local_value_item_count(), 3);
    const auto load = *QorLib::qor_get_local_value_item(0);
    EXPECT_EQ(load.type, LocalValueItemType::Load);
    EXPECT_EQ(load.key, "volume");
    EXPECT_EQ(load.value, "0.5");
    EXPECT_EQ(QorLib::qor_get_local_value_item(1)->type, LocalValueItemType::Save);
    EXPECT_EQ(QorLib::qor_get_local_value_item(1)->value, "pilot");
    const auto del = *QorLib::qor_get_local_value_item(2);
    EXPECT_EQ(del.type, LocalValueItemType::DeleteKey);
    EXPECT_EQ(del.value, "");  // a null value reads as ""
    // With three items the valid indexes are 0 to 2. One past the end and a negative index both
    // give an empty optional, so a host loop that overruns gets no item.
    EXPECT_FALSE(QorLib::qor_get_local_value_item(3).has_value());
    EXPECT_FALSE(QorLib::qor_get_local_value_item(-1).has_value());

    // Clearing empties each queue; a new count starts at 0.
    QorLib::qor_clear_conf_load_items();
    QorLib::qor_clear_map_load_items();
    QorLib::qor_clear_unity_object_load_items();
    QorLib::qor_clear_gui_load_items();
    QorLib::qor_clear_web_load_items();
    QorLib::qor_clear_local_value_items();
    // Checks all six counts together after all six clears, since each queue is cleared by its own
    // call.
    for (int n : {QorLib::qor_get_conf_load_item_count(), QorLib::qor_get_map_load_item_count(),
                  QorLib::qor_get_unity_object_load_item_count(), QorLib::qor_get_gui_load_item_count(),
                  QorLib::qor_get_web_load_item_count(), QorLib::qor_get_local_value_item_count()})
        EXPECT_EQ(n, 0);
    Run("qlua.loadMap('maps/cave')");
    EXPECT_EQ(QorLib::qor_get_map_load_item_count(), 1);
}

// Completions resolve the futures scripts wait on, by callback and by await.
TEST_F(QorLibTest, CompletionsResolveFutures) {
    // The two ways of waiting need different set-up. The web future gets a callback, while the
    // stored value is awaited inside a coroutine, because await has to suspend something. The
    // resume runs that coroutine up to its await, which also puts the request in the queue;
    // without it there would be no item to read a future number from.
    Run("got = {}"
        "local web = qlua.webRequest('u')"
        "web:onComplete(function(v) got.web = v.response .. ':' .. v.code .. ':' .. v.error end)"
        "co = coroutine.create(function() got.lv = qlua.loadLocalValue('k'):await() end)"
        "coroutine.resume(co)"
        "obj = qlua.loadUnityObject('g', 'a', 1)"
        "gui = qlua.loadGui('ui/w')");
    // The future number is the only link between a queued item and the script's pending future, so
    // the host must take it from the queue and hand it back on completion.
    const int webRef = QorLib::qor_get_web_load_item(0)->futureRef;
    const int lvRef = QorLib::qor_get_local_value_item(0)->futureRef;
    const int objRef = QorLib::qor_get_unity_object_load_item(0)->futureRef;
    const int guiRef = QorLib::qor_get_gui_load_item(0)->futureRef;
    EXPECT_EQ(Eval("obj:isDone()"), "false");

    // An HTTP failure still completes the future: the 404 and its error text arrive as fields of
    // the value. The callback joins them into "body:404:Not Found".
    QorLib::qor_complete_web_load(L, "body", 404, "Not Found", webRef);
    // Completing this future resumes the waiting coroutine with "stored" as the result of await.
    // It then runs to its end, which is why its status is "dead" below.
    QorLib::qor_complete_local_value_load(L, "stored", lvRef);
    QorLib::qor_complete_unity_object_load(L, "g", "a", 17, objRef);
    Run("control = { kind = 'window' }");
    L_::lua_getglobal(L, "control");
    // The control is passed to the host entry as a registry reference, not as a stack value. The
    // test releases its own reference right after completion, so the later gui:getValue() check
    // does not rest on that reference still being held.
    const int controlRef = L_::CreateRef(L);
    QorLib::qor_complete_gui_load(L, controlRef, guiRef);
    L_::ReleaseRef(L, controlRef);

    EXPECT_EQ(Eval("got.web"), "body:404:Not Found");
    EXPECT_EQ(Eval("got.lv"), "stored");
    EXPECT_EQ(Eval("coroutine.status(co)"), "dead");
    EXPECT_EQ(Eval("obj:getValue().id"), "17");
    // Completion also files the object under its GUID and asset name, so a later getAsset with the
    // same pair returns the very value the future holds.
    EXPECT_EQ(Eval("obj:getValue() == qlua.getAsset('g', 'a')"), "true");
    EXPECT_EQ(Eval("gui:getValue() == control"), "true");
    EXPECT_TRUE(LuaCallbacks::errors.empty());

    // A second completion of the same number is reported, not applied.
    QorLib::qor_complete_local_value_load(L, "again", lvRef);
    EXPECT_EQ(LuaCallbacks::errors.size(), 1u);
    EXPECT_EQ(Eval("got.lv"), "stored");
}

// A web body holding NUL bytes reaches the script whole, not cut at the first NUL.
TEST_F(QorLibTest, WebBodyKeepsNulBytes) {
    // The length alone would not show that the bytes after the first NUL are right, so the
    // callback also keeps the last two bytes.
    Run("got = {} qlua.webRequest('u'):onComplete(function(v) got.n = #v.response got.tail = v.response:sub(-2) end)");
    const int webRef = QorLib::qor_get_web_load_item(0)->futureRef;
    using namespace std::string_literals;
    // The s suffix matters: it builds the string from the literal's full length, five bytes here.
    // A plain char pointer would be measured up to the first NUL and give just "a", and the test
    // would no longer exercise the case.
    QorLib::qor_complete_web_load(L, "a\0b\0c"s, 200, "", webRef);
    EXPECT_EQ(Eval("got.n"), "5");
    EXPECT_EQ(Eval("got.tail"), "\0c"s);
    EXPECT_TRUE(LuaCallbacks::errors.empty());
}

// A definition completes in the host's order: ref, table, complete, release.
TEST_F(QorLibTest, DefinitionAndMapCompletion) {
    Run("def = qlua.loadConf('defs/hero') map = qlua.loadMap('maps/forest')");
    const int defRef = QorLib::qor_get_conf_load_item(0)->futureRef;
    const int mapRef = QorLib::qor_get_map_load_item(0)->futureRef;

    Content weapon;
    // The raw value 2^53 + 1 needs 54 significant bits, one more than a double holds, so a trip
    // through double would drop the last bit. Divided by 2^32 it is 2^21 + 2^-32, the sum the
    // script compares with below.
    weapon.Table(2).Str("damage").Fix(fix(12)).Str("range").Fix(fix::FromRaw((std::int64_t{1} << 53) + 1));
    Content hero;
    // The 'r' tag marks the string as the name of another definition. The decoder puts that
    // definition's table in its place, so the script can read def.value.weapon.damage directly.
    hero.Table(3).Str("name").Str("Ace").Str("level").Int(7).Str("weapon").Str("defs/weapon", 'r');
    // Both references are made before either table is filled, and the weapon is filled before the
    // hero that points to it. A reference to a definition that has no table is an error, so this
    // order is what lets the hero decode.
    QorLib::qor_generate_conf_ref(L, "defs/weapon");
    QorLib::qor_generate_conf_ref(L, "defs/hero");
    QorLib::qor_generate_conf_table(L, "defs/weapon", weapon.Entry());
    QorLib::qor_generate_conf_table(L, "defs/hero", hero.Entry());
    QorLib::qor_complete_conf_load(L, "defs/hero", defRef, ConfLoadType::Default);
    // The host drops its references once the future is complete. The reads that follow show that
    // the tables outlive them, the nested weapon included.
    QorLib::qor_release_conf_ref(L, "defs/weapon");
    QorLib::qor_release_conf_ref(L, "defs/hero");
    // The pieces are "Ace", the integer 7 and the fix number 12.0. The last prints with its
    // decimal part, which shows that the two number kinds stay distinct after decoding.
    EXPECT_EQ(Eval("def.value.name .. def.value.level .. def.value.weapon.damage"), "Ace712.0");
    // Definition numbers are raw fix values: one past 53 significant bits stays whole.
    EXPECT_EQ(Eval("def.value.weapon.range == 2^21 + 2^-32"), "true");

    Content area;
    area.Table(1).Str("size").Int(3);
    // "Root" serves as a parent without being created here, but any other parent must exist first:
    // an unknown one is reported. So the forest is made before the hut that hangs under it.
    QorLib::qor_create_map(L, "maps/forest", area.Entry(), "Root");
    QorLib::qor_create_map(L, "maps/forest/hut", Content().Table(0).Entry(), "maps/forest");
    QorLib::qor_complete_map_load(L, "maps/forest", mapRef);
    EXPECT_EQ(Eval("map.value.content.size .. map.value.children[1].name .. map.value.parent.name"),
              "3maps/forest/hutRoot");
    EXPECT_TRUE(LuaCallbacks::errors.empty());

    // The preload at start-up: a reference by GUID, the table, then completion.
    QorLib::qor_generate_conf_ref(L, "guid-9");
    QorLib::qor_generate_conf_table(L, "guid-9", Content().Table(1).Str("v").Int(9).Entry());
    // A preload has no script waiting on it, so there is no future number. The table made under
    // the GUID is published in qlua.preloads under the second name.
    QorLib::qor_complete_conf_preload(L, "guid-9", "defs/preloaded");
    EXPECT_EQ(Eval("qlua.preloads['defs/preloaded'].v"), "9");
}

// With the check on, definition tables refuse writes; reads, # and pairs still work.
TEST_F(QorLibTest, ReadOnlyDefinitions) {
    QorLib::qor_set_conf_readonly_check(1);
    Run("d = qlua.loadConf('defs/a')");
    const int ref = QorLib::qor_get_conf_load_item(0)->futureRef;
    Content c;
    // The outer table holds two pairs: key 1 with "x", and "nested" with a table of its own. So #
    // gives 1 while pairs visits 2, and the first check reads "1", "x" and "2" as "1x2".
    c.Table(2).Int(1).Str("x").Str("nested").Table(1).Str("k").Int(2);
    QorLib::qor_generate_conf_ref(L, "defs/a");
    QorLib::qor_generate_conf_table(L, "defs/a", c.Entry());
    QorLib::qor_complete_conf_load(L, "defs/a", ref, ConfLoadType::Default);
    EXPECT_EQ(Eval("#d.value .. d.value[1] .. d.value.nested.k"), "1x2");
    EXPECT_EQ(Eval("(function() local n = 0 for _ in pairs(d.value) do n = n + 1 end return n end)()"), "2");
    // This write adds a key that does not exist yet. The chunk runs through luaL_dostring
    // directly, which leaves the error message on the stack, so it is read there and popped
    // afterwards.
    EXPECT_NE(L_::luaL_dostring(L, "d.value.level = 3"), L_::LUA_OK);
    EXPECT_NE(L_::lua_tostring(L, -1).value_or("").find("read-only definition 'defs/a'"), std::string::npos);
    L_::lua_pop(L, 1);
    // This write changes a key that is already present, in a nested table. Lua consults __newindex
    // for absent keys only, so refusing this one takes more than setting that metamethod on the
    // table holding the data. The message still names the definition that owns the nested table.
    EXPECT_NE(Failure("d.value.nested.k = 3").find("read-only definition 'defs/a'"), std::string::npos);
}

// Packed content is read with bounds: every bad buffer is an error, never a crash.
TEST_F(QorLibTest, BadContentIsRefused) {
    // Each case holds the bytes of one value without an entry header, and the reason expected for
    // it. The name only labels a failing case.
    const struct {
        const char* name;
        std::vector<std::uint8_t> value;
        const char* reason;
    } cases[] = {
        {"empty", {}, "the content ends too early"},
        {"unknown tag", {'?'}, "unknown value tag"},
        {"short integer", {'i', 1, 2}, "the content ends too early"},
        {"short string count", {'s', 1}, "the content ends too early"},
        {"short vector", {'v', 2, 1}, "the content ends too early"},
        {"string past the end", Content().Tag('s').U32(100).bytes, "a string runs past the end of the content"},
        {"huge table count", Content().Table(0xFFFFFFFF).bytes, "a table counts more entries than the content holds"},
        {"nil key", Content().Table(1).Tag('z').Int(1).bytes, "a table key is nil"},
        {"trailing bytes", Content().Int(1).Int(2).bytes, "bytes after the end of the content"},
        {"unknown reference", Content().Str("defs/none", 'r').bytes, "a referenced definition has no table"},
        {"bad vector kind", {'v', 9}, "unknown native value kind"},
        {"deep nesting",
         [] {
             // A hundred tables, each the value of key 1 in the one before. The last key has no
             // value at all, so the content is also cut short; the depth limit has to fire before
             // the reader gets that far, or the reason would be a different one.
             Content c;
             for (int i = 0; i < 100; ++i) c.Table(1).Int(1);
             return c.bytes;
         }(),
         "the content nests too deeply"},
    };
    std::vector<std::tuple<const char*, std::vector<std::uint8_t>, const char*>> entries;
    // EntryOf puts a valid header in front, so the reader gets past it and meets the damage in the
    // value itself. The entries added after this loop are complete buffers whose header is the
    // damaged part.
    for (const auto& c : cases) entries.emplace_back(c.name, Content::EntryOf(c.value), c.reason);
    // A damaged entry header is refused the same way.
    entries.emplace_back("no header", std::vector<std::uint8_t>{1, 0, 0, 0}, "the content ends before its header");
    entries.emplace_back("header past the end", std::vector<std::uint8_t>{1, 0, 0, 0, 100, 0, 0, 0, 0, 0},
                         "the header runs past the end of the content");
    // The largest 32-bit size. Added to an offset in 32-bit arithmetic it would wrap round to a
    // small number and seem to fit, so this case catches a bounds check written as such a sum.
    entries.emplace_back("huge header size", std::vector<std::uint8_t>{1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 'z'},
                         "the header runs past the end of the content");
    for (const auto& [name, bytes, reason] : entries) {
        // Errors start from none for each case, so the counts 1 and 2 below mean exactly one
        // report from the definition entry and one from the map entry.
        LuaCallbacks::errors.clear();
        QorLib::qor_generate_conf_ref(L, "defs/bad");
        QorLib::qor_generate_conf_table(L, "defs/bad", bytes);
        ASSERT_EQ(LuaCallbacks::errors.size(), 1u) << name;
        EXPECT_NE(LuaCallbacks::errors[0].find(std::string("definition 'defs/bad': ") + reason), std::string::npos)
            << name << ": " << LuaCallbacks::errors[0];
        // The same bytes go through the map entry too. Both must give the same reason, each behind
        // its own prefix, so that a message tells which content was bad.
        QorLib::qor_create_map(L, "maps/bad", bytes, "Root");
        ASSERT_EQ(LuaCallbacks::errors.size(), 2u) << name;
        EXPECT_NE(LuaCallbacks::errors[1].find(std::string("map 'maps/bad': ") + reason), std::string::npos)
            << name << ": " << LuaCallbacks::errors[1];
        // The reference exists even though its table was refused, so it is released here before
        // the next case makes one under the same name.
        QorLib::qor_release_conf_ref(L, "defs/bad");
    }
}

// Random damage to valid content is either read or refused, never more.
TEST_F(QorLibTest, MutatedContentNeverCrashes) {
    // The content mixes strings, integers, a fix number, a nested list, a native vector and a nil
    // value, so that random damage lands in many branches of the reader. A nil is accepted as a
    // value, though not as a key.
    Content valid;
    valid.Table(4).Str("name").Str("Ace").Str("list").Table(2).Int(1).Fix(fix(2)).Int(2).Tag('T');
    // The kind byte of the vector is pushed straight into the buffer. push_back returns nothing,
    // which ends the chain, and the three raw 64-bit components follow in the next statement.
    valid.Str("pos").Tag('v').bytes.push_back(2);
    valid.I64(1).I64(2).I64(3).Str("n").Tag('z');
    QorLib::qor_generate_conf_ref(L, "defs/fuzz");
    // The undamaged content must decode first; otherwise each mutation could be refused for the
    // same fault and the loop would prove little.
    QorLib::qor_generate_conf_table(L, "defs/fuzz", valid.Entry());
    ASSERT_TRUE(LuaCallbacks::errors.empty()) << LuaCallbacks::errors[0];
    std::uint32_t state = 99;
    // A linear congruential generator that relies on unsigned wrap-around. The fixed seed gives
    // the same sequence in every run, so a failing iteration can be repeated.
    auto next = [&] { return state = state * 1664525u + 1013904223u; };
    for (int i = 0; i < 500; ++i) {
        auto bytes = valid.Entry();
        const int flips = 1 + static_cast<int>(next() % 3);
        // Overwrites one to three bytes; a draw may hit the same position twice or write the value
        // already there. The new value comes from the top eight bits because the low bits of such
        // a generator repeat after a short period.
        for (int f = 0; f < flips; ++f) bytes[next() % bytes.size()] = static_cast<std::uint8_t>(next() >> 24);
        // Some buffers are also cut. The new length runs from 0 to one less than the old one, so
        // an empty buffer is possible, and the content never grows.
        if (next() % 4 == 0) bytes.resize(next() % bytes.size());
        QorLib::qor_generate_conf_table(L, "defs/fuzz", bytes);
        // A new name for each round keeps the maps apart, while the definition is filled again and
        // again under one reference.
        const std::string map = "maps/fuzz" + std::to_string(i);
        QorLib::qor_create_map(L, map.c_str(), bytes, "Root");
        // Whether the bytes were read or refused does not matter here, so errors are not counted.
        // What must hold is the stack height: an early exit that left a half-built table behind
        // would show up at once.
        ASSERT_EQ(L_::lua_gettop(L), top);
    }
    QorLib::qor_release_conf_ref(L, "defs/fuzz");
}

// The prototype carries __typeIndex and the defaults; each component gets fresh
// list and dictionary tables; unregister drops the type.
TEST_F(QorLibTest, SchemaRegistration) {
    // Registration is a sequence: begin opens a type, each add call puts a field in it, and end
    // names it and returns its registry reference. Add or end without an open type is reported as
    // an error.
    QorLib::qor_begin_register_comp(L);
    QorLib::qor_comp_add_bool_field(L, "enabled", 1);
    QorLib::qor_comp_add_int_field(L, "count", 42);
    // One raw unit above 1, the smallest step the format has, so any rounding of the default on
    // its way into Lua shows in the bit comparison below.
    QorLib::qor_comp_add_fix_field(L, "speed", fix::FromRaw(fix::ONE + 1));
    QorLib::qor_comp_add_vector3_field(L, "position", FVector3(fix(1), fix(2), fix::FromRaw(3)));
    QorLib::qor_comp_add_quaternion_field(L, "rotation", FQuaternion(fix(), fix(), fix(), fix(1)));
    QorLib::qor_comp_add_color_field(L, "tint", FColor(fix(1), fix(), fix(), fix(1)));
    QorLib::qor_comp_add_vector2_field(L, "size", FVector2(fix(4), fix(5)));
    QorLib::qor_comp_add_string_field(L, "label", "hero");
    QorLib::qor_comp_add_unity_object_field(L, "mesh", 0);
    QorLib::qor_comp_add_list_field(L, "items");
    QorLib::qor_comp_add_dictionary_field(L, "tags");
    // The arguments after the state are the type index, the name and the read-only flag.
    const int ref = QorLib::qor_end_register_comp(L, 12, "QorTransformComp", 1);
    ASSERT_GT(ref, 0);

    // Reaches the prototype through the returned reference, as the host would, and makes it a
    // global so that the script checks can name it. lua_setglobal pops it again.
    L_::lua_rawgeti(L, L_::LUA_REGISTRYINDEX, ref);
    L_::lua_setglobal(L, "proto");
    EXPECT_EQ(Eval("proto.__typeIndex"), "12");
    EXPECT_EQ(Eval("proto.enabled"), "true");
    EXPECT_EQ(Eval("proto.count"), "42");
    EXPECT_EQ(Eval("proto.label"), "hero");
    EXPECT_EQ(Eval("proto.position.y"), "2.0");
    // List and dictionary fields are left out of the prototype on purpose of sharing: a table
    // stored there would be seen by all components that fall back to it. newComp makes them for
    // each component instead.
    EXPECT_EQ(Eval("proto.items"), "nil");
    EXPECT_EQ(Eval("qlua.getCompType('QorTransformComp') == proto"), "true");

    // newComp accepts the prototype table or the registered name; both must lead to the same type.
    Run("a = qlua.newComp(proto) b = qlua.newComp('QorTransformComp')");
    EXPECT_EQ(Eval("a.__prototype == proto and a.count == 42 and a.enabled"), "true");
    EXPECT_EQ(Eval("type(a.items) == 'table' and type(a.tags) == 'table' and a.items ~= b.items"), "true");
    // readOnly is advisory: scripts still write components of such a type.
    Run("a.count = 5 a.items[1] = 'x'");
    // Reads "5", "1" and "0": the new count, one item in a, and none in b, whose list is a
    // separate table.
    EXPECT_EQ(Eval("a.count .. #a.items .. #b.items"), "510");

    // The default fix value comes back bit for bit.
    L_::lua_getglobal(L, "proto");
    L_::lua_getfield(L, -1, "speed");
    EXPECT_EQ(L_::lua_tonumber(L, -1).RawValue(), fix::ONE + 1);
    // The index is -2 because the speed value now lies above the prototype. The pop further down
    // removes all three: prototype, speed and position.
    L_::lua_getfield(L, -2, "position");
    EXPECT_EQ(L_::qor_lua_tovector3(L, -1), FVector3(fix(1), fix(2), fix::FromRaw(3)));
    L_::lua_pop(L, 3);

    // Unregister needs the name and reference that registration returned.
    QorLib::qor_unregister_comp(L, "QorTransformComp", ref + 1000);
    EXPECT_EQ(LuaCallbacks::errors.size(), 1u);
    EXPECT_EQ(Eval("qlua.getCompType('QorTransformComp') == proto"), "true");
    // The wrong reference above was reported and left the type in place. With the matching pair
    // the type goes and no further error appears.
    QorLib::qor_unregister_comp(L, "QorTransformComp", ref);
    EXPECT_EQ(Eval("qlua.getCompType('QorTransformComp')"), "nil");
    // Lua's reference list keeps a number in a freed slot, where a live one would still give the
    // prototype table.
    EXPECT_EQ(L_::lua_rawgeti(L, L_::LUA_REGISTRYINDEX, ref), L_::LUA_TNUMBER);  // the slot is free again
    L_::lua_pop(L, 1);
    EXPECT_EQ(LuaCallbacks::errors.size(), 1u);
}

// The four errors are: a field added with no open type, an end with no open type, a field without
// a name, and a type without a name. Both end calls return -1, so a caller can tell them from a
// real reference. A plain table is no component type either, and newComp raises that to the
// script.
TEST_F(QorLibTest, SchemaMisuseIsReported) {
    QorLib::qor_comp_add_int_field(L, "orphan", 1);
    EXPECT_EQ(QorLib::qor_end_register_comp(L, 0, "Nothing", 0), -1);
    QorLib::qor_begin_register_comp(L);
    QorLib::qor_comp_add_int_field(L, nullptr, 1);
    EXPECT_EQ(QorLib::qor_end_register_comp(L, 0, nullptr, 0), -1);
    EXPECT_EQ(LuaCallbacks::errors.size(), 4u);
    EXPECT_EQ(Failure("qlua.newComp({})"), At("qlua.newComp({})") + "the table is not a registered component type");
}

TEST_F(QorLibTest, ScriptComponentsFromPackedContent) {
    Content c;
    // Table(n) announces n pairs, and each pair is then written as key and value. So this is a
    // list with one component description, itself a table of two pairs, name and fields.
    c.Table(1).Int(1).Table(2);
    c.Str("name").Str("BuffComp");
    c.Str("fields").Table(2);
    c.Int(1).Table(3).Str("name").Str("stacks").Str("kind").Str("int").Str("value").Int(3);
    // A list field has no value, which is why its table counts two pairs and the integer field's
    // counts three.
    c.Int(2).Table(2).Str("name").Str("targets").Str("kind").Str("list");
    // The bytes are passed as they are, without the entry header that definitions and maps carry.
    QorLib::qor_register_script_comps(L, c.bytes);
    EXPECT_TRUE(LuaCallbacks::errors.empty()) << LuaCallbacks::errors[0];
    // Types described by content get -1, as they have no index from the host.
    EXPECT_EQ(Eval("qlua.getCompType('BuffComp').__typeIndex"), "-1");
    EXPECT_EQ(Eval("qlua.newComp('BuffComp').stacks .. type(qlua.newComp('BuffComp').targets)"), "3table");
    // The list's only element is the number 5 where a description table is expected, which must be
    // reported.
    QorLib::qor_register_script_comps(L, Content().Table(1).Int(1).Int(5).bytes);
    EXPECT_EQ(LuaCallbacks::errors.size(), 1u);
}

// Catches nested tables shared between components, their defaults lost, and a
// description nested past the limit crashing instead of failing.
TEST_F(QorLibTest, ScriptComponentNestedTables) {
    Content c;
    c.Table(1).Int(1).Table(2);
    c.Str("name").Str("AreaComp");
    c.Str("fields").Table(1);
    // The value of a "table" field is a list of field descriptions in the same form as "fields",
    // so the description nests: shape holds radius and inner, and inner holds the list points.
    c.Int(1).Table(3).Str("name").Str("shape").Str("kind").Str("table").Str("value").Table(2);
    c.Int(1).Table(3).Str("name").Str("radius").Str("kind").Str("int").Str("value").Int(5);
    c.Int(2).Table(3).Str("name").Str("inner").Str("kind").Str("table").Str("value").Table(1);
    c.Int(1).Table(2).Str("name").Str("points").Str("kind").Str("list");
    QorLib::qor_register_script_comps(L, c.bytes);
    ASSERT_TRUE(LuaCallbacks::errors.empty()) << LuaCallbacks::errors[0];
    Run("a = qlua.newComp('AreaComp') b = qlua.newComp('AreaComp') a.shape.radius = 7 a.shape.inner.points[1] = 1");
    // Component b still has radius 5 and no points after a was changed to 7 and given one point,
    // which reads "5", "0", "7", "1". A shared table at either level would change the first two.
    EXPECT_EQ(Eval("b.shape.radius .. #b.shape.inner.points .. a.shape.radius .. #a.shape.inner.points"), "5071");
    EXPECT_EQ(Eval("qlua.getCompType('AreaComp').shape"), "nil");

    // Seventeen nested tables: refused with an error, the run goes on.
    Content deep;
    // The description stops after the key "fields", and each pass of the loop supplies the value
    // that is still missing and leaves a new one open. The empty table after the loop closes the
    // last, so the content is complete and only its depth can be refused.
    deep.Table(1).Int(1).Table(2).Str("name").Str("DeepComp").Str("fields");
    for (int i = 0; i < 17; ++i)
        deep.Table(1).Int(1).Table(3).Str("name").Str("t").Str("kind").Str("table").Str("value");
    deep.Table(0);
    QorLib::qor_register_script_comps(L, deep.bytes);
    ASSERT_EQ(LuaCallbacks::errors.size(), 1u);
    EXPECT_NE(LuaCallbacks::errors[0].find("nests too deeply"), std::string::npos) << LuaCallbacks::errors[0];
    EXPECT_EQ(Eval("qlua.getCompType('DeepComp')"), "nil");
}

// Native values round-trip bit for bit and cannot be changed by scripts.
TEST_F(QorLibTest, NativeValuesRoundTripAndAreImmutable) {
    // The values include both ends of the 64-bit range and patterns wider than 53 bits, which a
    // conversion through double would change.
    const FVector2 v2(fix::FromRaw(-1), fix::FromRaw(INT64_MAX));
    const FVector3 v3(fix::FromRaw(1), fix::FromRaw(INT64_MIN), fix::FromRaw(0x123456789ABCDEF));
    const FQuaternion q(fix::FromRaw(5), fix::FromRaw(-6), fix::FromRaw(7), fix::FromRaw(-8));
    const FColor c(fix::FromRaw(9), fix::FromRaw(10), fix::FromRaw(11), fix::FromRaw(12));
    L_::qor_lua_pushvector2(L, v2);
    L_::qor_lua_pushvector3(L, v3);
    L_::qor_lua_pushquaternion(L, q);
    L_::qor_lua_pushcolor(L, c);
    EXPECT_EQ(L_::qor_lua_tovector2(L, -4), v2);
    EXPECT_EQ(L_::qor_lua_tovector3(L, -3), v3);
    EXPECT_EQ(L_::qor_lua_toquaternion(L, -2), q);
    EXPECT_EQ(L_::qor_lua_tocolor(L, -1), c);
    // The colour is on top, so lua_setglobal takes it off and three values remain for the pop.
    L_::lua_setglobal(L, "col");
    L_::lua_pop(L, 3);
    FBoundingBox box;
    box.center = v3;
    box.extents = FVector3(fix::FromRaw(-3), fix::FromRaw(4), fix::FromRaw(INT64_MIN + 1));
    L_::qor_lua_pushboundingbox(L, box);
    const FBoundingBox back = L_::qor_lua_toboundingbox(L, -1);
    EXPECT_EQ(back.center, box.center);
    EXPECT_EQ(back.extents, box.extents);
    L_::lua_setglobal(L, "box");
    // The script's "and" yields the second operand only if the boxes' centres compare equal. Raw 4
    // is 4 / 2^32, about 0.00000000093, which prints rounded to nine decimals.
    EXPECT_EQ(Eval("box.center == box.center and box.extents.y"), "0.000000001");  // raw 4
    EXPECT_EQ(Failure("col.r = 1"), At("col.r = 1") + "Color values are immutable");
    EXPECT_EQ(Eval("col == col and col ~= qlua.color(1, 2, 3, 4)"), "true");
    EXPECT_EQ(Eval("qlua.vector3(1, 2, 3) == qlua.vector3(1, 2, 3)"), "true");

    // Set-field entries leave the stack as it was.
    L_::lua_newtable(L);
    // Index -1 means the table as the stack stands at the call. The entry must still reach that
    // table after pushing the value it stores.
    L_::qor_lua_setvector3field(L, -1, "p", v3);
    L_::qor_lua_setquaternionfield(L, -1, "r", q);
    EXPECT_EQ(L_::lua_gettop(L), top + 1);
    L_::lua_getfield(L, -1, "p");
    EXPECT_EQ(L_::qor_lua_tovector3(L, -1), v3);
    L_::lua_pop(L, 2);

    // A value of another kind reads as zeros, with a logged mismatch.
    engine::LogCapture capture;
    L_::qor_lua_pushvector2(L, v2);
    // The caller gets zeros and no Lua error is raised; the log entry is the only sign of the
    // mismatch.
    EXPECT_EQ(L_::qor_lua_tovector3(L, -1), FVector3());
    L_::lua_pop(L, 1);
    EXPECT_EQ(capture.Count(engine::LogSeverity::Error), 1u);

    // Zero values of the right kind read without a mismatch; a zero one of
    // another kind still gives one.
    L_::qor_lua_pushvector3(L, FVector3());
    L_::qor_lua_pushboundingbox(L, FBoundingBox());
    // A zero result alone cannot tell a true zero from a mismatch, so the count of log errors is
    // the real check and has to stay at 1.
    EXPECT_EQ(L_::qor_lua_tovector3(L, -2), FVector3());
    EXPECT_EQ(L_::qor_lua_toboundingbox(L, -1).extents, FVector3());
    EXPECT_EQ(capture.Count(engine::LogSeverity::Error), 1u);
    // Reading the vector as a box, and then the box as a colour, adds one error each and brings
    // the count from 1 to 3.
    EXPECT_EQ(L_::qor_lua_toboundingbox(L, -2).center, FVector3());
    EXPECT_EQ(L_::qor_lua_tocolor(L, -1), FColor());
    L_::lua_pop(L, 2);
    EXPECT_EQ(capture.Count(engine::LogSeverity::Error), 3u);
}

// A small userdata given a larger kind's metatable is not that kind: nothing
// reads past its end, from the host or the script.
TEST_F(QorLibTest, BorrowedMetatablesAreNotTrusted) {
    // Makes a genuine Vector2 and swaps its metatable for the one registered under the given name.
    // It is done through the C API because a script's setmetatable accepts tables only. The
    // metatable and then the value are popped, so the stack ends as it began.
    auto disguise = [&](const char* global, const char* meta) {
        L_::qor_lua_pushvector2(L, FVector2(fix(1), fix(2)));
        L_::lua_getfield(L, L_::LUA_REGISTRYINDEX, meta);
        L_::lua_setmetatable(L, -2);
        L_::lua_setglobal(L, global);
    };
    disguise("fakeQuat", "qlua.Quaternion");
    disguise("fakeBox", "qlua.BoundingBox");
    engine::LogCapture capture;
    L_::lua_getglobal(L, "fakeQuat");
    // The value holds two components and a quaternion has four, so going by the metatable alone
    // would read beyond the userdata. The size decides, and the result is zeros.
    EXPECT_EQ(L_::qor_lua_toquaternion(L, -1), FQuaternion());
    L_::lua_pop(L, 1);
    EXPECT_EQ(Eval("fakeQuat.w"), "nil");
    // Lua finds a value equal to itself without calling __eq, so this comparison is true whatever
    // the contents are.
    EXPECT_EQ(Eval("fakeQuat == fakeQuat"), "true");
    EXPECT_EQ(Failure("return tostring(fakeQuat)"), "not a native value");
    L_::lua_getglobal(L, "fakeBox");
    const FBoundingBox box = L_::qor_lua_toboundingbox(L, -1);
    EXPECT_EQ(box.center, FVector3());
    EXPECT_EQ(box.extents, FVector3());
    L_::lua_pop(L, 1);
    EXPECT_NE(Failure("return fakeBox.extents").find("(qlua.BoundingBox expected"), std::string::npos);
}

// The same id pair is the same Lua value; released top-level objects reach the
// unused list once.
TEST_F(QorLibTest, EngineObjectIdentityAndUnusedList) {
    L_::qor_lua_pushunityobject(L, 5, 0);
    L_::qor_lua_pushunityobject(L, 5, 0);
    EXPECT_TRUE(L_::lua_rawequal(L, -1, -2));
    L_::qor_lua_pushunityobject(L, 6, 5);
    EXPECT_EQ(L_::qor_lua_tounityobject(L, -1), (QorUnityObjectIdPair{6, 5}));
    EXPECT_EQ(L_::qor_lua_tounityobject(L, -2), (QorUnityObjectIdPair{5, 0}));
    // The pair 0, 0 stands for no object: it is pushed as nil, and nil reads back as the same
    // pair.
    L_::qor_lua_pushunityobject(L, 0, 0);
    EXPECT_EQ(L_::lua_type(L, -1), L_::LUA_TNIL);
    EXPECT_EQ(L_::qor_lua_tounityobject(L, -1), (QorUnityObjectIdPair{0, 0}));
    L_::lua_pop(L, 4);

    // The pops above dropped the last stack references. Lua frees a value with a finalizer only in
    // a cycle after the one that ran it, so two full collections leave nothing half finished.
    Run("keep = nil; collectgarbage(); collectgarbage()");
    // One entry, though three pushes named real objects: 5 was the same value twice, and 6 was
    // pushed with 5 as its second id, so it is not top-level.
    ASSERT_EQ(QorLib::qor_get_unused_unity_object_count(), 1);
    EXPECT_EQ(QorLib::qor_get_unused_unity_object_id(0), 5);
    // An index outside the list gives 0, the id that means no object.
    EXPECT_EQ(QorLib::qor_get_unused_unity_object_id(7), 0);
    QorLib::qor_clear_unused_unity_objects();
    EXPECT_EQ(QorLib::qor_get_unused_unity_object_count(), 0);

    // An object scripts still hold is never listed.
    L_::qor_lua_pushunityobject(L, 8, 0);
    L_::lua_setglobal(L, "held");
    Run("collectgarbage(); collectgarbage()");
    EXPECT_EQ(QorLib::qor_get_unused_unity_object_count(), 0);
}

// Every script-facing entry survives wrong types and missing arguments: the error
// reaches the host as one message and nothing is queued.
TEST_F(QorLibTest, ScriptEntriesRefuseBadArguments) {
    // The message is what follows the position text that At builds for the call, and the
    // comparison is for the whole string, so wording and argument number both count.
    struct Case {
        const char* call;
        const char* message;
    };
    const Case cases[] = {
        {"qlua.loadConf()", "bad argument #1 to 'loadConf' (string expected, got no value)"},
        {"qlua.loadConf({})", "bad argument #1 to 'loadConf' (string expected, got table)"},
        {"qlua.loadConf('a', true, 'x')", "bad argument #3 to 'loadConf' (number expected, got string)"},
        {"qlua.loadConf('a', true, 1, 9)", "bad argument #4 to 'loadConf' (unknown definition load type)"},
        {"qlua.loadMap()", "bad argument #1 to 'loadMap' (string expected, got no value)"},
        {"qlua.loadMap('m', {})", "bad argument #2 to 'loadMap' (number expected, got table)"},
        {"qlua.loadUnityObject()", "bad argument #1 to 'loadUnityObject' (string expected, got no value)"},
        {"qlua.loadUnityObject('g', 'a', 99)", "bad argument #3 to 'loadUnityObject' (unknown asset type)"},
        {"qlua.loadGui(nil)", "bad argument #1 to 'loadGui' (string expected, got nil)"},
        {"qlua.webRequest()", "bad argument #1 to 'webRequest' (string expected, got no value)"},
        {"qlua.webRequest('u', 'PATCH')", "bad argument #2 to 'webRequest' (invalid option 'PATCH')"},
        {"qlua.loadLocalValue()", "bad argument #1 to 'loadLocalValue' (string expected, got no value)"},
        {"qlua.saveLocalValue('k')", "bad argument #2 to 'saveLocalValue' (string expected, got no value)"},
        {"qlua.deleteLocalValue({})", "bad argument #1 to 'deleteLocalValue' (string expected, got table)"},
        {"qlua.getAsset()", "bad argument #1 to 'getAsset' (string expected, got no value)"},
        {"qlua.newComp()", "the table is not a registered component type"},
        {"qlua.newComp('NoSuchComp')", "no component type 'NoSuchComp' is registered"},
        {"qlua.getCompType({})", "bad argument #1 to 'getCompType' (string expected, got table)"},
        {"qlua.vector3('a')", "bad argument #1 to 'vector3' (number expected, got string)"},
        {"qlua.color({})", "bad argument #1 to 'color' (number expected, got table)"},
        {"math.random('x')", "bad argument #1 to 'random' (number expected, got string)"},
        {"math.random(1, 2, 3)", "wrong number of arguments"},
        {"qlua.loadConf('a'):await()", "await needs a coroutine"},
        {"qlua.loadProto()", "bad argument #1 to 'loadProto' (string expected, got no value)"},
        {"qlua.loadProto({})", "bad argument #1 to 'loadProto' (string expected, got table)"},
        {"qlua.vector2({})", "bad argument #1 to 'vector2' (number expected, got table)"},
        {"qlua.quaternion('q')", "bad argument #1 to 'quaternion' (number expected, got string)"},
        {"qlua.vector3(1, 2, 3).x = 5", "Vector3 values are immutable"},
        {"local c = qlua.color(1, 1, 1, 1) c[{}] = 1", "Color values are immutable"},
        {"qlua.loadMap(nil, 1)", "bad argument #1 to 'loadMap' (string expected, got nil)"},
        {"qlua.webRequest(nil, 'GET')", "bad argument #1 to 'webRequest' (string expected, got nil)"},
        {"qlua.loadGui('w', 'high')", "bad argument #2 to 'loadGui' (number expected, got string)"},

    };
    for (const auto& c : cases) {
        EXPECT_EQ(Failure(c.call), At(c.call) + c.message);
        // A raised error unwinds past the code that would tidy up, so the stack height is checked
        // after each call.
        EXPECT_EQ(L_::lua_gettop(L), top) << c.call;
    }
    // No count can be negative, so a sum of 0 means that each of these queues is empty.
    EXPECT_EQ(QorLib::qor_get_map_load_item_count() + QorLib::qor_get_unity_object_load_item_count() +
                  QorLib::qor_get_gui_load_item_count() + QorLib::qor_get_web_load_item_count() +
                  QorLib::qor_get_local_value_item_count(),
              0);
    // In "qlua.loadConf('a'):await()" the request is made before await fails for lack of a
    // coroutine, so that one stays in the queue. The other loadConf calls fail on their arguments
    // first.
    EXPECT_EQ(QorLib::qor_get_conf_load_item_count(), 1);  // only the awaited one was queued
}

// Host entries given null names, unknown futures or bad sizes report and go on.
TEST_F(QorLibTest, HostEntriesRefuseBadArguments) {
    // The calls are stored as functions so that the loop can clear the errors before each one and
    // count after it. No script runs in this test, so none of the future numbers used here belongs
    // to a pending future.
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"conf ref without name", [&] { QorLib::qor_generate_conf_ref(L, nullptr); }},
        {"conf table without ref", [&] { QorLib::qor_complete_conf_load(L, "defs/none", 1, ConfLoadType::Default); }},
        {"release without ref", [&] { QorLib::qor_release_conf_ref(L, "defs/none"); }},
        {"preload without table", [&] { QorLib::qor_complete_conf_preload(L, "g", "p"); }},
        {"map under unknown parent", [&] { QorLib::qor_create_map(L, "m", Content().Int(1).Entry(), "Nowhere"); }},
        {"unknown map", [&] { QorLib::qor_complete_map_load(L, "m2", 1); }},
        {"unknown future", [&] { QorLib::qor_complete_web_load(L, "r", 200, "", 999); }},
        {"unknown gui future", [&] { QorLib::qor_complete_gui_load(L, -1, 5); }},
        {"object info without asset", [&] { QorLib::qor_generate_unity_object_info(L, "b", nullptr, 3); }},
        {"null script comps", [&] { QorLib::qor_register_script_comps(L, {}); }},
        {"unregister unknown", [&] { QorLib::qor_unregister_comp(L, "Nope", 3); }},
        {"unknown object future", [&] { QorLib::qor_complete_unity_object_load(L, "b", "a", 3, 999); }},
        {"unknown stored-value future", [&] { QorLib::qor_complete_local_value_load(L, "v", 999); }},
        {"conf table without name", [&] { QorLib::qor_generate_conf_table(L, nullptr, Content().Int(1).Entry()); }},
        {"map without name", [&] { QorLib::qor_create_map(L, nullptr, Content().Int(1).Entry(), "Root"); }},
        {"conf load without name", [&] { QorLib::qor_complete_conf_load(L, nullptr, 1, ConfLoadType::Default); }},
    };
    for (const auto& [name, call] : calls) {
        LuaCallbacks::errors.clear();
        call();
        EXPECT_EQ(LuaCallbacks::errors.size(), 1u) << name;
        EXPECT_EQ(L_::lua_gettop(L), top) << name;
    }
    // Null states are ignored.
    QorLib::qor_start(nullptr);
    QorLib::qor_register_lua_types(nullptr);
    QorLib::qor_complete_local_value_load(nullptr, "v", 1);
    // With no state there is nowhere to put an error message, so the failure shows only in the
    // return value; 2 is Lua's code for a runtime error.
    EXPECT_EQ(L_::qor_lua_pcall(nullptr, 0, 0), 2);
}

}  // namespace
}  // namespace qor::testing
