/*
 * Checks how localization key references and language identifiers cross between C++ and Lua, and
 * which fields the host writes into the global table QorLocalizationManager. Values are pushed,
 * named as globals and inspected by Lua expressions, or built in Lua and read back in C++. The
 * last test sets up a localization manager from settings, languages and a string table held in
 * memory, and takes it down again before these go out of scope.
 */
#include "script/localization_lua.h"

#include <gtest/gtest.h>

#include "lua_fixture.h"

namespace qor {
namespace {

class LocalizationLuaTest : public testing::LuaTest {};

// The script forms are plain tables with one field; reading leaves the table in place.
TEST_F(LocalizationLuaTest, KeyRefRoundTrip) {
    PushToLua(L, QorLocalizationKeyRef{std::string("ui.title")});
    ASSERT_EQ(QorLuaLib::lua_type(L, -1), QorLuaLib::LUA_TTABLE);
    // Takes the pushed table off the stack and gives it a name that expressions can use.
    QorLuaLib::lua_setglobal(L, "k");
    EXPECT_EQ(Eval("k.key"), "ui.title");
    // next(k) gives the first key, and next with that key gives nil if no second one follows.
    EXPECT_EQ(Eval("next(k, next(k))"), "nil");  // the one field only

    struct Case {
        const char* table;
        std::optional<std::string> key;
    };
    // A number is accepted and becomes its text, so 12 reads as "12". A boolean, a table or a
    // missing field leaves the key unset.
    const Case cases[] = {
        {"{key = 'a.b'}", "a.b"},       {"{key = 12}", "12"},         {"{}", std::nullopt},
        {"{key = true}", std::nullopt}, {"{key = {}}", std::nullopt},
    };
    for (const Case& c : cases) {
        Push(c.table);
        const int before = QorLuaLib::lua_gettop(L);
        // Despite its name, PopFromLua leaves the table on the stack, so the caller has to pop it,
        // as the end of the loop does.
        const QorLocalizationKeyRef ref = PopFromLua<QorLocalizationKeyRef>(L);
        EXPECT_EQ(ref.key, c.key) << c.table;
        EXPECT_EQ(QorLuaLib::lua_gettop(L), before);
        EXPECT_EQ(QorLuaLib::lua_type(L, -1), QorLuaLib::LUA_TTABLE);
        QorLuaLib::lua_pop(L, 1);
    }
    // No key at all: the field stays unset.
    PushToLua(L, QorLocalizationKeyRef{});
    EXPECT_FALSE(PopFromLua<QorLocalizationKeyRef>(L).key.has_value());
    QorLuaLib::lua_pop(L, 1);
}

// A language crosses as its code alone; not a table reads as no code, without a crash.
TEST_F(LocalizationLuaTest, LanguageIdentifierRoundTrip) {
    PushToLua(L, QorLanguageIdentifier{"ja", "Japanese"});
    QorLuaLib::lua_setglobal(L, "lang");
    EXPECT_EQ(Eval("lang.code"), "ja");
    // The name "Japanese" was set on the C++ side but does not reach the script.
    EXPECT_EQ(Eval("lang.name"), "nil");
    Push("{code = 'ja'}");
    const QorLanguageIdentifier id = PopFromLua<QorLanguageIdentifier>(L);
    EXPECT_EQ(id.code, std::string("ja"));
    EXPECT_FALSE(id.name.has_value());
    QorLuaLib::lua_pop(L, 1);

    engine::LogCapture log;
    Push("42");
    // The number stays on the stack like a table would, so one pop is still needed.
    EXPECT_FALSE(PopFromLua<QorLanguageIdentifier>(L).code.has_value());
    QorLuaLib::lua_pop(L, 1);
}

// Without languages the fields are still written; the table is made when missing.
TEST_F(LocalizationLuaTest, ScriptFieldsOfTheManager) {
    QorLocalizationWriteScriptFields(L);
    EXPECT_EQ(Eval("type(QorLocalizationManager.languages)"), "table");
    EXPECT_EQ(Eval("#QorLocalizationManager.languages"), "0");
    EXPECT_EQ(Eval("QorLocalizationManager.currentLanguage"), "nil");
    // The marker survives the second write only if the existing table is filled in rather than
    // replaced.
    Run("QorLocalizationManager.keep = 1");
    QorLocalizationWriteScriptFields(L);
    EXPECT_EQ(Eval("QorLocalizationManager.keep"), "1");
}

// With a running manager the scripts see its languages in settings order.
TEST_F(LocalizationLuaTest, ScriptFieldsWithLanguages) {
    engine::MemoryResources resources;
    QorMemoryAssetLibrary library;
    engine::Resources* previousResources = engine::Resources::SetCurrent(&resources);
    QorService<IQorAssetLibrary>::Scope installed(&library);
    auto settings = engine::Handle<QorLocalizationSettings>::Make();
    // The default is the second language in the list, so seeing "ja" as current shows that the
    // default decides, not the position.
    settings->defaultLanguage_ = QorLanguageIdentifier{"ja", std::nullopt};
    settings->languageAddresses_ = {"l-en", "l-ja"};
    settings->tableRefereneces_ = {{"t-ja", QorLanguageIdentifier{"ja", std::nullopt}}};
    resources.Add(QorLocalizationSettings::AssetName, settings);
    for (const char* code : {"en", "ja"}) {
        auto lang = engine::Handle<QorLanguage>::Make();
        lang->languageId = QorLanguageIdentifier{code, std::nullopt};
        library.Add(std::string("l-") + code, code, lang);
    }
    auto table = engine::Handle<QorStringTable>::Make();
    table->languageId = QorLanguageIdentifier{"ja", std::nullopt};
    // Called by hand because the table is made in code and not loaded.
    table->OnAfterDeserialize();
    library.Add("t-ja", "t-ja", table);
    {
        engine::LogCapture log;
        QorLocalizationManager::Initialize();
    }
    // Has to follow Initialize, since the fields are taken from the running manager.
    QorLocalizationWriteScriptFields(L);
    EXPECT_EQ(Eval("#QorLocalizationManager.languages"), "2");
    EXPECT_EQ(Eval("QorLocalizationManager.languages[1].code"), "en");
    EXPECT_EQ(Eval("QorLocalizationManager.languages[2].code"), "ja");
    EXPECT_EQ(Eval("QorLocalizationManager.currentLanguage.code"), "ja");
    // The manager is shut down and the former resources are restored before the local resources
    // and library are destroyed. A failed EXPECT does not leave the test, so this cleanup still
    // runs.
    QorLocalizationManager::Uninitialize();
    engine::Resources::SetCurrent(previousResources);
}

}  // namespace
}  // namespace qor
