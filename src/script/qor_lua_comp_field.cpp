/*
 * Holds the parts of the object field handling that need no template: the push through the
 * registry and the log line for an object of the wrong type.
 */
#include "script/qor_lua_comp_field.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace qor::detail {

namespace {
std::string Unqualified(const char* mangled) {
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : mangled;
    // The demangler allocates its result with malloc, so it is freed here once copied; freeing
    // null after a failure does nothing.
    std::free(plain);
    const auto cut = name.rfind("::");
    // For example, "engine::Object" becomes "Object".
    return cut == std::string::npos ? name : name.substr(cut + 2);
}
}  // namespace

void LogObjectTypeMismatch(const engine::Object& object, std::string_view fieldType) {
    QorLogger::Error({"QOR", "Lua"}, "Type mismatch: '{0}' -> '{1}'", Unqualified(typeid(object).name()),
                     std::string(fieldType));
}

void PushObject(lua_State* L, QorScriptedUnityObjectManager* manager, const engine::Handle<engine::Object>& object,
                const engine::Handle<engine::Object>& parent) {
    QorLuaStackCheck check(L, 1);
    if (manager == nullptr) {
        QorLuaLib::qor_lua_pushunityobject(L, 0, 0);
        return;
    }
    manager->PushObject(L, object, parent);
}

}  // namespace qor::detail
