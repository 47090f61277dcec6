/*
 * Drives a text control as a script would: values and flags are written to the Lua table "t",
 * popped into the control, and the result is read from its Text graphic or back from the table.
 * The fixture sets up English and French strings in memory before any control is made. Tests cover
 * localized and plain controls, which follow different rules about what a pop reads.
 */
#include <gtest/gtest.h>

#include "control_lua_fixture.h"
#include "foundation/localization/in_memory_localization.h"
#include "gui/controls/qor_gui_dynamic_text.h"

namespace qor {
namespace {

using Lua = QorLuaLib;
using engine::LogSeverity;

const QorLanguageIdentifier kEn{"en", "English"};
const QorLanguageIdentifier kFr{"fr", "French"};

class DynamicTextTest : public test::ControlLuaTest, protected test::InMemoryLocalization {
protected:
    // Settings, languages and strings are all in place before Initialize, because a localized
    // control shows its resolved text as soon as it is made. With English as default, "hello"
    // gives "Hello".
    DynamicTextTest() {
        settings->defaultLanguage_ = kEn;
        settings->languageAddresses_ = {"lang-en", "lang-fr"};
        settings->tableRefereneces_ = {{"str-en", kEn}, {"str-fr", kFr}};
        for (const auto& id : {kEn, kFr}) AddLanguage(id);
        AddStrings("str-en", kEn, {{"hello", "Hello"}, {"greet", "Hi {0}, {1}"}, {"name", "Ann"}});
        AddStrings("str-fr", kFr, {{"hello", "Bonjour"}, {"greet", "Salut {0}, {1}"}, {"name", "Anne"}});
        QorLocalizationManager::Initialize();
    }
    // The object is inactive while the Text gets its flag and key, so both are already set when it
    // becomes active. Registration comes last and puts the resolved text into "t".
    QorGuiDynamicText& MakeText(bool localized, const char* key = "hello") {
        auto& control = Make<QorGuiDynamicText>("label", [&](engine::GameObject& object) {
            object.SetActive(false);
            object.AddComponent<Text>()->SetDesignerLocalization(localized, QorLocalizationKeyRef{std::string(key)});
            object.SetActive(true);
        });
        Register(control, "t");
        Run("t.controlId = 1");
        return control;
    }
    Text& Graphic(QorGuiDynamicText& control) { return *control.text; }
    // Raises no flag, since a colour is judged by its difference alone. The pop removes the table
    // again and leaves the Lua stack as it was.
    void SetColor(const FColor& c) {
        Lua::lua_getglobal(L, "t");
        Lua::qor_lua_setcolorfield(L, -1, "color", c);
        Lua::lua_pop(L, 1);
    }
};

// Catches a text that beats the key, flags left true in the table (applied again
// every step), and a registration without the resolved text or its keys.
TEST_F(DynamicTextTest, KeyBeatsTextAndEachFlagActsOnce) {
    auto& control = MakeText(true);
    EXPECT_EQ(Eval("t.text"), "Hello");
    EXPECT_EQ(Eval("t.localized"), "true");
    EXPECT_EQ(Eval("t.textKey.key"), "hello");
    EXPECT_EQ(Eval("t.paramsChanged"), "false");
    // Key and text are both flagged, and the key must win: "name" resolves to "Ann" and "typed"
    // stays unused in the table.
    Run("t.text = 'typed'; t.textKeyChanged = true; t.textChanged = true; t.textKey = {key = 'name'}");
    PopAndApply(control, "t");
    EXPECT_EQ(Graphic(control).text(), "Ann");
    for (const char* flag : {"t.textKeyChanged", "t.textChanged", "t.fontKeyChanged", "t.paramsChanged"})
        EXPECT_EQ(Eval(flag), "false") << flag;
    // Changed behind the control's back. Any flag still raised would make the next pop overwrite
    // "shown".
    Graphic(control).SetText("shown");
    PopAndApply(control, "t");
    EXPECT_EQ(Graphic(control).text(), "shown") << "no flag raised anew: nothing applied";
    Run("t.textChanged = true");
    PopAndApply(control, "t");
    EXPECT_EQ(Graphic(control).text(), "typed") << "text alone is taken as it is";
}

// Catches a colour threshold that is too coarse or too fine.
TEST_F(DynamicTextTest, ColourAppliesOnlyPastTheThreshold) {
    auto& control = MakeText(false);
    Graphic(control).SetColor({0.5f, 0.5f, 0.5f, 1.0f});
    // The two steps bracket the threshold: a difference of 0.000005 is ignored, one of 0.00002 is
    // applied. Both are measured from 0.5, as the first changes nothing.
    SetColor({fix(0.5f + 5e-6f), fix(0.5f), fix(0.5f), fix(1)});
    PopAndApply(control, "t");
    EXPECT_EQ(Graphic(control).color().r, 0.5f);
    SetColor({fix(0.5f + 2e-5f), fix(0.5f), fix(0.5f), fix(1)});
    PopAndApply(control, "t");
    EXPECT_NE(Graphic(control).color().r, 0.5f);
}

// Catches a plain control that reads keys or parameters, or that pushes back.
TEST_F(DynamicTextTest, PlainControlIgnoresKeys) {
    auto& control = MakeText(false);
    EXPECT_EQ(Eval("t.textKey"), "nil");
    // textChanged is not raised, yet the text arrives: a plain control does not wait for that
    // flag, as a localized one does.
    Run("t.text = 'plain'; t.textKeyChanged = true; t.textKey = {key = 'name'}; t.paramsChanged = true; "
        "t.parameters = {'x'}");
    PopAndApply(control, "t");
    EXPECT_EQ(Graphic(control).text(), "plain");
    EXPECT_EQ(Eval("t.textKeyChanged"), "true") << "not read, so not reset";
    EXPECT_TRUE(host.dirty.empty()) << "a plain graphic raises no content update";
}

// Catches parameters localised again on a language change (they are fixed when
// popped), and the resolved text not reaching the scripts one exchange later.
TEST_F(DynamicTextTest, KeyParametersStayThroughALanguageChange) {
    auto& control = MakeText(true);
    // The table parameter is a key, resolved to "Ann" during the pop; 42 is used as it is.
    Run("t.textKeyChanged = true; t.textKey = {key = 'greet'}; t.paramsChanged = true; "
        "t.parameters = {{key = 'name'}, 42}");
    PopAndApply(control, "t");
    EXPECT_EQ(Graphic(control).text(), "Hi Ann, 42");
    ASSERT_FALSE(host.dirty.empty()) << "the content update marks the control dirty";
    QorGuiControlData& out = control.GetCsharpData();
    control.ThreadedPushToLua(L, out);
    EXPECT_EQ(Eval("t.text"), "Hi Ann, 42");
    QorLocalizationManager::SetLanguage(kFr);
    // Only the pattern is looked up again. A parameter resolved anew would give "Anne".
    EXPECT_EQ(Graphic(control).text(), "Salut Ann, 42");
    Run("t.paramsChanged = true; t.parameters = {}");
    PopAndApply(control, "t");
    EXPECT_EQ(Graphic(control).text(), "Salut {0}, {1}") << "no parameters: unformatted";
}

// Catches bad parameters or a service that is not ready changing anything, or
// throwing out of the pop.
TEST_F(DynamicTextTest, FailedReadsChangeNothing) {
    auto& control = MakeText(true);
    // A function cannot be a parameter, and the failure drops the whole pop: the valid key "name"
    // is not applied either, so "Hello" stays.
    Run("t.textKeyChanged = true; t.textKey = {key = 'name'}; t.paramsChanged = true; "
        "t.parameters = {'a', print}");
    PopAndApply(control, "t");
    EXPECT_EQ(Graphic(control).text(), "Hello");
    EXPECT_GE(log.Count(LogSeverity::Error), 1u);
    // From here a key parameter cannot be resolved, and the pop has to absorb that without
    // throwing.
    QorLocalizationManager::Uninitialize();
    Run("t.paramsChanged = true; t.parameters = {{key = 'name'}}; t.text = 'x'");
    EXPECT_NO_THROW(PopAndApply(control, "t"));
    EXPECT_EQ(Graphic(control).text(), "Hello");
}

}  // namespace
}  // namespace qor
