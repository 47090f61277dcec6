/*
 * Holds the current event buses, one slot per id, and the process-wide counts of what they
 * delivered. The end-of-step swap and the copy to Lua walk the slots in id order and skip empty
 * ones, so before Initialize or after Shutdown they move nothing. During the copy one running
 * index passes from bus to bus, and QorStoreEventTable writes each table there and counts it.
 */
#include "runtime/script/qor_script_event_bus.h"

#include <limits>
#include <string>

#include "foundation/errors/errors.h"
#include "foundation/log/qor_logger.h"
#include "script/qor_lua_lib.h"

namespace qor {

using L_ = QorLuaLib;

namespace {
std::uint64_t delivered = 0;
std::array<std::uint64_t, kQorHybridEventCount> deliveredById{};
}  // namespace

void detail::QorStoreEventTable(lua_State* lua, std::int32_t index, int typeId) {
    QorLuaStackCheck check(lua, -1);
    L_::lua_rawseti(lua, -2, index);
    ++delivered;
    // typeId is a writable static of the bus, hence the range check; an id outside the range still
    // counts in the total.
    if (typeId >= 0 && typeId < kQorHybridEventCount) ++deliveredById[static_cast<std::size_t>(typeId)];
}

void detail::QorReportEventsDropped(std::size_t count) {
    QorLogger::Error({"QOR", "Lua"}, "'qor.hybridEvents' is full: {0} events dropped", count);
}

std::array<std::unique_ptr<QorScriptEventBus<>>, kQorHybridEventCount>& QorScriptEventBusLibrary::buses_() {
    static std::array<std::unique_ptr<QorScriptEventBus<>>, kQorHybridEventCount> buses;
    return buses;
}

void QorScriptEventBusLibrary::Initialize() {
    QorForEachHybridEventType([]<class T>() {
        QorScriptEventBus<T>::typeId = QorHybridEventId<T>;
        // The new bus is built, and sets instance to itself, before the assignment destroys the
        // old one, whose destructor then leaves instance alone.
        buses_()[QorHybridEventId<T>] = std::make_unique<QorScriptEventBus<T>>();
    });
}

void QorScriptEventBusLibrary::Shutdown() {
    for (auto& bus : buses_()) bus.reset();
}

void QorScriptEventBusLibrary::CopyEventsToScriptThread() {
    for (auto& bus : buses_()) {
        if (bus) bus->CopyEventsToScriptThread();
    }
}

void QorScriptEventBusLibrary::ThreadedCopyEventsToLua(lua_State* lua, QorScriptedUnityObjectManager* manager) {
    auto restore = QorLuaStackCheck::Restoring(lua);
    L_::lua_getglobal(lua, "qor");
    if (L_::lua_type(lua, -1) != L_::LUA_TTABLE || L_::lua_getfield(lua, -1, "hybridEvents") != L_::LUA_TTABLE) {
        for (auto& bus : buses_()) {
            if (bus) bus->DropWaitingEvents();
        }
        throw InvalidOperationError("'qor.hybridEvents' is not a table");
    }
    // A sparse table's border may lie past the indices the host can store at.
    const std::uint64_t length = L_::lua_rawlen(lua, -1);
    if (length >= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
        for (auto& bus : buses_()) {
            if (bus) bus->DropWaitingEvents();
        }
        throw InvalidOperationError("'qor.hybridEvents' has the length " + std::to_string(length) +
                                    ", past the last index events can be stored at");
    }
    // With three entries present the first event goes to index 4; if the first bus stores two, the
    // next starts at 6. A length of 2147483646 passes the test above and gives 2147483647, at
    // which a bus reports its waiting events as dropped.
    auto index = static_cast<std::int32_t>(length + 1);
    for (auto& bus : buses_()) {
        if (bus) bus->ThreadedCopyEventsToLua(lua, manager, index);
    }
}

std::uint64_t QorScriptEventBusLibrary::eventsDelivered() { return delivered; }

std::uint64_t QorScriptEventBusLibrary::eventsDelivered(int id) {
    if (id < 0 || id >= kQorHybridEventCount) return 0;
    return deliveredById[static_cast<std::size_t>(id)];
}

QorScriptEventBus<>* QorScriptEventBusLibrary::bus(int id) {
    if (id < 0 || id >= kQorHybridEventCount) return nullptr;
    return buses_()[static_cast<std::size_t>(id)].get();
}

}  // namespace qor
