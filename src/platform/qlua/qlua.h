/* qlua: the framework's native script library over Lua 5.4.
 *
 * A plain C interface. The host reaches it only through the facades QorLib and
 * QorLuaLib (src/script). Numbers cross as raw 64-bit fixed-point values with 32
 * fraction bits, and Lua's float type is that same fixed-point number, so they
 * cross unchanged. Strings passed in are copied when kept; strings in returned
 * records stay valid until the clear call of their queue. Every entry runs on
 * the engine's main thread.
 *
 * Script numbers (lua/lua_number.h, lua/lua_number_text.h): integers are 64-bit;
 * floats are fix, and each operation is fix's, so scripts get the host's bits on
 * every machine. + - * wrap, / is fix division (x / 0 is -1), // is the floor
 * of that quotient, % takes the divisor's sign (x % 0 is x); ^ with a whole
 * exponent is fix's Pow, with a fractional one Exp2(y * Log2(x)) (0 for a zero
 * base, fix's NaN for a negative one). An integer meets a float as fix converts
 * it (value * 2^32, wrapping past +-2^31); comparisons of an integer with a float
 * are exact for every integer but 2^31 itself. There is no NaN and no infinity:
 * math.huge is the largest raw value, and a numeral past the range reads as
 * math.huge or -math.huge. Numerals are rounded to the nearest raw value, ties
 * to even; tostring gives the shortest decimal that reads back unchanged, and
 * string.format's %a %e %f %g print the exact value as C's printf would. The math
 * library is fix's (sin cos tan asin acos atan sqrt exp log floor ceil abs fmod
 * modf max min deg rad pi huge maxinteger mininteger tointeger type ult random
 * randomseed); math.sqrt of a negative number is a script error.
 *
 * What scripts see, in the global table "qlua" (made by qor_register_lua_types):
 *   loadConf(name, loadByGuid, priority, type), loadMap(name, priority),
 *   loadUnityObject(guid, assetName, assetType, priority), loadGui(name, priority),
 *   webRequest(uri, verb, token, extraData), loadLocalValue(key, default): each
 *   queues one request and returns a future (isDone, getValue, onComplete(fn),
 *   await() inside a coroutine); saveLocalValue(key, value), deleteLocalValue(key);
 *   getAsset(bundleName, assetName); preloads[path]; loadProto(fileName);
 *   newComp(typeOrName), getCompType(name); vector2/vector3/quaternion/color(...)
 *   (immutable values); log(...), logError(...).
 * The sandbox: print logs through the log callback; load, loadfile, dofile and
 * require take text chunks only; require, loadfile and dofile get their chunks
 * from the script loader callback and never from a file; math.random is the
 * run's seeded generator; pairs and next walk in one fixed key order; table.sort
 * picks its pivots from the data alone; io (never opened; nor its handles in the
 * registry), os.time, os.clock, os.date, os.exit, os.execute,
 * package.loadlib and package.searchpath are absent.
 */
#ifndef QOR_PLATFORM_QLUA_QLUA_H
#define QOR_PLATFORM_QLUA_QLUA_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct lua_State lua_State;

/* Native values: consecutive raw fixed-point fields. */
typedef struct qor_fvector2 {
    int64_t x, y;
} qor_fvector2;
typedef struct qor_fvector3 {
    int64_t x, y, z;
} qor_fvector3;
typedef struct qor_fquaternion {
    int64_t x, y, z, w;
} qor_fquaternion;
typedef struct qor_fcolor {
    int64_t r, g, b, a;
} qor_fcolor;
typedef struct qor_fbounding_box {
    qor_fvector3 center, extents;
} qor_fbounding_box;

/* An engine object known to the scripts; 0 means none. */
typedef struct qor_unity_object_id_pair {
    int32_t objectId, parentId;
} qor_unity_object_id_pair;

enum {
    QOR_CONF_LOAD_DEFAULT = 0,
    QOR_CONF_LOAD_LEGACY_SINGLETON_RECORD = 1,
    QOR_CONF_LOAD_LEGACY_INSTANCED_RECORD = 2
};
enum { QOR_LOCAL_VALUE_SAVE = 0, QOR_LOCAL_VALUE_LOAD = 1, QOR_LOCAL_VALUE_DELETE_KEY = 2 };

