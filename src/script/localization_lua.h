#pragma once
// The script forms of localisation values: a key reference is the table
// {key = ...}, a language identifier the table {code = ...}.
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localization_tables.h"

struct lua_State;

namespace qor {

// Pushes a new table with the one field; an absent text leaves the field unset.
void PushToLua(lua_State* L, const QorLocalizationKeyRef& keyRef);
void PushToLua(lua_State* L, const QorLanguageIdentifier& languageId);

// Reads the field of the table on top of the stack and leaves the table there. A
// field that is neither a string nor a number (or no table at all) gives an
// absent text; a language read back has no name.
template <class T>
T PopFromLua(lua_State* L);
template <>
QorLocalizationKeyRef PopFromLua<QorLocalizationKeyRef>(lua_State* L);
template <>
QorLanguageIdentifier PopFromLua<QorLanguageIdentifier>(lua_State* L);

// What the scripts see of the manager when they start: the global table
// "QorLocalizationManager" (made when missing) gets `languages`, the script forms
// of the available languages from index 1, and `currentLanguage`. Nothing
// refreshes them after a switch.
void QorLocalizationWriteScriptFields(lua_State* L);

}  // namespace qor
