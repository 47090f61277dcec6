/*
 * Turns an "addComp" or "removeComp" command table into the pooled command for the right component
 * type. The table is checked and its type index read first; the index then picks a function from a
 * table built once from the converter catalogue, and that function, compiled for the one type,
 * reads the values and fills the command. The checks come before a command is taken from its pool
 * or a reference is made. Both entry points hold a restoring guard, because the checking step
 * leaves its finds on the stack for the next step to use.
 */
#include "commands/qor_lua_comp_mirroring.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "commands/qor_lua_comp_converters.h"
#include "commands/qor_script_command_comp.h"
#include "foundation/errors/errors.h"
#include "runtime/script/qor_command.h"
#include "script/qor_lua_comp_converter_library.h"
#include "script/qor_lua_entity_db.h"
#include "script/qor_lua_lib.h"

namespace qor {

namespace {

using L_ = QorLuaLib;

// Stack positions of a command table's parts, all absolute.
struct CommandTables {
    // Lua never uses 0 as a stack position, so 0 marks a part that has not been read.
    int entity = 0;
    int typeTable = 0;  // `comp` of "addComp", `compType` of "removeComp"
    int typeIndex = -1;
    IQorLuaCompConverter* converter = nullptr;
};

[[noreturn]] void Fail(const char* command, const std::string& what) {
    throw ArgumentError(std::string(command) + ": " + what + "; the command is ignored.");
}

// A position counted from the bottom stays right while more values are pushed, which one relative
// to the top, such as -1, would not.
int AbsTop(lua_State* L) {
    QorLuaStackCheck check(L);
    return L_::lua_gettop(L);
}

// Reads `entity` and the type's table (with its prototype's `__typeIndex`) of the
// command table on top, checking every type on the way; pushes what it reads.
CommandTables ReadCommandTables(lua_State* L, const char* command, const char* typeField, bool typeIsPrototype) {
    // The count covers what stays pushed. With the command at 5, "addComp" leaves the entity at 6,
    // the comp at 7, its prototype at 8 and the type index at 9, four in all. "removeComp" names
    // the prototype itself and leaves three.
    QorLuaStackCheck check(L, typeIsPrototype ? 3 : 4);
    CommandTables t;
    const int cmd = AbsTop(L);
    if (L_::lua_type(L, cmd) != L_::LUA_TTABLE) Fail(command, "the command is not a table");
    if (L_::lua_getfield(L, cmd, "entity") != L_::LUA_TTABLE) Fail(command, "'entity' is not a table");
    t.entity = AbsTop(L);
    if (L_::lua_getfield(L, cmd, typeField) != L_::LUA_TTABLE)
        Fail(command, std::string("'") + typeField + "' is not a table");
    t.typeTable = AbsTop(L);
    int prototype = t.typeTable;
    if (!typeIsPrototype) {
        if (L_::lua_getfield(L, t.typeTable, "__prototype") != L_::LUA_TTABLE) {
            Fail(command, std::string("'") + typeField + ".__prototype' is not a table");
        }
        prototype = AbsTop(L);
    }
    L_::lua_getfield(L, prototype, "__typeIndex");
    int isInteger = 0;
    // lua_tointegerx also gives 0 when the value is no integer, so only the flag tells that from a
    // stored 0.
    const std::int64_t index = L_::lua_tointegerx(L, -1, &isInteger);
    if (!isInteger) Fail(command, "the component type has no integer '__typeIndex'");
    t.typeIndex = static_cast<std::int32_t>(index);
    t.converter = QorLuaCompConverterLibrary::GetConverter(t.typeIndex);
    // The callers use the index as an array subscript without testing it again, so an index with
    // no converter has to stop here.
    if (t.converter == nullptr) {
        Fail(command, "no component converter for type index " + std::to_string(t.typeIndex));
    }
    return t;
}

// An entity table without a numeric id gives 0 and raises no error.
int ReadEntityId(lua_State* L, int entity) {
    QorLuaStackCheck check(L);
    L_::lua_getfield(L, entity, "id");
    const auto id = static_cast<std::int32_t>(L_::lua_tointeger(L, -1));
    L_::lua_pop(L, 1);
    return id;
}

using CreateFn = QorScriptCommand<>* (*)(lua_State*, QorScriptedUnityObjectManager*, const CommandTables&);

// Reads the component now and not when the command runs, so later changes to the script's table do
// not reach the command.
template <class T>
QorScriptCommand<>* CreateAdd(lua_State* L, QorScriptedUnityObjectManager* manager, const CommandTables& t) {
    QorLuaStackCheck check(L);
    // The cast holds because the index that chose this function for T also chose the converter.
    auto& converter = static_cast<QorLuaCompConverter<T>&>(*t.converter);
    // ReadCompFromLua works on the table on top, so the comp is pushed there again from its
    // absolute position.
    L_::lua_pushvalue(L, t.typeTable);
    const T comp = converter.ReadCompFromLua(L, manager);
    L_::lua_pop(L, 1);
    const int id = ReadEntityId(L, t.entity);
    L_::lua_getfield(L, t.entity, "name");
    std::optional<std::string> name = L_::lua_tostring(L, -1);
    L_::lua_pop(L, 1);
    L_::lua_pushvalue(L, t.entity);
    // Takes the pushed entity table off the stack and makes a reference that the command then
    // owns. It comes after the reads, so a read that throws leaves no reference behind.
    const int ref = L_::CreateRef(L);
    return QorScriptCommandManager::CreateCommand<QorScriptCommand_AddComp<T>>()->Initialize(L, id, ref,
                                                                                             std::move(name), comp);
}

template <class T>
QorScriptCommand<>* CreateRemove(lua_State* L, QorScriptedUnityObjectManager*, const CommandTables& t) {
    return QorScriptCommandManager::CreateCommand<QorScriptCommand_RemoveComp<T>>()->Initialize(
        ReadEntityId(L, t.entity));
}

struct CreateTables {
    std::array<CreateFn, QorLuaCompConverterLibrary::typeCount> add{};
    std::array<CreateFn, QorLuaCompConverterLibrary::typeCount> remove{};
};

// Fills both tables by type index in one walk of the catalogue. A type that is not listed keeps
// null in both.
template <class... Cs>
CreateTables MakeCreateTables(QorTypeList<Cs...>*) {
    CreateTables t;
    ((t.add[QorCompTypeIndex<typename Cs::CompType>] = &CreateAdd<typename Cs::CompType>,
      t.remove[QorCompTypeIndex<typename Cs::CompType>] = &CreateRemove<typename Cs::CompType>),
     ...);
    return t;
}

const CreateTables& Creators() {
    // Built on the first call; C++ makes this initialisation happen once even when several threads
    // arrive together.
    static const CreateTables tables = MakeCreateTables(static_cast<QorLuaCompConverterCatalogue*>(nullptr));
    return tables;
}

}  // namespace

QorScriptCommand<>* QorThreadedCreateAddCompCommand(lua_State* lua, QorScriptedUnityObjectManager* manager) {
    // Must be in place before ReadCommandTables, which leaves values on the stack on success and
    // may throw with some of them pushed.
    auto restore = QorLuaStackCheck::Restoring(lua);
    const CommandTables t = ReadCommandTables(lua, "addComp", "comp", false);
    return Creators().add[static_cast<std::size_t>(t.typeIndex)](lua, manager, t);
}

QorScriptCommand<>* QorThreadedCreateRemoveCompCommand(lua_State* lua, QorScriptedUnityObjectManager* manager) {
    auto restore = QorLuaStackCheck::Restoring(lua);
    const CommandTables t = ReadCommandTables(lua, "removeComp", "compType", true);
    return Creators().remove[static_cast<std::size_t>(t.typeIndex)](lua, manager, t);
}

}  // namespace qor
