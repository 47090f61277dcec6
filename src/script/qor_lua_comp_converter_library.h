#pragma once
// QorLuaCompConverterLibrary: the converters of the mirrored component types, by
// component type index. The slots of host-only types stay empty. The catalogue of
// converters lives above the layers that define the component types and installs
// itself once at start-up (Install); the script phase reaches it only through here.
#include <array>
#include <memory>

#include "ecs/comp_collection.h"
#include "script/qor_lua_comp_converter.h"

namespace qor {

class QorLuaCompConverterLibrary {
public:
    static constexpr int typeCount = QorCompCollectionManager::typeCount;
    using Table = std::array<std::unique_ptr<IQorLuaCompConverter>, typeCount>;

    // Fills the table; later calls change nothing (the table is built once).
    static void Install(Table converters);
    static bool installed() { return _installed; }

    // The converter of a type, or null for a host-only type. Fails with an
    // out-of-range error outside 0..typeCount-1.
    static IQorLuaCompConverter* GetConverter(int typeIndex);

    // Each walks the slots 0..typeCount-1 and calls the operation of every converter.
    static void ThreadedRegister(lua_State* L);
    static void ThreadedUnregister(lua_State* L);
    static void ThreadedPushComps(lua_State* L, QorScriptedUnityObjectManager* manager);
    static void CopyCompsToScriptThread();
    static void CopyCompsFromScriptThread(lua_State* L);
    static void Clear(lua_State* L);

    // With the scripts' changed-comps table on top: pops every comp table it holds
    // into its converter's dirty list, in Lua's traversal order. A comp table whose
    // type names no converter ends the pop with an error. The stack is as it was.
    static void ThreadedPopComps(lua_State* L, QorScriptedUnityObjectManager* manager);

private:
    static inline Table _converters{};
    static inline bool _installed = false;
};

}  // namespace qor
