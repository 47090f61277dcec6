#pragma once
// The script event buses: per run, one per hybrid event type, each a pair of
// lists. Events raised during a step collect on the main side; the end of the
// step moves them to the script side; the next script phase turns them into
// tables appended to `qor.hybridEvents`, type by type in id order, raise order
// within a type.
//
// Every event reaches the scripts at most once and never after newer events of
// its type: an event whose conversion fails is reported and dropped, and events
// still waiting when the step ends (their phase failed before the copy) stay in
// front of the newer ones.
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "runtime/script/qor_script_event_converter.h"

namespace qor {

namespace detail {
// Raw-sets the table on top into the array below it at index, popping the table,
// and counts it as delivered for the type id.
void QorStoreEventTable(lua_State* lua, std::int32_t index, int typeId);
// Logs that the last `count` waiting events of a bus found no index left.
void QorReportEventsDropped(std::size_t count);
}  // namespace detail

template <class TEvent = void>
class QorScriptEventBus;

template <>
class QorScriptEventBus<void> {
public:
    virtual ~QorScriptEventBus() = default;
    // The end-of-step swap.
    virtual void CopyEventsToScriptThread() = 0;
    // Appends the waiting events into the array on top of the stack, from
    // currentIndex on, and advances currentIndex.
    virtual void ThreadedCopyEventsToLua(lua_State* lua, QorScriptedUnityObjectManager* manager,
                                         std::int32_t& currentIndex) = 0;
    // Drops the waiting events.
    virtual void DropWaitingEvents() = 0;
};

template <class TEvent>
class QorScriptEventBus : public QorScriptEventBus<> {
public:
    static inline std::int32_t typeId = QorHybridEventId<TEvent>;
    // The bus constructed last, or null once it is gone.
    static inline QorScriptEventBus* instance = nullptr;

    QorScriptEventBus() { instance = this; }
    ~QorScriptEventBus() override {
        if (instance == this) instance = nullptr;
    }
    QorScriptEventBus(const QorScriptEventBus&) = delete;
    QorScriptEventBus& operator=(const QorScriptEventBus&) = delete;

    void Trigger(const TEvent& e) { eventsOnMainThread_.push_back(e); }

    void CopyEventsToScriptThread() override {
        if (eventsOnScriptThread_.empty()) {
            eventsOnMainThread_.swap(eventsOnScriptThread_);
            return;
        }
        // Not yet delivered: the newer events queue up behind them.
        eventsOnScriptThread_.insert(eventsOnScriptThread_.end(), eventsOnMainThread_.begin(),
                                     eventsOnMainThread_.end());
        eventsOnMainThread_.clear();
    }

    void ThreadedCopyEventsToLua(lua_State* lua, QorScriptedUnityObjectManager* manager,
                                 std::int32_t& currentIndex) override {
        auto& converter = QorScriptEventConverterLibrary::GetConverter<TEvent>();
        for (std::size_t i = 0; i < eventsOnScriptThread_.size(); ++i) {
            if (currentIndex == std::numeric_limits<std::int32_t>::max()) {
                detail::QorReportEventsDropped(eventsOnScriptThread_.size() - i);
                break;
            }
            if (TryPushEvent(lua, manager, converter, eventsOnScriptThread_[i]))
                detail::QorStoreEventTable(lua, currentIndex++, typeId);
        }
        eventsOnScriptThread_.clear();
    }

    void DropWaitingEvents() override { eventsOnScriptThread_.clear(); }

    const std::vector<TEvent>& eventsOnMainThread() const { return eventsOnMainThread_; }
    const std::vector<TEvent>& eventsOnScriptThread() const { return eventsOnScriptThread_; }

private:
    static bool TryPushEvent(lua_State* lua, QorScriptedUnityObjectManager* manager,
                             IQorScriptEventConverter<TEvent>& converter, const TEvent& e) {
        try {
            converter.ThreadedPushToStack(lua, manager, e);
            return true;
        } catch (const std::exception& error) {
            QorLogScriptError(error);
            return false;
        }
    }
    std::vector<TEvent> eventsOnMainThread_;
    std::vector<TEvent> eventsOnScriptThread_;
};

// The buses of the current run, by id.
class QorScriptEventBusLibrary {
public:
    // New, empty buses for every id; events waiting on the old ones are dropped.
    static void Initialize();
    // The end-of-step swap of every bus, in id order.
    static void CopyEventsToScriptThread();
    // Appends every waiting event to `qor.hybridEvents` after its current
    // contents. Raises when `qor.hybridEvents` is not a table (the waiting events
    // are then dropped, so none arrives late). Leaves the stack as it found it.
    static void ThreadedCopyEventsToLua(lua_State* lua, QorScriptedUnityObjectManager* manager);
    // Drops every bus (events raised afterwards reach no script side).
    static void Shutdown();

    // Event tables appended over the process's life: all of them, and by type id.
    static std::uint64_t eventsDelivered();
    static std::uint64_t eventsDelivered(int id);
    // Null before Initialize.
    static QorScriptEventBus<>* bus(int id);

private:
    static std::array<std::unique_ptr<QorScriptEventBus<>>, kQorHybridEventCount>& buses_();
};

}  // namespace qor
