/*
 * Spreads each mirroring operation of the script phase over the converters held in the service
 * table. The register, push, copy and clear operations share one walk, ForEach, which goes through
 * the slots in ascending order and skips the empty ones. ThreadedPopComps works the other way
 * round: the scripts' table decides which converters are called, one per entry, through
 * GetConverter.
 */
#include "script/qor_lua_comp_converter_library.h"

#include <string>

#include "foundation/errors/errors.h"

namespace qor {

// The range test comes first because the array's operator[] checks nothing itself. The caller gets
// a plain pointer and the table keeps ownership.
IQorLuaCompConverter* QorLuaCompConverterLibrary::GetConverter(int typeIndex) {
    if (typeIndex < 0 || typeIndex >= typeCount) {
        throw OutOfRangeError("Index was outside the bounds of the array. Component type index " +
                              std::to_string(typeIndex) + " (" + std::to_string(typeCount) + " types).");
    }
    return QorService<QorLuaCompConverterTable>::use().converters[static_cast<std::size_t>(typeIndex)].get();
}

namespace {
template <class F>
void ForEach(const QorLuaCompConverterTable& table, F&& f) {
    for (const auto& c : table.converters) {
        if (c) f(*c);
    }
}
const QorLuaCompConverterTable& Converters() { return QorService<QorLuaCompConverterTable>::use(); }
}  // namespace

void QorLuaCompConverterLibrary::ThreadedRegister(lua_State* L) {
    ForEach(Converters(), [L](IQorLuaCompConverter& c) { c.ThreadedRegister(L); });
}

void QorLuaCompConverterLibrary::ThreadedUnregister(lua_State* L) {
    ForEach(Converters(), [L](IQorLuaCompConverter& c) { c.ThreadedUnregister(L); });
}

void QorLuaCompConverterLibrary::ThreadedPushComps(lua_State* L, QorScriptedUnityObjectManager* manager) {
    ForEach(Converters(), [&](IQorLuaCompConverter& c) { c.ThreadedPushComps(L, manager); });
}

void QorLuaCompConverterLibrary::CopyCompsToScriptThread() {
    ForEach(Converters(), [](IQorLuaCompConverter& c) { c.CopyCompsToScriptThread(); });
}

void QorLuaCompConverterLibrary::CopyCompsFromScriptThread(lua_State* L) {
    ForEach(Converters(), [L](IQorLuaCompConverter& c) { c.CopyCompsFromScriptThread(L); });
    if (!clearAfterCopyBack_) return;
    // The request is dropped before the clear runs, so it counts for one copy back, even if Clear
    // raises an error.
    clearAfterCopyBack_ = false;
    Clear(L);
}

void QorLuaCompConverterLibrary::Clear(lua_State* L) {
    if (const QorLuaCompConverterTable* table = QorService<QorLuaCompConverterTable>::get()) {
        ForEach(*table, [L](IQorLuaCompConverter& c) { c.Clear(L); });
    }
}

void QorLuaCompConverterLibrary::ThreadedPopComps(lua_State* L, QorScriptedUnityObjectManager* manager) {
    auto restore = QorLuaStackCheck::Restoring(L);
    if (QorLuaLib::lua_type(L, -1) != QorLuaLib::LUA_TTABLE) return;
    QorLuaLib::lua_pushnil(L);
    while (QorLuaLib::lua_next(L, -2) != 0) {
        // Anything but an integer __typeIndex of a prototype table names no slot.
        int typeIndex = -1;
        if (QorLuaLib::lua_type(L, -1) == QorLuaLib::LUA_TTABLE) {
            if (QorLuaLib::lua_getfield(L, -1, "__prototype") == QorLuaLib::LUA_TTABLE) {
                QorLuaLib::lua_getfield(L, -1, "__typeIndex");
                int isInteger = 0;
                const std::int64_t index = QorLuaLib::lua_tointegerx(L, -1, &isInteger);
                if (isInteger) typeIndex = static_cast<std::int32_t>(index);
                QorLuaLib::lua_pop(L, 1);
            }
            QorLuaLib::lua_pop(L, 1);
        }
        // An entry that gave no index arrives here as -1 and fails with the out-of-range error. An
        // index in range with an empty slot gives null and fails in the check below.
        IQorLuaCompConverter* converter = GetConverter(typeIndex);
        if (converter == nullptr) {
            throw InvalidOperationError("No component converter for type index " + std::to_string(typeIndex));
        }
        converter->ThreadedPopComp(L, manager);
        // Only the value goes; lua_next needs the key left on top to find the next entry.
        QorLuaLib::lua_pop(L, 1);
    }
}

}  // namespace qor
