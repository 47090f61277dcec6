#pragma once
// A heap of its own for each Lua state. Lua hashes a table, function or userdata
// key by its address, so with the process's allocator the raw traversal order of
// such keys (and so pairs over an entity's comps keyed by prototype) would change
// with every process. Here every block lies at an offset from a base aligned to
// the 32 bits that the hash reads, and the offsets follow from the sequence of
// allocations alone: a run and its replay place and walk alike. The text of such
// an object (tostring, "%p") gives its offset for the same reason.
#include <cstddef>
#include <memory>

#include "platform/qlua/lua_api.h"

namespace qlua {

class LuaHeap {
public:
    static constexpr std::size_t kDefaultReserve = std::size_t{8} << 30;
    // What the blocks in use may add up to, unless the settings say otherwise.
    static constexpr std::size_t kDefaultLimit = std::size_t{1} << 30;

    // Reserves `reserve` bytes of address space, committed as they are used; null
    // when the system refuses the reservation. Past `limit` bytes in use (counted
    // by size class) it refuses to grow, which Lua raises as its memory error.
    static std::unique_ptr<LuaHeap> Create(std::size_t reserve = kDefaultReserve, std::size_t limit = kDefaultLimit);
    ~LuaHeap();
    LuaHeap(const LuaHeap&) = delete;
    LuaHeap& operator=(const LuaHeap&) = delete;

    // A block of at least `size` bytes (size > 0), or null when the reserve is
    // spent. Valid until freed with the same size or the heap ends.
    void* Allocate(std::size_t size);
    void Free(void* block, std::size_t size);
    bool Owns(const void* p) const;
    // The lua_Alloc of a state that uses this heap (ud = the heap). Blocks made
    // before the state took the heap over go back to the process's allocator.
    static void* Alloc(void* ud, void* block, std::size_t oldSize, std::size_t newSize);

    std::size_t offsetOf(const void* p) const { return static_cast<std::size_t>(static_cast<const char*>(p) - base_); }

private:
    LuaHeap(char* base, std::size_t reserve, std::size_t limit) : base_(base), reserve_(reserve), limit_(limit) {}
    bool Commit(std::size_t end);

    static constexpr int kClasses = 64 + 4 * 40;
    char* base_;
    std::size_t reserve_;
    std::size_t limit_;
    std::size_t live_ = 0;  // bytes of the blocks in use, by their class size
    std::size_t used_ = 0;
    std::size_t committed_ = 0;
    void* free_[kClasses] = {};
};

// Addresses outside every heap (C functions, light userdata) follow the process's
// layout, so their text and their order among keys use a stable identity
// instead: the name given when the state opened its libraries, else the index
// of first sight in the run. Process-wide, like the one state of a run.
void ClearHostIdentities();
// Names p, unless it lies in a heap or already has an identity.
void NameHostPointer(const void* p, const char* name);
// The identity of p, from 1 (given now when p has none); 0 for a heap address.
std::size_t HostIdentity(const void* p);

// luaL_newstate on a heap of its own that holds at most `limit` bytes in use;
// null when out of memory.
lua_State* NewState(std::size_t limit = LuaHeap::kDefaultLimit);
// lua_close, then the state's heap goes.
void CloseState(lua_State* L);

}  // namespace qlua
