// Script-bound texts: 1,000 localised dynamic texts that the scripts give, every
// step, a new text, key, parameter list (a text and a key to localise) and
// colour, popped and applied by the GUI manager (the pop, then the main phase's
// apply and collect). Measured against a loop in the same run making the same
// reads through the same Lua facade and calling the same text setters. The
// scripts' writes and the push back are outside the timing on both sides.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench_quiet_log.h"
#include "bench_ratios.h"
#include "foundation/engine_math/fconvert.h"
#include "foundation/localization/in_memory_localization.h"
#include "gui/controls/qor_gui_dynamic_text.h"
#include "gui/core/qor_gui_manager.h"
#include "platform/engine/core/scene.h"
#include "script/localization_lua.h"
#include "script/qor_lib.h"
#include "script/qor_lua_lib.h"
#include "script/qor_lua_value.h"

namespace {

using namespace qor;
using Lua = QorLuaLib;

// Also the range of control ids, 1 to 1,000, and the divisor behind the "per text" counter.
constexpr int kTexts = 1000;
const QorLanguageIdentifier kEn{"en", "English"};

// The base supplies the in-memory localisation that must exist before any text resolves a key.
// Both steps work on the same Lua state, the same control tables and the same texts, so only the
// code that reads and applies them differs.
class Rig : public test::InMemoryLocalization {
public:
    Rig() {
        // Language, table addresses and strings are all in place before
        // QorLocalizationManager::Initialize runs.
        settings->defaultLanguage_ = kEn;
        settings->languageAddresses_ = {"lang-en"};
        settings->tableRefereneces_ = {{"str-en", kEn}};
        AddLanguage(kEn);
        // Both sentences take two parameters, and "name" is the key that the second parameter is
        // localised from.
        AddStrings("str-en", kEn, {{"greet", "Hello {0} and {1}"}, {"bye", "Bye {0} and {1}"}, {"name", "Ann"}});
        QorLocalizationManager::Initialize();
        QorLib::qor_initialize();
        L = Lua::luaL_newstate();
        Lua::luaL_openlibs(L);
        QorLib::qor_register_lua_types(L);
        // The scripts mark changed controls in dirtyGuiControlIds, and BareStep walks and empties
        // the same table.
        Lua::luaL_dostring(L, "qor = {dirtyGuiControlIds = {}, guiControlEvents = {}, sendControlEvents = {}}");
        auto object = templates_.CreateObject("Label");
        // The object stays inactive until both components are added and the designer key is set,
        // so activation finds a complete prefab.
        object->SetActive(false);
        object->AddComponent<Text>()->SetDesignerLocalization(true, QorLocalizationKeyRef{std::string("greet")});
        auto prefab = object->AddComponent<QorGuiDynamicText>();
        object->SetActive(true);
        prefab->SetManager(&manager);
        const int prototype = manager.RegisterPrefab(*prefab);
        // Ids start at 1 and the controls are stored in id order, so the control with id 7 is
        // texts[6]. BareStep's index depends on this.
        for (int id = 1; id <= kTexts; ++id) {
            Lua::lua_createtable(L, 0, 12);
            Lua::lua_pushinteger(L, id);
            Lua::lua_setfield(L, -2, "controlId");
            Lua::lua_newtable(L);
            Lua::lua_setfield(L, -2, "controls");
            // Each control is given a registry reference to its own table, made just above with
            // its id and an empty "controls" list.
            texts.push_back(static_cast<QorGuiDynamicText*>(manager.CreateControl(prototype, id, Lua::CreateRef(L))));
        }
        manager.Update(L);
        manager.ThreadedPushGuiDataToLua(L);
        // Each step changes every value from the step before: the key alternates with the parity
        // of n, and the text, first parameter and colour follow n. For n = 7 the key is "bye", the
        // red part 0.7 and the parameters "p7" and the key "name", which resolves to "Bye p7 and
        // Ann".
        Lua::luaL_dostring(L, R"(
            function write(n)
              local key = n % 2 == 0 and "greet" or "bye"
              local c = (n % 10) / 10
              for id, t in pairs(tables) do
                t.text = "typed " .. n
                t.textKeyChanged, t.textChanged, t.paramsChanged = true, true, true
                t.textKey = {key = key}
                t.parameters = {"p" .. n, {key = "name"}}
                t.color = qlua.color(c, 0.5, 0.5, 1)
                qor.dirtyGuiControlIds[id] = true
              end
            end)");
        // The scripts' view of the tables, by id.
        Lua::lua_createtable(L, kTexts, 0);
        for (QorGuiDynamicText* t : texts) {
            // Pushes the control's own table, so the global "tables" refers to the very tables
            // both steps read, not to copies. The rawseti then takes it off the stack, leaving the
            // list on top.
            t->PushTable(L);
            Lua::lua_rawseti(L, -2, t->controlId());
        }
        Lua::lua_setglobal(L, "tables");
    }
    ~Rig() {
        manager.Dispose();
        Lua::lua_close(L);
    }

