/*
 * Forwards each step of a content hand-over to one native call and keeps no state of its own. The
 * load handles reach it through their context and are answerable for the order: refs before
 * tables, completion after both, releases last. The methods are virtual, so a subclass can stand
 * in for the native side.
 */
#pragma once
// The native library calls through which the content handles hand their results
// to the scripts, in one place so that their order can be watched: the default
// makes the QorLib calls; tests record them instead.
#include <cstdint>
#include <span>
#include <string>

#include "script/qor_lib.h"
#include "script/qor_lua_lib.h"

namespace qor {

// An override replaces the stack check along with the call, so one that still works on the Lua
// state has to make its own.
class QorContentDelivery {
public:
    virtual ~QorContentDelivery() = default;
    virtual void GenerateUnityObjectInfo(lua_State* L, const std::string& guid, const std::string& assetName,
                                         std::int32_t objectId) {
        // A named local, so it lives until the native call has returned; an unnamed temporary
        // would be gone before the call.
        QorLuaStackCheck check(L);
        QorLib::qor_generate_unity_object_info(L, guid.c_str(), assetName.c_str(), objectId);
    }
    virtual void GenerateConfRef(lua_State* L, const std::string& name) {
        QorLuaStackCheck check(L);
        QorLib::qor_generate_conf_ref(L, name.c_str());
    }
    // The span only borrows the bytes, so the caller keeps them alive for the call. The name
    // passes as a C string and would end at an embedded zero character.
    virtual void GenerateConfTable(lua_State* L, const std::string& name, std::span<const std::uint8_t> data) {
        QorLuaStackCheck check(L);
        QorLib::qor_generate_conf_table(L, name.c_str(), data);
    }
    // Takes the same name as GenerateConfRef; the definition handle calls it after
    // CompleteConfLoad, once per ref it generated.
    virtual void ReleaseConfRef(lua_State* L, const std::string& name) {
        QorLuaStackCheck check(L);
        QorLib::qor_release_conf_ref(L, name.c_str());
    }
    virtual void CompleteConfLoad(lua_State* L, const std::string& name, std::int32_t futureRef, ConfLoadType type) {
        QorLuaStackCheck check(L);
        QorLib::qor_complete_conf_load(L, name.c_str(), futureRef, type);
    }
    virtual void CreateMap(lua_State* L, const std::string& name, std::span<const std::uint8_t> data,
                           const std::string& parentName) {
        // c_str() is not null even for an empty string, so the library gets a text for parentName
        // in every case.
        QorLuaStackCheck check(L);
        QorLib::qor_create_map(L, name.c_str(), data, parentName.c_str());
    }
    virtual void CompleteMapLoad(lua_State* L, const std::string& name, std::int32_t futureRef) {
        QorLuaStackCheck check(L);
        QorLib::qor_complete_map_load(L, name.c_str(), futureRef);
    }
    virtual void CompleteConfPreload(lua_State* L, const std::string& guid, const std::string& key) {
        QorLuaStackCheck check(L);
        QorLib::qor_complete_conf_preload(L, guid.c_str(), key.c_str());
    }
    virtual void CompleteUnityObjectLoad(lua_State* L, const std::string& guid, const std::string& assetName,
                                         std::int32_t objectId, std::int32_t futureRef) {
        QorLuaStackCheck check(L);
        QorLib::qor_complete_unity_object_load(L, guid.c_str(), assetName.c_str(), objectId, futureRef);
    }
    // Does not release resultRef: the GUI handle does that afterwards with ReleaseRef.
    virtual void CompleteGuiLoad(lua_State* L, int resultRef, std::int32_t futureRef) {
        QorLuaStackCheck check(L);
        QorLib::qor_complete_gui_load(L, resultRef, futureRef);
    }
    virtual void ReleaseRef(lua_State* L, int ref) {
        QorLuaStackCheck check(L);
        QorLuaLib::ReleaseRef(L, ref);
    }
};

}  // namespace qor
