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

    // Reserves `reserve` bytes of address space, committed as they are used; null
    // when the system refuses the reservation.
    static std::unique_ptr<LuaHeap> Create(std::size_t reserve = kDefaultReserve);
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
    LuaHeap(char* base, std::size_t reserve) : base_(base), reserve_(reserve) {}
    bool Commit(std::size_t end);

    static constexpr int kClasses = 64 + 4 * 40;
    char* base_;
    std::size_t reserve_;
    std::size_t used_ = 0;
    std::size_t committed_ = 0;
    void* free_[kClasses] = {};
};

// luaL_newstate on a heap of its own; null when out of memory.
lua_State* NewState();
// lua_close, then the state's heap goes.
void CloseState(lua_State* L);

}  // namespace qlua
