/*
 * Gives a Lua state a private address range aligned to 4 GiB, so that the same sequence of
 * requests yields the same offsets, and the same low 32 address bits, in every run. Lua calls
 * LuaHeap::Alloc, which serves blocks from per-class free lists or from the unused end of the
 * range. A process-wide register of live heaps and numbered host addresses, guarded by one mutex,
 * turns pointers into text that does not depend on where memory was mapped. NewState ties a heap
 * to its state, and CloseState has to end both.
 */
#include "platform/qlua/lua/lua_heap.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <lstate.h>

#if defined(__SANITIZE_ADDRESS__)
// GCC announces AddressSanitizer by this macro, Clang through __has_feature; either one switches
// on the poisoning below.
#define QLUA_HEAP_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QLUA_HEAP_ASAN 1
#endif
#endif
#if defined(QLUA_HEAP_ASAN)
#include <sanitizer/asan_interface.h>
#endif

namespace qlua {

namespace {

// The hash reads the low 32 bits of an address.
constexpr std::size_t kAlignment = std::size_t{1} << 32;
// Pages become accessible in steps of 1 MiB, which keeps the mprotect calls few.
constexpr std::size_t kCommitStep = std::size_t{1} << 20;
constexpr std::size_t kPage = 4096;
// Within the size classes, and far below what the address space holds.
constexpr std::size_t kMaxReserve = std::size_t{1} << 40;
// Freed blocks this large give their whole pages back, all but the one holding
// the free-list link.
constexpr std::size_t kReturnPages = std::size_t{1} << 20;

struct SizeClass {
    int index;
    std::size_t size;
};

// Steps of 16 bytes up to 1 KiB, then four steps per doubling.
SizeClass ClassOf(std::size_t n) {
    if (n <= 1024) {
        // n must be at least 1, as 0 would give index -1. For n = 17, steps is 2: index 1, size
        // 32.
        const std::size_t steps = (n + 15) / 16;
        return {static_cast<int>(steps) - 1, steps * 16};
    }
    // For n = 3000, e is 11, step 512 and m 6, giving index 69 and size 3072. Indexes run on from
    // the 63 of 1024 bytes up to 183 for 2^40, and free_ must have a slot for each.
    const int e = static_cast<int>(std::bit_width(n - 1)) - 1;  // 2^e < n <= 2^(e+1)
    const std::size_t step = std::size_t{1} << (e - 2);
    const std::size_t m = (n + step - 1) / step;  // 5 to 8
    return {64 + (e - 10) * 4 + static_cast<int>(m - 5), m * step};
}

// In a sanitizer build any access to the range is reported until Unpoison; otherwise it does
// nothing.
void Poison(const void* p, std::size_t n) {
#if defined(QLUA_HEAP_ASAN)
    ASAN_POISON_MEMORY_REGION(p, n);
#else
    (void)p;
    (void)n;
#endif
}

void Unpoison(const void* p, std::size_t n) {
#if defined(QLUA_HEAP_ASAN)
    ASAN_UNPOISON_MEMORY_REGION(p, n);
#else
    (void)p;
    (void)n;
#endif
}

// The live heaps, for the text of an address.
std::mutex& HeapsMutex() {
    // Built on first use, so static initialisation order does not matter. It guards Identities()
    // as well as Heaps().
    static std::mutex m;
    return m;
}
std::vector<const LuaHeap*>& Heaps() {
    static std::vector<const LuaHeap*> heaps;
    return heaps;
}

// Addresses outside the heaps, numbered from 1 in the order they are first met, so the number does
// not depend on the address itself.
struct HostIdentities {
    std::map<const void*, std::size_t> index;
    std::vector<std::string> names;  // by index - 1; empty for an unnamed one
};

HostIdentities& Identities() {
    static HostIdentities identities;
    return identities;
}

// The caller holds HeapsMutex, here and in IdentityLocked; the mutex is not recursive, so neither
// may lock it again.
bool InHeapLocked(const void* p) {
    return std::any_of(Heaps().begin(), Heaps().end(), [p](const LuaHeap* heap) { return heap->Owns(p); });
}

// The first meeting fixes number and name. A name given later is ignored, so NameHostPointer has
// to come before the address is first hashed or formatted.
std::size_t IdentityLocked(const void* p, const char* name) {
    HostIdentities& ids = Identities();
    const auto [it, added] = ids.index.emplace(p, ids.names.size() + 1);
    if (added) ids.names.emplace_back(name ? name : "");
    return it->second;
}

}  // namespace

// Numbering starts again at 1 and the names are gone too, so they must be given anew.
void ClearHostIdentities() {
    const std::lock_guard lock(HeapsMutex());
    Identities() = {};
}

void NameHostPointer(const void* p, const char* name) {
    const std::lock_guard lock(HeapsMutex());
    if (p && !InHeapLocked(p)) IdentityLocked(p, name);
}

// 0 stands for an address inside a live heap. Others get a number on the spot, so the order of
// calls shapes the results.
std::size_t HostIdentity(const void* p) {
    const std::lock_guard lock(HeapsMutex());
    return InHeapLocked(p) ? 0 : IdentityLocked(p, nullptr);
}

int FormatPointer(char* buffer, std::size_t size, const char* format, const void* p) {
    const std::size_t length = std::strlen(format);
    // string.format gives "(null)" with its conversion turned into %s.
    if (length == 0 || format[length - 1] != 'p')
        return std::snprintf(buffer, size, format, static_cast<const char*>(p));
    if (p == nullptr) return std::snprintf(buffer, size, format, p);
    // Filled under the lock, because `name` refers into a vector that another thread could grow.
    std::string text;
    {
        const std::lock_guard lock(HeapsMutex());
        const auto heap = std::find_if(Heaps().begin(), Heaps().end(), [p](const LuaHeap* h) { return h->Owns(p); });
        char offset[24];
        if (heap != Heaps().end()) {
            std::snprintf(offset, sizeof offset, "0x%zx", (*heap)->offsetOf(p));
            text = offset;
        } else {
            const std::size_t index = IdentityLocked(p, nullptr);
            const std::string& name = Identities().names[index - 1];
            std::snprintf(offset, sizeof offset, "host#%zu", index);
            text = name.empty() ? std::string(offset) : "builtin:" + name;
        }
    }
    // Keeps flags and width: "%-20p" becomes "%-20s" and pads the text alike.
    std::string asText(format);
    asText.back() = 's';
    return std::snprintf(buffer, size, asText.c_str(), text.c_str());
}

std::unique_ptr<LuaHeap> LuaHeap::Create(std::size_t reserve, std::size_t limit) {
    if (reserve == 0 || reserve > kMaxReserve) return nullptr;
    reserve = (reserve + kCommitStep - 1) / kCommitStep * kCommitStep;
    // Mapping 4 GiB too much guarantees an aligned stretch of `reserve` bytes inside. PROT_NONE
    // and MAP_NORESERVE make it address space only, with no memory behind it yet.
    void* start = mmap(nullptr, reserve + kAlignment, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (start == MAP_FAILED) return nullptr;
    const auto at = reinterpret_cast<std::uintptr_t>(start);
    // A start of 0x7f1234500000 gives base 0x7f1300000000; the parts before and after the heap are
    // then unmapped.
    const std::uintptr_t base = (at + kAlignment - 1) & ~(kAlignment - 1);
    if (base > at) munmap(start, base - at);
    if (const std::uintptr_t tail = at + reserve + kAlignment - (base + reserve); tail > 0)
        munmap(reinterpret_cast<void*>(base + reserve), tail);
    std::unique_ptr<LuaHeap> heap(new LuaHeap(reinterpret_cast<char*>(base), reserve, limit));
    const std::lock_guard lock(HeapsMutex());
    Heaps().push_back(heap.get());
    return heap;
}

LuaHeap::~LuaHeap() {
    {
        const std::lock_guard lock(HeapsMutex());
        // Taken off the register before unmapping, so an address the system hands out again is not
        // mistaken for this heap's.
        std::erase(Heaps(), this);
    }
    // Poison marks belong to addresses and would outlast the mapping, tripping whatever is mapped
    // here next.
    Unpoison(base_, committed_);
    munmap(base_, reserve_);
}

bool LuaHeap::Owns(const void* p) const {
    const auto* c = static_cast<const char*>(p);
    return c >= base_ && c < base_ + reserve_;
}

// `end` is an offset from base_. A first call with 5000 opens the whole first MiB; committed_ only
// grows.
bool LuaHeap::Commit(std::size_t end) {
    if (end <= committed_) return true;
    const std::size_t target = std::min(reserve_, (end + kCommitStep - 1) / kCommitStep * kCommitStep);
    if (end > target || mprotect(base_ + committed_, target - committed_, PROT_READ | PROT_WRITE) != 0) return false;
    Poison(base_ + committed_, target - committed_);
    committed_ = target;
    return true;
}

void* LuaHeap::Allocate(std::size_t size) {
    if (size == 0 || size > reserve_) return nullptr;
    const SizeClass c = ClassOf(size);
    // The limit counts class sizes, not requested ones: with 4096 live and a limit of 5000, a
    // request for 900 needs 912 and is refused, as 904 remain. The min keeps the unsigned
    // subtraction from wrapping.
    if (c.size > limit_ - std::min(live_, limit_)) return nullptr;
    char* block = nullptr;
    // A free block holds the link to the next in its first bytes. The last one freed is the first
    // reused, so the choice follows from the order of calls alone.
    if (void* head = free_[c.index]) {
        block = static_cast<char*>(head);
        Unpoison(block, sizeof(void*));
        std::memcpy(&free_[c.index], block, sizeof(void*));
    } else {
        if (c.size > reserve_ - used_ || !Commit(used_ + c.size)) return nullptr;
        // base_ is aligned and class sizes are multiples of 16, so blocks are aligned to 16 bytes.
        block = base_ + used_;
        used_ += c.size;
    }
    live_ += c.size;
    Unpoison(block, size);
    Poison(block + size, c.size - size);
    return block;
}

// `size` must fall in the class the block was allocated in, because no header records it and it
// alone selects the list.
void LuaHeap::Free(void* block, std::size_t size) {
    const SizeClass c = ClassOf(size);
    live_ -= std::min(live_, c.size);
    char* b = static_cast<char*>(block);
    if (c.size >= kReturnPages) {
        // Rounded inwards, so pages shared with neighbouring blocks stay and so does the page with
        // the link. A block starting on a page boundary gives back everything from its second page
        // on.
        const std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(b) + sizeof(void*) + kPage - 1) & ~(kPage - 1);
        const std::uintptr_t to = (reinterpret_cast<std::uintptr_t>(b) + c.size) & ~(kPage - 1);
        if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
    }
    Unpoison(b, sizeof(void*));
    std::memcpy(b, &free_[c.index], sizeof(void*));
    free_[c.index] = b;
    // Comes last, since the link must be written while the bytes are still accessible.
    Poison(b, c.size);
}

void* LuaHeap::Alloc(void* ud, void* block, std::size_t oldSize, std::size_t newSize) {
    auto* heap = static_cast<LuaHeap*>(ud);
    // A block from outside the range is taken to be malloc's: it moves into the heap at its next
    // resize and is released with std::free.
    if (block != nullptr && !heap->Owns(block)) {
        if (newSize == 0) {
            std::free(block);
            return nullptr;
        }
        void* moved = heap->Allocate(newSize);
        if (moved == nullptr) return newSize <= oldSize ? block : nullptr;
        std::memcpy(moved, block, std::min(oldSize, newSize));
        std::free(block);
        return moved;
    }
    if (newSize == 0) {
        if (block != nullptr) heap->Free(block, oldSize);
        return nullptr;
    }
    // For a null block Lua passes a kind of object in oldSize, not a size, so it must not reach
    // ClassOf.
    if (block == nullptr) return heap->Allocate(newSize);
    const SizeClass from = ClassOf(oldSize);
    // Growing from 100 to 110 stays within the 112-byte class, so the address is kept and only the
    // poisoned tail moves.
    if (from.index == ClassOf(newSize).index) {
        Unpoison(block, newSize);
        Poison(static_cast<char*>(block) + newSize, from.size - newSize);
        return block;
    }
    void* moved = heap->Allocate(newSize);
    // Lua counts on a shrink never failing: the larger block then stays.
    if (moved == nullptr) return newSize <= oldSize ? block : nullptr;
    // The copy has to precede Free, which overwrites the first bytes with the link. Until then
    // both blocks count against the limit.
    std::memcpy(moved, block, std::min(oldSize, newSize));
    heap->Free(block, oldSize);
    return moved;
}

namespace {

// What luaL_newstate gives a state besides its allocator: its panic function and
// its warning function (off until a script asks with "@on"). lauxlib keeps both to
// itself, so they are read once off a state it makes.
struct StandardHandlers {
    lua_CFunction panic = nullptr;
    lua_WarnFunction warn = nullptr;
};

// The probe state is made once, on the first call, and closed at once; only the two function
// pointers are kept. They stay null if it cannot be made.
const StandardHandlers& Standard() {
    static const StandardHandlers handlers = [] {
        StandardHandlers found;
        if (lua_State* probe = luaL_newstate()) {
            found = {G(probe)->panic, G(probe)->warnf};
            lua_close(probe);
        }
        return found;
    }();
    return handlers;
}

}  // namespace

lua_State* NewState(std::size_t limit) {
    std::unique_ptr<LuaHeap> heap =
        LuaHeap::Create(std::min(std::max(LuaHeap::kDefaultReserve, limit), kMaxReserve), limit);
    // Without the reservation the state still runs, on the process's allocator.
    if (!heap) return luaL_newstate();
    // `heap` keeps ownership until the state exists, so a failure here destroys it; after the
    // release, the allocator's data pointer is what CloseState deletes it by.
    lua_State* L = lua_newstate(&LuaHeap::Alloc, heap.get());
    if (L == nullptr) return nullptr;
    heap.release();
    lua_atpanic(L, Standard().panic);
    // Its state is the warning function's data, as luaL_newstate sets it.
    lua_setwarnf(L, Standard().warn, L);
    return L;
}

void CloseState(lua_State* L) {
    if (L == nullptr) return;
    void* ud = nullptr;
    // Read before lua_close, which frees L. The heap goes afterwards, because closing still
    // returns blocks to it. The comparison leaves out states running on the process's allocator.
    const lua_Alloc alloc = lua_getallocf(L, &ud);
    lua_close(L);
    if (alloc == &LuaHeap::Alloc) delete static_cast<LuaHeap*>(ud);
}

}  // namespace qlua