/* Records of the request queues; valid until the clear call of their queue. */
typedef struct qor_conf_load_item {
    int32_t loadByGuid;
    const char* name;
    int32_t futureRef;
    int32_t priority;
    int32_t type;
    const char* stacktrace;
} qor_conf_load_item;

typedef struct qor_map_load_item {
    const char* name;
    int32_t futureRef;
    int32_t priority;
    const char* stacktrace;
} qor_map_load_item;

typedef qor_map_load_item qor_gui_load_item;

typedef struct qor_unity_object_load_item {
    const char* guid;
    const char* assetName;
    int32_t assetType;
    int32_t futureRef;
    int32_t priority;
    const char* stacktrace;
} qor_unity_object_load_item;

typedef struct qor_web_load_item {
    const char* uri;
    const char* token;
    const char* verb;
    const char* extraData;
    int32_t futureRef;
} qor_web_load_item;

typedef struct qor_local_value_load_item {
    int32_t type;
    const char* key;
    const char* value;
    int32_t futureRef;
} qor_local_value_load_item;

/* What the script loader callback returns; all zero means "not found". Only text
 * chunks are accepted, whether given as content or as bytes. */
typedef struct qor_lua_file_content {
    const char* filename;
    const char* content;
    int32_t length;
    int32_t binary;
    const char* bytes;
} qor_lua_file_content;

typedef void (*qor_log_callback)(lua_State* L, const char* message);
typedef qor_lua_file_content (*qor_lua_loader_callback)(const char* filename);
typedef const char* (*qor_proto_loader_callback)(const char* filename);
typedef void (*qor_crash_callback)(void);
typedef void (*qor_hook_callback)(const char* function_info);

/* Life cycle and switches. */
void qor_initialize(void);
void frandom_set_seed(uint32_t seed);
void qor_set_hook_callback(lua_State* L, qor_hook_callback call, qor_hook_callback ret);
void qor_start_debugger(lua_State* L, int waitForConnect);
void qor_stop_debugger(void);
void qor_set_log_callback(qor_log_callback callback);
void qor_set_error_callback(qor_log_callback callback);
void qor_set_lua_loader_callback(qor_lua_loader_callback callback);
void qor_set_proto_loader_callback(qor_proto_loader_callback callback);
void qor_set_crash_callback(qor_crash_callback callback);
void qor_set_conf_readonly_check(int on);
void qor_register_lua_types(lua_State* L);
void qor_start(lua_State* L);
void qor_destroy(lua_State* L);
void qor_set_loader_debug(int debug);
void qor_generate_lua_hints(const char* path);

/* The protected call: LUA_OK, or any other status with exactly one message on top. */
int qor_lua_pcall(lua_State* L, int narg, int nres);

/* Component schema registration. */
void qor_begin_register_comp(lua_State* L);
void qor_comp_add_bool_field(lua_State* L, const char* name, int value);
void qor_comp_add_int_field(lua_State* L, const char* name, int64_t value);
void qor_comp_add_fix_field(lua_State* L, const char* name, int64_t value);
void qor_comp_add_vector2_field(lua_State* L, const char* name, qor_fvector2 value);
void qor_comp_add_vector3_field(lua_State* L, const char* name, qor_fvector3 value);
void qor_comp_add_quaternion_field(lua_State* L, const char* name, qor_fquaternion value);
void qor_comp_add_color_field(lua_State* L, const char* name, qor_fcolor value);
void qor_comp_add_string_field(lua_State* L, const char* name, const char* value);
void qor_comp_add_unity_object_field(lua_State* L, const char* name, int32_t value);
void qor_comp_add_list_field(lua_State* L, const char* name);
void qor_comp_add_dictionary_field(lua_State* L, const char* name);
int qor_end_register_comp(lua_State* L, int typeIndex, const char* name, int readOnly);
void qor_unregister_comp(lua_State* L, const char* name, int ref);
void qor_register_script_comps(lua_State* L, const uint8_t* data, int size);

