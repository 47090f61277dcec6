#pragma once
// QorLib: the framework services of the qlua library, as the host calls them.
// Records read from the request queues are copied into host values at once, so
// they stay valid after the queue's clear call. Fixed-point values cross raw.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/math/fcolor.h"
#include "foundation/math/fix.h"
#include "foundation/math/fquaternion.h"
#include "foundation/math/fvector2.h"
#include "foundation/math/fvector3.h"
#include "script/qor_lua_lib.h"

namespace qor {

enum class ConfLoadType : std::int32_t { Default = 0, LegacySingletonRecord = 1, LegacyInstancedRecord = 2 };
enum class LocalValueItemType : std::int32_t { Save = 0, Load = 1, DeleteKey = 2 };

// The record the script loader callback returns; all zero means "not found".
struct qor_lua_file_content {
    const char* filename = nullptr;
    const char* content = nullptr;
    std::int32_t length = 0;
    std::int32_t binary = 0;
    const char* bytes = nullptr;
};

using qor_log_callback = void (*)(lua_State* L, const char* message);
using qor_lua_loader_callback = qor_lua_file_content (*)(const char* filename);
using qor_proto_loader_callback = const char* (*)(const char* filename);
using qor_crash_callback = void (*)();

struct QorConfLoadItem {
    bool loadByGuid = false;
    std::string name;
    std::int32_t futureRef = 0;
    std::int32_t priority = 0;
    ConfLoadType type = ConfLoadType::Default;
    std::string stacktrace;
};

// A map or a GUI window request.
struct QorNamedLoadItem {
    std::string name;
    std::int32_t futureRef = 0;
    std::int32_t priority = 0;
    std::string stacktrace;
};

struct QorUnityObjectLoadItem {
    std::string guid;
    std::string assetName;
    std::int32_t assetType = -1;
    std::int32_t futureRef = 0;
    std::int32_t priority = 0;
    std::string stacktrace;
};

struct QorWebLoadItem {
    std::string uri;
    std::string token;
    std::string verb;
    std::string extraData;
    std::int32_t futureRef = 0;
};

struct QorLocalValueLoadItem {
    LocalValueItemType type = LocalValueItemType::Save;
    std::string key;
    std::string value;  // a null value reads as ""
    std::int32_t futureRef = 0;
};

class QorLib {
public:
    // When set, the life-cycle entries of both facades append their names here,
    // so tests can see the order in which a run calls them.
    static inline std::vector<std::string>* journal = nullptr;

    // Life cycle and switches.
    static void qor_initialize();
    static void frandom_set_seed(std::uint32_t seed);
    static void qor_start_debugger(lua_State* L, int waitForConnect);
    static void qor_stop_debugger();
    static void qor_set_log_callback(qor_log_callback callback);
    static void qor_set_error_callback(qor_log_callback callback);
    static void qor_set_lua_loader_callback(qor_lua_loader_callback callback);
    static void qor_set_proto_loader_callback(qor_proto_loader_callback callback);
    static void qor_set_crash_callback(qor_crash_callback callback);
    static void qor_set_conf_readonly_check(int on);
    static void qor_register_lua_types(lua_State* L);
    static void qor_start(lua_State* L);
    static void qor_destroy(lua_State* L);
    static void qor_set_loader_debug(int debug);
    static void qor_generate_lua_hints(const char* path);

    // Component schema registration.
    static void qor_begin_register_comp(lua_State* L);
    static void qor_comp_add_bool_field(lua_State* L, const char* name, int value);
    static void qor_comp_add_int_field(lua_State* L, const char* name, std::int64_t value);
    static void qor_comp_add_fix_field(lua_State* L, const char* name, fix value);
    static void qor_comp_add_vector2_field(lua_State* L, const char* name, const FVector2& value);
    static void qor_comp_add_vector3_field(lua_State* L, const char* name, const FVector3& value);
    static void qor_comp_add_quaternion_field(lua_State* L, const char* name, const FQuaternion& value);
    static void qor_comp_add_color_field(lua_State* L, const char* name, const FColor& value);
    static void qor_comp_add_string_field(lua_State* L, const char* name, const char* value);
    static void qor_comp_add_unity_object_field(lua_State* L, const char* name, std::int32_t value);
    static void qor_comp_add_list_field(lua_State* L, const char* name);
    static void qor_comp_add_dictionary_field(lua_State* L, const char* name);
    // The registry reference of the type's prototype table; -1 on failure.
    static int qor_end_register_comp(lua_State* L, int typeIndex, const char* name, int readOnly);
    static void qor_unregister_comp(lua_State* L, const char* name, int ref);
    static void qor_register_script_comps(lua_State* L, std::span<const std::uint8_t> data);

    // Request queues: read 0..count-1, then clear.
    static int qor_get_conf_load_item_count();
    static std::optional<QorConfLoadItem> qor_get_conf_load_item(int index);
    static void qor_clear_conf_load_items();
    static int qor_get_map_load_item_count();
    static std::optional<QorNamedLoadItem> qor_get_map_load_item(int index);
    static void qor_clear_map_load_items();
    static int qor_get_unity_object_load_item_count();
    static std::optional<QorUnityObjectLoadItem> qor_get_unity_object_load_item(int index);
    static void qor_clear_unity_object_load_items();
    static int qor_get_gui_load_item_count();
    static std::optional<QorNamedLoadItem> qor_get_gui_load_item(int index);
    static void qor_clear_gui_load_items();
    static int qor_get_web_load_item_count();
    static std::optional<QorWebLoadItem> qor_get_web_load_item(int index);
    static void qor_clear_web_load_items();
    static int qor_get_local_value_item_count();
    static std::optional<QorLocalValueLoadItem> qor_get_local_value_item(int index);
    static void qor_clear_local_value_items();
    static int qor_get_unused_unity_object_count();
    static std::int32_t qor_get_unused_unity_object_id(int index);
    static void qor_clear_unused_unity_objects();

    // Completions and data delivery, in the orders the load handles use.
    static void qor_generate_unity_object_info(lua_State* L, const char* bundleName, const char* assetName,
                                               std::int32_t objectId);
    static void qor_generate_conf_ref(lua_State* L, const char* name);
    static void qor_generate_conf_table(lua_State* L, const char* name, std::span<const std::uint8_t> data);
    static void qor_release_conf_ref(lua_State* L, const char* name);
    static void qor_complete_conf_load(lua_State* L, const char* name, int futureRef, ConfLoadType type);
    static void qor_complete_conf_preload(lua_State* L, const char* guid, const char* path);
    static void qor_create_map(lua_State* L, const char* name, std::span<const std::uint8_t> data,
                               const char* parentName);
    static void qor_complete_map_load(lua_State* L, const char* name, int futureRef);
    static void qor_complete_unity_object_load(lua_State* L, const char* bundleName, const char* assetName,
                                               std::int32_t objectId, int futureRef);
    // The library takes what it needs from resultRef during the call.
    static void qor_complete_gui_load(lua_State* L, int resultRef, int futureRef);
    // The body goes over whole, NUL bytes included.
    static void qor_complete_web_load(lua_State* L, std::string_view response, std::int64_t code, const char* error,
                                      int futureRef);
    static void qor_complete_local_value_load(lua_State* L, const char* value, int futureRef);
};

}  // namespace qor
