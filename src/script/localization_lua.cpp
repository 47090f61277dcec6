/*
 * Turns localisation keys and language identifiers into one-field Lua tables and back, through one
 * shared writer and one shared reader. It also fills the global manager table the scripts read,
 * pushing each language in that same form. The stack checks state what each helper leaves on the
 * Lua stack: one new value for a push, nothing for the rest.
 */
#include "script/localization_lua.h"

#include "script/qor_lua_lib.h"
#include "script/qor_lua_value.h"

namespace qor {
namespace {

void PushTextTable(lua_State* L, const char* field, const std::optional<std::string>& text) {
    QorLuaStackCheck check(L, 1);
    QorLuaLib::lua_createtable(L, 0, 0);
    if (text) {
        QorLuaLib::lua_pushstring(L, *text);
    } else {
        // Assigning nil to a key of a new table creates nothing, so an absent text gives an empty
        // table; lua_setfield still needs a value to pop.
        QorLuaLib::lua_pushnil(L);
    }
    QorLuaLib::lua_setfield(L, -2, field);
}

std::optional<std::string> ReadTextField(lua_State* L, const char* field) {
    QorLuaStackCheck check(L);
    QorLuaLib::lua_getfield(L, -1, field);
    std::optional<std::string> text;
    const int type = QorLuaLib::lua_type(L, -1);
    if (type == QorLuaLib::LUA_TSTRING || type == QorLuaLib::LUA_TNUMBER) text = QorLuaLib::lua_tostring(L, -1);
    QorLuaLib::lua_pop(L, 1);
    return text;
}

}  // namespace

void PushToLua(lua_State* L, const QorLocalizationKeyRef& keyRef) { PushTextTable(L, "key", keyRef.key); }

void PushToLua(lua_State* L, const QorLanguageIdentifier& languageId) { PushTextTable(L, "code", languageId.code); }

template <>
QorLocalizationKeyRef PopFromLua<QorLocalizationKeyRef>(lua_State* L) {
    return QorLocalizationKeyRef(ReadTextField(L, "key"));
}

template <>
QorLanguageIdentifier PopFromLua<QorLanguageIdentifier>(lua_State* L) {
    return QorLanguageIdentifier{ReadTextField(L, "code"), std::nullopt};
}

void QorLocalizationWriteScriptFields(lua_State* L) {
    QorLuaStackCheck check(L);
    if (QorLuaLib::lua_getglobal(L, "QorLocalizationManager") != QorLuaLib::LUA_TTABLE) {
        QorLuaLib::lua_pop(L, 1);
        QorLuaLib::lua_createtable(L, 0, 2);
        // lua_setglobal pops one copy; the other stays as the table that the fields below go into.
        QorLuaLib::lua_pushvalue(L, -1);
        QorLuaLib::lua_setglobal(L, "QorLocalizationManager");
    }
    const auto& languages = QorLocalizationManager::availableLanguages();
    QorLuaLib::lua_createtable(L, static_cast<int>(languages.size()), 0);
    int index = 1;
    for (const auto& language : languages) {
        // A language that failed to load keeps its place as nil.
        if (language) {
            PushToLua(L, language->languageId);
            QorLuaLib::lua_rawseti(L, -2, index);
        }
        // Counts failed languages too: with the second of three failed, indexes 1 and 3 are set.
        ++index;
    }
    QorLuaLib::lua_setfield(L, -2, "languages");
    if (auto current = QorLocalizationManager::currentLanguage()) {
        PushToLua(L, current->languageId);
    } else {
        // Writing nil clears a currentLanguage already present in an existing table.
        QorLuaLib::lua_pushnil(L);
    }
    QorLuaLib::lua_setfield(L, -2, "currentLanguage");
    QorLuaLib::lua_pop(L, 1);
}

}  // namespace qor