    // A failed call leaves an error message on the stack, which is popped so that the stack stays
    // level for the next step.
    void ScriptWrites(std::int64_t n) {
        Lua::lua_getglobal(L, "write");
        Lua::lua_pushinteger(L, n);
        if (Lua::qor_lua_pcall(L, 1, 0) != Lua::LUA_OK) Lua::lua_pop(L, 1);
    }

    // The pop must come first: it takes in what the scripts wrote, and Update then applies it to
    // the texts.
    void ManagerStep() {
        manager.ThreadedPopGuiDataFromLua(L);
        manager.Update(L);
    }

    // The same walk of the dirty ids, the same field reads and the same setters.
    void BareStep() {
        Lua::lua_getglobal(L, "qor");
        Lua::lua_getfield(L, -1, "dirtyGuiControlIds");
        // An absolute index, because the stack grows and shrinks above the dirty table during the
        // walk and a negative index would shift.
        const int dirty = Lua::lua_gettop(L);
        Lua::lua_pushnil(L);
        while (Lua::lua_next(L, dirty) != 0) {
            // Drops the value and keeps the key, which is the control id and also what lua_next
            // needs to continue.
            Lua::lua_pop(L, 1);
            QorGuiDynamicText& control = *texts[static_cast<std::size_t>(Lua::lua_tointegerx(L, -1, nullptr) - 1)];
            control.PushTable(L);
            BareRead(*control.text);
            // Removes the control's table and leaves the key at dirty + 1.
            Lua::lua_settop(L, dirty + 1);
            // The key is copied because rawset consumes its key and value, while the original must
            // remain for lua_next. Lua allows an existing entry to be set to nil during a
            // traversal, so each id can be cleared as it is visited.
            Lua::lua_pushvalue(L, -1);
            Lua::lua_pushnil(L);
            Lua::lua_rawset(L, dirty);
        }
        Lua::lua_settop(L, 0);
    }