/* Request queues: count, item (valid until clear), clear. */
int qor_get_conf_load_item_count(void);
const qor_conf_load_item* qor_get_conf_load_item(int index);
void qor_clear_conf_load_items(void);
int qor_get_map_load_item_count(void);
const qor_map_load_item* qor_get_map_load_item(int index);
void qor_clear_map_load_items(void);
int qor_get_unity_object_load_item_count(void);
const qor_unity_object_load_item* qor_get_unity_object_load_item(int index);
void qor_clear_unity_object_load_items(void);
int qor_get_gui_load_item_count(void);
const qor_gui_load_item* qor_get_gui_load_item(int index);
void qor_clear_gui_load_items(void);
int qor_get_web_load_item_count(void);
const qor_web_load_item* qor_get_web_load_item(int index);
void qor_clear_web_load_items(void);
int qor_get_local_value_item_count(void);
const qor_local_value_load_item* qor_get_local_value_item(int index);
void qor_clear_local_value_items(void);
int qor_get_unused_unity_object_count(void);
int32_t qor_get_unused_unity_object_id(int index);
void qor_clear_unused_unity_objects(void);

/* Completions and data delivery. */
void qor_generate_unity_object_info(lua_State* L, const char* bundleName, const char* assetName, int32_t objectId);
void qor_generate_conf_ref(lua_State* L, const char* name);
void qor_generate_conf_table(lua_State* L, const char* name, const uint8_t* data, int size);
void qor_release_conf_ref(lua_State* L, const char* name);
void qor_complete_conf_load(lua_State* L, const char* name, int futureRef, int type);
void qor_complete_conf_preload(lua_State* L, const char* guid, const char* path);
void qor_create_map(lua_State* L, const char* name, const uint8_t* data, int size, const char* parentName);
void qor_complete_map_load(lua_State* L, const char* name, int futureRef);
void qor_complete_unity_object_load(lua_State* L, const char* bundleName, const char* assetName, int32_t objectId,
                                    int futureRef);
void qor_complete_gui_load(lua_State* L, int resultRef, int futureRef);
/* The response body is responseSize bytes and may hold NUL bytes. */
void qor_complete_web_load(lua_State* L, const char* response, int responseSize, int64_t code, const char* error,
                           int futureRef);
void qor_complete_local_value_load(lua_State* L, const char* value, int futureRef);

/* Native values. A read of a value of another kind gives zeros. */
void qor_lua_pushvector2(lua_State* L, qor_fvector2 value);
void qor_lua_pushvector3(lua_State* L, qor_fvector3 value);
void qor_lua_pushquaternion(lua_State* L, qor_fquaternion value);
void qor_lua_pushcolor(lua_State* L, qor_fcolor value);
void qor_lua_pushboundingbox(lua_State* L, qor_fbounding_box value);
qor_fvector2 qor_lua_tovector2(lua_State* L, int index);
qor_fvector3 qor_lua_tovector3(lua_State* L, int index);
qor_fquaternion qor_lua_toquaternion(lua_State* L, int index);
qor_fcolor qor_lua_tocolor(lua_State* L, int index);
qor_fbounding_box qor_lua_toboundingbox(lua_State* L, int index);
void qor_lua_setvector2field(lua_State* L, int index, const char* key, qor_fvector2 value);
void qor_lua_setvector3field(lua_State* L, int index, const char* key, qor_fvector3 value);
void qor_lua_setquaternionfield(lua_State* L, int index, const char* key, qor_fquaternion value);
void qor_lua_setcolorfield(lua_State* L, int index, const char* key, qor_fcolor value);
void qor_lua_setboundingboxfield(lua_State* L, int index, const char* key, qor_fbounding_box value);
/* The kind of a native value at index (QOR_VALUE_NONE for anything else). */
enum {
    QOR_VALUE_NONE = 0,
    QOR_VALUE_VECTOR2 = 1,
    QOR_VALUE_VECTOR3 = 2,
    QOR_VALUE_QUATERNION = 3,
    QOR_VALUE_COLOR = 4,
    QOR_VALUE_BOUNDING_BOX = 5,
    QOR_VALUE_UNITY_OBJECT = 6
};
int qor_lua_valuekind(lua_State* L, int index);
/* Object id 0 pushes nil; a value that is no engine object reads as {0, 0}. */
void qor_lua_pushunityobject(lua_State* L, int32_t objectId, int32_t parentId);
qor_unity_object_id_pair qor_lua_tounityobject(lua_State* L, int index);

