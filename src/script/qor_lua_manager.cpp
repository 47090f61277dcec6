// The Lua state of a game run and the library's callbacks into the host.
#include "script/qor_lua_manager.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string_view>

#include "ecs/qor_build_define_collection.h"
#include "foundation/log/qor_logger.h"
#include "foundation/log/qor_profiler.h"
#include "foundation/math/frandom.h"
#include "script/qor_lua_comp_converter_library.h"
#include "script/qor_lua_entity_db.h"
#include "script/qor_script_services.h"

namespace qor {

using L_ = QorLuaLib;

namespace {

// Memory handed to the library, released by the next Update (process-wide: what
// a run leaves behind is released by the next run's first Update).
std::vector<char*>& CStrings() {
    // Each entry is a malloc block that KeepCString made. The vector does not own its pointers, so
    // dropping an entry without free loses the memory.
    static std::vector<char*> list;
    return list;
}

// Holds a share of each script buffer, because the library gets only a raw pointer into it.
// Clearing the list gives up these shares, and a buffer that someone else still holds lives on.
std::vector<std::shared_ptr<const std::vector<std::uint8_t>>>& HeldBuffers() {
    static std::vector<std::shared_ptr<const std::vector<std::uint8_t>>> list;
    return list;
}

void FreeCStrings() {
    for (char* s : CStrings()) std::free(s);
    // Must follow the frees: a pointer left in the list would be freed a second time by the next
    // call.
    CStrings().clear();
}

// One script log call writes at most this much text, so that no script fills
// the disk with a single line; the rest is dropped and the line says so.
constexpr std::size_t kMaxLogText = std::size_t{64} << 10;

std::string Capped(std::string text) {
    if (text.size() <= kMaxLogText) return text;
    // Steps back over UTF-8 continuation bytes. With 65540 bytes and a three-byte character
    // starting at 65535, text[65536] is a continuation byte, so cut becomes 65535 and 5 bytes are
    // dropped. The note comes on top of the limit.
    std::size_t cut = kMaxLogText;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
    const std::size_t dropped = text.size() - cut;
    text.resize(cut);
    return text + " [cut: " + std::to_string(dropped) + " more bytes]";
}

bool IsBlank(const std::string& s) {
    // An empty string counts as blank. The cast matters because std::isspace is undefined for
    // negative values, which a plain char above 0x7F can have.
    for (char c : s)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

QorLuaManager::QorLuaManager(QorLuaFileLoader& loader, QorLuaDebugMode debugMode, QorLuaManagerSettings settings)
    : loader_(loader), debugMode_(debugMode), state_(std::make_shared<detail::QorLuaStateBox>()) {
    // The callbacks registered below are static and get no manager, so they find the run through
    // instance_. It is set before any of them can fire, and a second manager takes the place of
    // the first.
    instance_ = this;
    QorLib::qor_initialize();
    const FRandom* random = FRandom::instance();
    QorLib::frandom_set_seed(random ? random->seed() : 0);
    lua = L_::luaL_newstate(settings.luaHeapLimit);
    state_->lua = lua;
    if (debugMode_ == QorLuaDebugMode::Profile)
        L_::qor_set_hook_callback(lua, OnLuaCall, OnLuaReturn);
    else if (debugMode_ == QorLuaDebugMode::Debug)
        QorLib::qor_start_debugger(lua, settings.waitForLuaDebugger ? 1 : 0);
    L_::luaL_openlibs(lua);
    QorLib::qor_set_log_callback(Log);
    QorLib::qor_set_error_callback(LogError);
    QorLib::qor_set_lua_loader_callback(LoadLuaFile);
    QorLib::qor_set_proto_loader_callback(LoadProtoFile);
    QorLib::qor_set_crash_callback(OnCrash);
    QorLib::qor_set_conf_readonly_check(settings.confReadonlyCheck ? 1 : 0);
    QorLib::qor_register_lua_types(lua);
    loader_.AddSearchPath("");
    if (const auto& defines = QorBuildDefineCollection::instance()) {
        // Each define becomes a global set to true. A name that is not defined reads as nil, so a
        // script can test it with a plain if.
        for (const std::string& name : defines->defines) {
            L_::lua_pushboolean(lua, 1);
            L_::lua_setglobal(lua, name.c_str());
        }
    }
}

QorLuaManager::~QorLuaManager() { Dispose(); }

void QorLuaManager::AddPath(const std::string& path) { loader_.AddSearchPath(path); }

void QorLuaManager::RequireFileCompleted() { loader_.RequireFileCompleted(); }

QorLuaBool QorLuaManager::CreateValue(bool value) { return QorLuaBool::Create(*this, value); }
QorLuaInt QorLuaManager::CreateValue(int value) { return QorLuaInt::Create(*this, value); }
QorLuaNumber QorLuaManager::CreateValue(fix value) { return QorLuaNumber::Create(*this, value); }
QorLuaString QorLuaManager::CreateValue(const std::string& value) { return QorLuaString::Create(*this, value); }
QorLuaTable QorLuaManager::CreateTable() { return QorLuaTable::CreateEmpty(*this); }

// On success the table stays on top of the stack for the QorLuaTable constructor, which is given
// only the manager. On a mismatch the value is popped here instead; a global that does not exist
// is nil and so takes that path too.
std::optional<QorLuaTable> QorLuaManager::GetGlobalTable(const char* name) {
    const int type = L_::lua_getglobal(lua, name);
    if (type != L_::LUA_TTABLE) {
        QorLuaErrorHelper::InteropTypeMismatch(lua, type, L_::LUA_TTABLE);
        L_::lua_pop(lua, 1);
        return std::nullopt;
    }
    return QorLuaTable(*this);
}

std::optional<QorLuaFunction> QorLuaManager::GetGlobalFunction(const char* name) {
    const int type = L_::lua_getglobal(lua, name);
    // Native functions have this type as well, so one set through SetGlobalFunction is found here.
    if (type != L_::LUA_TFUNCTION) {
        QorLuaErrorHelper::InteropTypeMismatch(lua, type, L_::LUA_TFUNCTION);
        L_::lua_pop(lua, 1);
        return std::nullopt;
    }
    return QorLuaFunction(*this);
}

void QorLuaManager::SetGlobalString(const char* name, const std::string& value) {
    L_::lua_pushstring(lua, value);
    L_::lua_setglobal(lua, name);
}

void QorLuaManager::SetGlobalFunction(const char* name, lua_CFunction function) {
    L_::lua_pushcfunction(lua, function);
    L_::lua_setglobal(lua, name);
}

void QorLuaManager::SetGlobalTable(const char* name, const QorLuaTable& table) {
    // The table has to belong to this manager's state, since the push and the assignment must work
    // on the same stack.
    table.PushToStack();
    L_::lua_setglobal(lua, name);
}

bool QorLuaManager::DoFile(const std::string& path) {
    if (L_::luaL_dofile(lua, path.c_str()) == L_::LUA_OK) return true;
    QorLogger::Error({"QOR", "Lua"}, L_::lua_tostring(lua, -1).value_or(""));
    L_::lua_pop(lua, 1);
    return false;
}

bool QorLuaManager::DoFile(const std::filesystem::path& file, const std::string& chunkName) {
    std::error_code error;
    std::ifstream in;
    // The error_code overload reports a missing path without throwing, and a directory is turned
    // away before an open is tried.
    if (std::filesystem::is_regular_file(file, error)) in.open(file, std::ios::binary);
    std::ostringstream text;
    if (in.is_open()) text << in.rdbuf();
    if (!in.is_open() || in.bad()) {
        QorLogger::Error({"QOR", "Lua"}, "cannot open " + chunkName);
        return false;
    }
    const std::string whole = std::move(text).str();
    // The view points into whole, which must stay alive and unchanged until the chunk is loaded.
    std::string_view chunk = whole;
    // As Lua's file loader: a byte order mark goes, and a first line opening with
    // '#' is skipped (its line break stays, so line numbers do not move).
    if (chunk.starts_with("\xEF\xBB\xBF")) chunk.remove_prefix(3);
    if (chunk.starts_with('#')) chunk.remove_prefix(std::min(chunk.find('\n'), chunk.size()));
    const std::string name = "@" + chunkName;
    int status = L_::luaL_loadbufferx(lua, chunk.data(), chunk.size(), name.c_str());
    // Runs only a chunk that loaded. A failed load and a failed call both leave one message on
    // top, so the lines below serve both.
    if (status == L_::LUA_OK) status = L_::qor_lua_pcall(lua, 0, L_::LUA_MULTRET);
    if (status == L_::LUA_OK) return true;
    QorLogger::Error({"QOR", "Lua"}, L_::lua_tostring(lua, -1).value_or(""));
    L_::lua_pop(lua, 1);
    return false;
}

bool QorLuaManager::DoString(const std::string& code) {
    if (L_::luaL_dostring(lua, code.c_str()) == L_::LUA_OK) return true;
    QorLogger::Error({"QOR", "Lua"}, L_::lua_tostring(lua, -1).value_or(""));
    L_::lua_pop(lua, 1);
    return false;
}

// Pointers from KeepCString and LoadLuaFile are good only until this runs or the manager is
// disposed, so whatever takes them must be done with them by then.
void QorLuaManager::Update() {
    {
        const QorProfilerSample sample("FreeCStrings");
        FreeCStrings();
    }
    const QorProfilerSample sample("FreeGCHandles");
    HeldBuffers().clear();
}

void QorLuaManager::ReleaseHandedOut() {
    FreeCStrings();
    HeldBuffers().clear();
}

void QorLuaManager::Dispose() {
    // A null state means this already ran, so an explicit Dispose followed by the destructor does
    // the work once.
    if (!lua) return;
    // Nothing of this state's entities or changed comps reaches the next one.
    QorLuaEntityDatabase::Clear();
    // This and the two library calls below need a live state, so they come before lua_close.
    QorLuaCompConverterLibrary::Clear(lua);
    if (debugMode_ == QorLuaDebugMode::Debug) QorLib::qor_stop_debugger();
    QorLib::qor_destroy(lua);
    L_::lua_close(lua);
    // With the state closed nothing uses what it was handed; left for a later
    // run's Update, it leaked when no run followed.
    ReleaseHandedOut();
    lua = nullptr;
    // The box is shared, so its other holders see the null and can tell that the state is closed.
    state_->lua = nullptr;
    // If a newer manager was built before this one went away, instance_ already points to it and
    // must stay.
    if (instance_ == this) instance_ = nullptr;
}

std::size_t QorLuaManager::pendingCStrings() { return CStrings().size(); }
std::size_t QorLuaManager::pendingBuffers() { return HeldBuffers().size(); }

const char* QorLuaManager::KeepCString(const std::string& s) {
    // malloc pairs with the free in FreeCStrings. The extra byte carries the terminator, and a
    // failed allocation gives null with nothing listed.
    char* copy = static_cast<char*>(std::malloc(s.size() + 1));
    if (!copy) return nullptr;
    std::memcpy(copy, s.c_str(), s.size() + 1);
    CStrings().push_back(copy);
    return copy;
}

// The message with a traceback of L, built on the run's main state, when L runs a
// Lua function; none when blank or when no manager runs.
std::optional<std::string> QorLuaManager::TracebackText(lua_State* L, const char* message) {
    QorLuaManager* self = instance_;
    if (!self || !self->lua) return std::nullopt;
    QorLuaStackCheck check(self->lua);
    std::string text = message ? std::string(message) : std::string("Log message string conversion error.");
    if (text.empty() || IsBlank(text)) return std::nullopt;
    // Capping comes before the traceback is added, so a huge message cannot push the stack frames
    // out of the log.
    text = Capped(std::move(text));
    // L is the thread being traced, which may be a coroutine, while the text is pushed on the main
    // state and popped there. Level 1 leaves out the function running at the moment, level 0.
    L_::luaL_traceback(self->lua, L ? L : self->lua, text.c_str(), 1);
    std::string traced = L_::lua_tostring(self->lua, -1).value_or(text);
    L_::lua_pop(self->lua, 1);
    // Called from outside any Lua function, the traceback is its bare heading.
    if (traced == text + "\nstack traceback:") return text;
    return traced;
}

void QorLuaManager::Log(lua_State* L, const char* message) {
    if (auto text = TracebackText(L, message)) QorLogger::Info({"QOR", "Lua"}, *text);
}

void QorLuaManager::LogError(lua_State* L, const char* message) {
    // A blank message gives no text, so it neither logs nor saves a crash replay.
    if (auto text = TracebackText(L, message)) {
        QorLogger::Error({"QOR", "Lua"}, *text);
        OnCrash();
    }
}

qor_lua_file_content QorLuaManager::LoadLuaFile(const char* name) {
    QorLuaManager* self = instance_;
    if (!self || !name) return {};
    std::string filename;
    auto bytes = self->loader_.LoadContentFromBinary(name, filename);
    if (!bytes) {
        QorLogger::Error({"QOR", "Lua"}, std::string("Lua file load failed: ") + name);
        return {};
    }
    // The record's length is 32-bit: a chunk beyond it cannot be handed over.
    if (bytes->size() > 0x7FFFFFFF) {
        QorLogger::Error({"QOR", "Lua"}, "Require File Exception");
        return {};
    }
    // The list's share keeps the bytes at the same address after this returns, even when the list
    // itself grows, so record.bytes stays valid until the next release.
    HeldBuffers().push_back(bytes);
    qor_lua_file_content record;
    record.filename = KeepCString(filename);
    record.content = nullptr;
    record.length = static_cast<std::int32_t>(bytes->size());
    record.binary = 1;
    static const std::uint8_t kEmpty = 0;
    // data() of an empty vector may be null, so an empty file points at a static byte instead,
    // with length 0.
    record.bytes = reinterpret_cast<const char*>(bytes->empty() ? &kEmpty : bytes->data());
    return record;
}

const char* QorLuaManager::LoadProtoFile(const char* name) {
    if (!name) return nullptr;
    auto text = QorService<IQorProtoLoader>::use().LoadFile(name);
    // Only a pointer goes back, with no length, so a reader relying on the terminator stops at the
    // first zero byte in the text.
    return text ? KeepCString(*text) : nullptr;
}

void QorLuaManager::OnCrash() {
    if (crashSaved_) return;
    if (IQorCrashReplay* crash = QorService<IQorCrashReplay>::get()) crash->SaveReplay("Crash");
    // Only the first call saves, so a script that fails again and again does not write a replay
    // each time. The flag is set even when no replay service exists.
    crashSaved_ = true;
}

void QorLuaManager::OnLuaCall(const char*) {}
void QorLuaManager::OnLuaReturn(const char*) {}

}  // namespace qor