    lua_State* L = nullptr;
    engine::Scene templates_{engine::Scene::Storage{}, "Templates"};
    engine::Scene game_{"Game"};
    QorGuiManager manager{"Vexa"};
    std::vector<QorGuiDynamicText*> texts;

private:
    // Reads the table on top and applies what it holds to the text.
    void BareRead(Text& text) {
        // Read and dropped: the value is not needed here, but the read belongs to the work being
        // compared.
        Lua::lua_getfield(L, -1, "controlId");
        Lua::lua_pop(L, 1);
        Lua::lua_getfield(L, -1, "text");
        // Only read, never applied, as the shown text comes from the key; DoNotOptimize at the end
        // keeps the read from being removed.
        const std::string typed = Lua::lua_tostring(L, -1).value_or("");
        Lua::lua_pop(L, 1);
        Lua::lua_getfield(L, -1, "color");
        const FColor color = Lua::qor_lua_tocolor(L, -1);
        Lua::lua_pop(L, 1);
        // Each flag is set back to false once read, so a change counts for one step unless the
        // scripts raise it again. Only flags 0 and 3, the key and the parameters, lead to a setter
        // below.
        bool flags[4] = {};
        const char* names[4] = {"textKeyChanged", "textChanged", "fontKeyChanged", "paramsChanged"};
        for (int i = 0; i < 4; ++i) {
            Lua::lua_getfield(L, -1, names[i]);
            flags[i] = Lua::lua_toboolean(L, -1) != 0;
            Lua::lua_pop(L, 1);
            Lua::lua_pushboolean(L, false);
            Lua::lua_setfield(L, -2, names[i]);
        }
        Lua::lua_getfield(L, -1, "textKey");
        const QorLocalizationKeyRef key = PopFromLua<QorLocalizationKeyRef>(L);
        Lua::lua_pop(L, 1);
        std::vector<std::string> parameters;
        Lua::lua_getfield(L, -1, "parameters");
        const int list = Lua::lua_gettop(L);
        Lua::lua_pushnil(L);
        while (Lua::lua_next(L, list) != 0) {
            // A table entry is a key to localise, anything else is converted to a string. In step
            // 7 the list becomes "p7" and "Ann".
            if (Lua::lua_type(L, -1) == Lua::LUA_TTABLE)
                parameters.push_back(QorLocalizationManager::LocalizeString(PopFromLua<QorLocalizationKeyRef>(L)));
            else
                parameters.push_back(QorLuaValueHelper::ToString(L, -1).value_or(""));
            // Cuts the stack back to the key, however much the conversion left above it, so that
            // lua_next can go on.
            Lua::lua_settop(L, list + 1);
        }
        Lua::lua_settop(L, list - 1);
        const engine::Color shown = FixedMathExtension::ToColor(color);
        // The colour has no changed flag, so it is compared with the shown one and set only when
        // it differs.
        if (QorGuiColorDiffers(text.color(), shown)) text.SetColor(shown);
        if (flags[0]) text.SetTextKey(key);
        if (flags[3]) text.SetParamArray(std::move(parameters));
        benchmark::DoNotOptimize(typed);
    }
};

template <bool Manager>
void BM_Texts(benchmark::State& state) {
    bench::QuietLog quiet;
    Rig rig;
    std::int64_t n = 0;
    for (auto _ : state) {
        // Only the step itself is timed. The push comes before the writes, so the scripts' values
        // are the last thing put into the tables before the step reads them.
        state.PauseTiming();
        // The push of the step before, then the scripts' update.
        rig.manager.ThreadedPushGuiDataToLua(rig.L);
        rig.ScriptWrites(++n);
        state.ResumeTiming();
        if constexpr (Manager)
            rig.ManagerStep();
        else
            rig.BareStep();
    }
    // Both sides must resolve the key with both parameters, or the ratio means nothing.
    std::string wanted = std::to_string(n);
    wanted.append(" and Ann");
    // After step 7 this looks for "7 and Ann", which "Bye p7 and Ann" contains but a text left
    // from step 6, "Hello p6 and Ann", does not. It covers the key, both parameters and the last
    // step at once, on the first text.
    if (rig.texts[0]->text->text().find(wanted) == std::string::npos) state.SkipWithError("the texts were not applied");
    // The inverted rate is seconds per text: an iteration of 500 microseconds over 1,000 texts
    // shows as 0.5 microseconds.
    state.counters["per text"] = benchmark::Counter(static_cast<double>(state.iterations()) * kTexts,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_Texts<false>)->Name("BM_BareTextSetters")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Texts<true>)->Name("BM_DynamicTexts")->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    // The names must match those registered above. The ratio is taken from the thread's CPU time.
    return qor::bench::RunWithRatios(argc, argv,
                                     {{"1,000 dynamic texts", "BM_DynamicTexts", "BM_BareTextSetters", 1.5}},
                                     qor::bench::RatioTime::ThreadCpu);
}
