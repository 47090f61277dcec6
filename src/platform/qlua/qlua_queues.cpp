// The request queues and the list of engine objects the scripts let go: the host
// reads them once per script update, from index 0 to count - 1, then clears them.
#include "platform/qlua/detail/qlua_internal.h"

namespace qlua::detail {

// Exposes six request queues and a list of object ids to the host through count, get and clear
// calls, all working on the one Context that Ctx() returns. Reading does not remove anything: an
// entry stays until its own clear call or until ResetRequests empties all seven lists at once. The
// assertions at the end pin the layout of the records, so changing a field's order or type stops
// the build.
void ResetRequests() {
    Context& ctx = Ctx();
    ctx.confs.Clear();
    ctx.maps.Clear();
    ctx.objects.Clear();
    ctx.guis.Clear();
    ctx.webs.Clear();
    ctx.localValues.Clear();
    ctx.unusedObjects.clear();
}

}  // namespace qlua::detail

using namespace qlua::detail;

extern "C" {

int qor_get_conf_load_item_count(void) { return Ctx().confs.Count(); }
const qor_conf_load_item* qor_get_conf_load_item(int index) { return Ctx().confs.Get(index); }
// Empties this queue alone; the other lists keep their entries.
void qor_clear_conf_load_items(void) { Ctx().confs.Clear(); }

int qor_get_map_load_item_count(void) { return Ctx().maps.Count(); }
const qor_map_load_item* qor_get_map_load_item(int index) { return Ctx().maps.Get(index); }
void qor_clear_map_load_items(void) { Ctx().maps.Clear(); }

int qor_get_unity_object_load_item_count(void) { return Ctx().objects.Count(); }
const qor_unity_object_load_item* qor_get_unity_object_load_item(int index) { return Ctx().objects.Get(index); }
void qor_clear_unity_object_load_items(void) { Ctx().objects.Clear(); }

int qor_get_gui_load_item_count(void) { return Ctx().guis.Count(); }
const qor_gui_load_item* qor_get_gui_load_item(int index) { return Ctx().guis.Get(index); }
void qor_clear_gui_load_items(void) { Ctx().guis.Clear(); }

int qor_get_web_load_item_count(void) { return Ctx().webs.Count(); }
const qor_web_load_item* qor_get_web_load_item(int index) { return Ctx().webs.Get(index); }
void qor_clear_web_load_items(void) { Ctx().webs.Clear(); }

int qor_get_local_value_item_count(void) { return Ctx().localValues.Count(); }
const qor_local_value_load_item* qor_get_local_value_item(int index) { return Ctx().localValues.Get(index); }
void qor_clear_local_value_items(void) { Ctx().localValues.Clear(); }

int qor_get_unused_unity_object_count(void) { return static_cast<int>(Ctx().unusedObjects.size()); }
// An index below 0 or past the end gives 0 instead of reading outside the list. The sign is tested
// before the cast, since -1 as size_t would be a huge number.
int32_t qor_get_unused_unity_object_id(int index) {
    const auto& list = Ctx().unusedObjects;
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : 0;
}
void qor_clear_unused_unity_objects(void) { Ctx().unusedObjects.clear(); }

}  // extern "C"

// The records are read by the host at fixed offsets.
static_assert(sizeof(qor_conf_load_item) == 40 && offsetof(qor_conf_load_item, name) == 8 &&
              offsetof(qor_conf_load_item, futureRef) == 16 && offsetof(qor_conf_load_item, priority) == 20 &&
              offsetof(qor_conf_load_item, type) == 24 && offsetof(qor_conf_load_item, stacktrace) == 32);
// One 8-byte pointer, two 4-byte integers and another pointer: 8 + 4 + 4 + 8 = 24, with no
// padding. The offsets assume 64-bit pointers.
static_assert(sizeof(qor_map_load_item) == 24 && offsetof(qor_map_load_item, futureRef) == 8 &&
              offsetof(qor_map_load_item, priority) == 12 && offsetof(qor_map_load_item, stacktrace) == 16);
static_assert(sizeof(qor_gui_load_item) == 24);
// priority ends at 28, but the pointer after it needs 8-byte alignment, so stacktrace starts at 32
// and bytes 28 to 31 are padding.
static_assert(sizeof(qor_unity_object_load_item) == 40 && offsetof(qor_unity_object_load_item, assetName) == 8 &&
              offsetof(qor_unity_object_load_item, assetType) == 16 &&
              offsetof(qor_unity_object_load_item, futureRef) == 20 &&
              offsetof(qor_unity_object_load_item, priority) == 24 &&
              offsetof(qor_unity_object_load_item, stacktrace) == 32);
// Four pointers fill 32 bytes; futureRef takes 4 more and tail padding rounds the size up to 40.
static_assert(sizeof(qor_web_load_item) == 40 && offsetof(qor_web_load_item, token) == 8 &&
              offsetof(qor_web_load_item, verb) == 16 && offsetof(qor_web_load_item, extraData) == 24 &&
              offsetof(qor_web_load_item, futureRef) == 32);
// The leading 4-byte type is padded to 8 so that key is aligned, and futureRef is followed by 4
// bytes of tail padding.
static_assert(sizeof(qor_local_value_load_item) == 32 && offsetof(qor_local_value_load_item, key) == 8 &&
              offsetof(qor_local_value_load_item, value) == 16 && offsetof(qor_local_value_load_item, futureRef) == 24);
// This record is not one of the queues, but its layout is fixed in the same way.
static_assert(sizeof(qor_lua_file_content) == 32 && offsetof(qor_lua_file_content, content) == 8 &&
              offsetof(qor_lua_file_content, length) == 16 && offsetof(qor_lua_file_content, binary) == 20 &&
              offsetof(qor_lua_file_content, bytes) == 24);