/* Decoders of packed definition, map and script-component content. Each pushes
 * exactly one value and returns 1, or pushes nothing, sets *error and returns 0.
 *
 * The default decoder reads definition and map entries as an int32 format
 * version, an int32 headerSize and that many header bytes, followed by one value
 * in a small tagged format (script components are the value alone), little
 * endian: 'z' nil, 'T' true, 'F' false, 'i' int64 integer, 'n' int64 raw
 * fixed-point number, 's' u32 length + bytes, 'r' u32 length + name of a
 * definition whose table is already generated, 'v' u8 kind (QOR_VALUE_VECTOR2 ..
 * QOR_VALUE_COLOR) + raw int64 fields, 't' u32 count + count (key, value) pairs.
 * Script components decode to a list of { name = s, fields = { { name = s,
 * kind = s, value = v }, ... } } with kind "bool", "int", "fix", "string",
 * "vector2", "vector3", "quaternion", "color", "unityObject", "list",
 * "dictionary" or "table" (a nested table whose value is the list of its own
 * field descriptions; each new component gets its own copy). */
typedef struct qor_content_decoder {
    int (*decode_conf)(lua_State* L, const uint8_t* data, size_t size, const char** error);
    int (*decode_map)(lua_State* L, const uint8_t* data, size_t size, const char** error);
    int (*decode_script_comps)(lua_State* L, const uint8_t* data, size_t size, const char** error);
} qor_content_decoder;
/* Null restores the default. The struct must outlive its use. */
void qor_set_content_decoder(const qor_content_decoder* decoder);

/* Navigation-mesh building, for the tools that make map data (a run never calls
 * it). The builder here is a stand-in: the input triangles are the mesh. It
 * returns 0 for counts past the limits, indices out of range or missing arrays.
 * The mesh bytes stay valid until qor_free_nav_data, which may be called any
 * number of times. */
#define QOR_NAV_MAX_OFFMESH_CONNECTIONS 256
#define QOR_NAV_MAX_VERTEX_COUNT 3000
#define QOR_NAV_MAX_TRIANGLE_COUNT 1500
typedef struct qor_recast_build_settings {
    float cellSize, cellHeight, agentHeight, agentRadius, agentMaxClimb, agentMaxSlope;
    float regionMinSize, regionMergeSize, edgeMaxLen, edgeMaxError, vertsPerPoly, detailSampleDist,
        detailSampleMaxError;
    uint8_t filterLowHangingObstacles, filterLedgeSpans, filterWalkableLowHeightSpans;
} qor_recast_build_settings;
typedef struct qor_recast_input_geom {
    const float* verts;      /* 3 per vertex */
    const int32_t* tris;     /* 3 per triangle */
    const uint8_t* triAreas; /* 1 per triangle */
    int32_t vertCount, triCount;
    float meshBMin[3], meshBMax[3];
    float offMeshConVerts[QOR_NAV_MAX_OFFMESH_CONNECTIONS * 6];
    float offMeshConRads[QOR_NAV_MAX_OFFMESH_CONNECTIONS];
    uint8_t offMeshConDirs[QOR_NAV_MAX_OFFMESH_CONNECTIONS];
    uint8_t offMeshConAreas[QOR_NAV_MAX_OFFMESH_CONNECTIONS];
    uint16_t offMeshConFlags[QOR_NAV_MAX_OFFMESH_CONNECTIONS];
    uint32_t offMeshConId[QOR_NAV_MAX_OFFMESH_CONNECTIONS];
    uint32_t offMeshConCount;
} qor_recast_input_geom;
/* The debug record: 9000 raw fix values (3 per vertex), the vertex count, 4500
 * indices (3 per triangle) and the triangle count; 90008 bytes. */
typedef struct qor_nav_mesh_debug_record {
    int64_t verts[QOR_NAV_MAX_VERTEX_COUNT * 3];
    int32_t vertCount;
    int32_t tris[QOR_NAV_MAX_TRIANGLE_COUNT * 3];
    int32_t triCount;
} qor_nav_mesh_debug_record;
int qor_generate_nav_data(const qor_recast_input_geom* geom, const qor_recast_build_settings* settings,
                          const uint8_t** navData, int32_t* navDataSize, qor_nav_mesh_debug_record* debugInfo);
void qor_free_nav_data(void);

#ifdef __cplusplus
}
#endif

#endif
