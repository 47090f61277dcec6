#pragma once
// QorLuaCompConverterLibrary: the converters of the mirrored component types, by
// component type index. The slots of host-only types stay empty. The catalogue of
// converters lives above the layers that define the component types and fills the
// QorLuaCompConverterTable service; the script phase reaches it only through here.
#include <array>
#include <memory>

#include "ecs/comp_collection.h"
#include "script/qor_lua_comp_converter.h"

namespace qor {

// The converters by component type index, a required service. The converters keep
// the state of the running game's mirroring (dirty lists, snapshots).
struct QorLuaCompConverterTable {
    static constexpr const char* kServiceName = "QorLuaCompConverterTable";
    static constexpr bool kServiceRequired = true;

    std::array<std::unique_ptr<IQorLuaCompConverter>, QorCompCollectionManager::typeCount> converters{};
};

class QorLuaCompConverterLibrary {
public:
    static constexpr int typeCount = QorCompCollectionManager::typeCount;

    // The converter of a type, or null for a host-only type. Fails with an
    // out-of-range error outside 0..typeCount-1.
    static IQorLuaCompConverter* GetConverter(int typeIndex);

    // Each walks the slots 0..typeCount-1 and calls the operation of every converter.
    static void ThreadedRegister(lua_State* L);
    static void ThreadedUnregister(lua_State* L);
    static void ThreadedPushComps(lua_State* L, QorScriptedUnityObjectManager* manager);
    static void CopyCompsToScriptThread();
    static void CopyCompsFromScriptThread(lua_State* L);
    // Also without a table: then there is nothing to clear.
    static void Clear(lua_State* L);
    // Clear at the end of the step's next copy back, so the changes the scripts
    // made in that step reach the stores first.
    static void ClearAfterCopyBack() { clearAfterCopyBack_ = true; }
    static bool clearAfterCopyBack() { return clearAfterCopyBack_; }

    // With the scripts' changed-comps table on top: pops every comp table it holds
    // into its converter's dirty list, in Lua's traversal order. A comp table whose
    // type names no converter ends the pop with an error. The stack is as it was.
    static void ThreadedPopComps(lua_State* L, QorScriptedUnityObjectManager* manager);

private:
    static inline bool clearAfterCopyBack_ = false;
};

}  // namespace qor
