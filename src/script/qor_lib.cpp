// QorLib over the qlua library.
// No stack check in this file: each member is the qlua entry of its name, and the
// library's own functions hold the checks.
#include "script/qor_lib.h"

#include <cstddef>

#include "foundation/log/qor_logger.h"
#include "platform/qlua/qlua.h"

namespace qor {

// The host's record mirrors the library's byte for byte.
static_assert(sizeof(qor::qor_lua_file_content) == sizeof(::qor_lua_file_content) &&
              offsetof(qor::qor_lua_file_content, bytes) == offsetof(::qor_lua_file_content, bytes) &&
              offsetof(qor::qor_lua_file_content, length) == offsetof(::qor_lua_file_content, length));

namespace {

void Note(const char* entry) {
    if (QorLib::journal) QorLib::journal->emplace_back(entry);
}

std::string Str(const char* s) { return s ? std::string(s) : std::string(); }

qor_lua_loader_callback g_loader = nullptr;

// Byte arrays cross with an int length; a longer one is refused, not cut.
int Size(lua_State*, std::span<const std::uint8_t> data, const char* what) {
    if (data.size() > 0x7FFFFFFF) {
        QorLogger::Error({"QOR", "Lua"}, std::string(what) + ": the content is too large");
        return -1;
    }
    return static_cast<int>(data.size());
}

::qor_lua_file_content ForwardLoader(const char* filename) {
    ::qor_lua_file_content out{};
    if (!g_loader) return out;
    const qor::qor_lua_file_content in = g_loader(filename);
    out.filename = in.filename;
    out.content = in.content;
    out.length = in.length;
    out.binary = in.binary;
    out.bytes = in.bytes;
    return out;
}

}  // namespace

void QorLib::qor_initialize() {
    Note("qor_initialize");
    ::qor_initialize();
}
void QorLib::frandom_set_seed(std::uint32_t seed) {
    Note("frandom_set_seed");
    ::frandom_set_seed(seed);
}
void QorLib::qor_start_debugger(lua_State* L, int waitForConnect) {
    Note("qor_start_debugger");
    ::qor_start_debugger(L, waitForConnect);
}
void QorLib::qor_stop_debugger() {
    Note("qor_stop_debugger");
    ::qor_stop_debugger();
}
void QorLib::qor_set_log_callback(qor_log_callback callback) {
    Note("qor_set_log_callback");
    ::qor_set_log_callback(callback);
}
void QorLib::qor_set_error_callback(qor_log_callback callback) {
    Note("qor_set_error_callback");
    ::qor_set_error_callback(callback);
}
void QorLib::qor_set_lua_loader_callback(qor_lua_loader_callback callback) {
    Note("qor_set_lua_loader_callback");
    g_loader = callback;
    ::qor_set_lua_loader_callback(callback ? ForwardLoader : nullptr);
}
void QorLib::qor_set_proto_loader_callback(qor_proto_loader_callback callback) {
    Note("qor_set_proto_loader_callback");
    ::qor_set_proto_loader_callback(callback);
}
void QorLib::qor_set_crash_callback(qor_crash_callback callback) {
    Note("qor_set_crash_callback");
    ::qor_set_crash_callback(callback);
}
void QorLib::qor_set_conf_readonly_check(int on) {
    Note("qor_set_conf_readonly_check");
    ::qor_set_conf_readonly_check(on);
}
void QorLib::qor_register_lua_types(lua_State* L) {
    Note("qor_register_lua_types");
    ::qor_register_lua_types(L);
}
void QorLib::qor_start(lua_State* L) {
    Note("qor_start");
    ::qor_start(L);
}
void QorLib::qor_destroy(lua_State* L) {
    Note("qor_destroy");
    ::qor_destroy(L);
}
void QorLib::qor_set_loader_debug(int debug) { ::qor_set_loader_debug(debug); }
void QorLib::qor_generate_lua_hints(const char* path) { ::qor_generate_lua_hints(path); }

void QorLib::qor_begin_register_comp(lua_State* L) { ::qor_begin_register_comp(L); }
void QorLib::qor_comp_add_bool_field(lua_State* L, const char* name, int value) {
    ::qor_comp_add_bool_field(L, name, value);
}
void QorLib::qor_comp_add_int_field(lua_State* L, const char* name, std::int64_t value) {
    ::qor_comp_add_int_field(L, name, value);
}
void QorLib::qor_comp_add_fix_field(lua_State* L, const char* name, fix value) {
    ::qor_comp_add_fix_field(L, name, value.RawValue());
}
void QorLib::qor_comp_add_vector2_field(lua_State* L, const char* name, const FVector2& v) {
    ::qor_comp_add_vector2_field(L, name, {v.x.RawValue(), v.y.RawValue()});
}
void QorLib::qor_comp_add_vector3_field(lua_State* L, const char* name, const FVector3& v) {
    ::qor_comp_add_vector3_field(L, name, {v.x.RawValue(), v.y.RawValue(), v.z.RawValue()});
}
void QorLib::qor_comp_add_quaternion_field(lua_State* L, const char* name, const FQuaternion& v) {
    ::qor_comp_add_quaternion_field(L, name, {v.x.RawValue(), v.y.RawValue(), v.z.RawValue(), v.w.RawValue()});
}
void QorLib::qor_comp_add_color_field(lua_State* L, const char* name, const FColor& v) {
    ::qor_comp_add_color_field(L, name, {v.r.RawValue(), v.g.RawValue(), v.b.RawValue(), v.a.RawValue()});
}
void QorLib::qor_comp_add_string_field(lua_State* L, const char* name, const char* value) {
    ::qor_comp_add_string_field(L, name, value);
}
void QorLib::qor_comp_add_unity_object_field(lua_State* L, const char* name, std::int32_t value) {
    ::qor_comp_add_unity_object_field(L, name, value);
}
void QorLib::qor_comp_add_list_field(lua_State* L, const char* name) { ::qor_comp_add_list_field(L, name); }
void QorLib::qor_comp_add_dictionary_field(lua_State* L, const char* name) { ::qor_comp_add_dictionary_field(L, name); }
int QorLib::qor_end_register_comp(lua_State* L, int typeIndex, const char* name, int readOnly) {
    return ::qor_end_register_comp(L, typeIndex, name, readOnly);
}
void QorLib::qor_unregister_comp(lua_State* L, const char* name, int ref) { ::qor_unregister_comp(L, name, ref); }
void QorLib::qor_register_script_comps(lua_State* L, std::span<const std::uint8_t> data) {
    ::qor_register_script_comps(L, data.data(), Size(L, data, "qor_register_script_comps"));
}

int QorLib::qor_get_conf_load_item_count() { return ::qor_get_conf_load_item_count(); }
std::optional<QorConfLoadItem> QorLib::qor_get_conf_load_item(int index) {
    const ::qor_conf_load_item* r = ::qor_get_conf_load_item(index);
    if (!r) return std::nullopt;
    return QorConfLoadItem{
        r->loadByGuid != 0, Str(r->name), r->futureRef, r->priority, static_cast<ConfLoadType>(r->type),
        Str(r->stacktrace)};
}
void QorLib::qor_clear_conf_load_items() { ::qor_clear_conf_load_items(); }

int QorLib::qor_get_map_load_item_count() { return ::qor_get_map_load_item_count(); }
std::optional<QorNamedLoadItem> QorLib::qor_get_map_load_item(int index) {
    const ::qor_map_load_item* r = ::qor_get_map_load_item(index);
    if (!r) return std::nullopt;
    return QorNamedLoadItem{Str(r->name), r->futureRef, r->priority, Str(r->stacktrace)};
}
void QorLib::qor_clear_map_load_items() { ::qor_clear_map_load_items(); }

int QorLib::qor_get_unity_object_load_item_count() { return ::qor_get_unity_object_load_item_count(); }
std::optional<QorUnityObjectLoadItem> QorLib::qor_get_unity_object_load_item(int index) {
    const ::qor_unity_object_load_item* r = ::qor_get_unity_object_load_item(index);
    if (!r) return std::nullopt;
    return QorUnityObjectLoadItem{Str(r->guid), Str(r->assetName), r->assetType,
                                  r->futureRef, r->priority,       Str(r->stacktrace)};
}
void QorLib::qor_clear_unity_object_load_items() { ::qor_clear_unity_object_load_items(); }

int QorLib::qor_get_gui_load_item_count() { return ::qor_get_gui_load_item_count(); }
std::optional<QorNamedLoadItem> QorLib::qor_get_gui_load_item(int index) {
    const ::qor_gui_load_item* r = ::qor_get_gui_load_item(index);
    if (!r) return std::nullopt;
    return QorNamedLoadItem{Str(r->name), r->futureRef, r->priority, Str(r->stacktrace)};
}
void QorLib::qor_clear_gui_load_items() { ::qor_clear_gui_load_items(); }

int QorLib::qor_get_web_load_item_count() { return ::qor_get_web_load_item_count(); }
std::optional<QorWebLoadItem> QorLib::qor_get_web_load_item(int index) {
    const ::qor_web_load_item* r = ::qor_get_web_load_item(index);
    if (!r) return std::nullopt;
    return QorWebLoadItem{Str(r->uri), Str(r->token), Str(r->verb), Str(r->extraData), r->futureRef};
}
void QorLib::qor_clear_web_load_items() { ::qor_clear_web_load_items(); }

int QorLib::qor_get_local_value_item_count() { return ::qor_get_local_value_item_count(); }
std::optional<QorLocalValueLoadItem> QorLib::qor_get_local_value_item(int index) {
    const ::qor_local_value_load_item* r = ::qor_get_local_value_item(index);
    if (!r) return std::nullopt;
    return QorLocalValueLoadItem{static_cast<LocalValueItemType>(r->type), Str(r->key), Str(r->value), r->futureRef};
}
void QorLib::qor_clear_local_value_items() { ::qor_clear_local_value_items(); }

int QorLib::qor_get_unused_unity_object_count() { return ::qor_get_unused_unity_object_count(); }
std::int32_t QorLib::qor_get_unused_unity_object_id(int index) { return ::qor_get_unused_unity_object_id(index); }
void QorLib::qor_clear_unused_unity_objects() { ::qor_clear_unused_unity_objects(); }

void QorLib::qor_generate_unity_object_info(lua_State* L, const char* bundleName, const char* assetName,
                                            std::int32_t objectId) {
    ::qor_generate_unity_object_info(L, bundleName, assetName, objectId);
}
void QorLib::qor_generate_conf_ref(lua_State* L, const char* name) { ::qor_generate_conf_ref(L, name); }
void QorLib::qor_generate_conf_table(lua_State* L, const char* name, std::span<const std::uint8_t> data) {
    ::qor_generate_conf_table(L, name, data.data(), Size(L, data, "qor_generate_conf_table"));
}
void QorLib::qor_release_conf_ref(lua_State* L, const char* name) { ::qor_release_conf_ref(L, name); }
void QorLib::qor_complete_conf_load(lua_State* L, const char* name, int futureRef, ConfLoadType type) {
    ::qor_complete_conf_load(L, name, futureRef, static_cast<int>(type));
}
void QorLib::qor_complete_conf_preload(lua_State* L, const char* guid, const char* path) {
    ::qor_complete_conf_preload(L, guid, path);
}
void QorLib::qor_create_map(lua_State* L, const char* name, std::span<const std::uint8_t> data,
                            const char* parentName) {
    ::qor_create_map(L, name, data.data(), Size(L, data, "qor_create_map"), parentName);
}
void QorLib::qor_complete_map_load(lua_State* L, const char* name, int futureRef) {
    ::qor_complete_map_load(L, name, futureRef);
}
void QorLib::qor_complete_unity_object_load(lua_State* L, const char* bundleName, const char* assetName,
                                            std::int32_t objectId, int futureRef) {
    ::qor_complete_unity_object_load(L, bundleName, assetName, objectId, futureRef);
}
void QorLib::qor_complete_gui_load(lua_State* L, int resultRef, int futureRef) {
    ::qor_complete_gui_load(L, resultRef, futureRef);
}
void QorLib::qor_complete_web_load(lua_State* L, std::string_view response, std::int64_t code, const char* error,
                                   int futureRef) {
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(response.data()), response.size());
    ::qor_complete_web_load(L, response.data(), Size(L, bytes, "qor_complete_web_load"), code, error, futureRef);
}
void QorLib::qor_complete_local_value_load(lua_State* L, const char* value, int futureRef) {
    ::qor_complete_local_value_load(L, value, futureRef);
}

}  // namespace qor
