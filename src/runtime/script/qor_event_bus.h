#pragma once
// Host event buses: one per event type for the whole process, calling its
// handlers synchronously in registration order. Raising a hybrid event runs the
// host handlers first, then appends the event to the current run's script bus.
#include <memory>
#include <vector>

#include "ecs/comp_types.h"
#include "runtime/script/qor_script_event_bus.h"
#include "runtime/script/qor_script_events.h"

namespace qor {

template <class TEvent = void>
class QorEventSystem;

// The base of every handler.
template <>
class QorEventSystem<void> {
public:
    virtual ~QorEventSystem() = default;
};

template <class TEvent>
class QorEventSystem : public QorEventSystem<> {
public:
    using EventType = TEvent;
    virtual void OnEvent(const TEvent& e) = 0;
};

template <class TEvent = void>
class QorEventBus;

template <>
class QorEventBus<void> {
public:
    virtual ~QorEventBus() = default;
    // Takes ownership; the handler must be one of the bus's event type.
    virtual void AddSystem(std::unique_ptr<QorEventSystem<>> system) = 0;
};

template <class TEvent>
class QorEventBus : public QorEventBus<> {
public:
    // The process-wide bus of the type, made on first use; lives until exit.
    static QorEventBus& instance() {
        static QorEventBus bus;
        return bus;
    }

    // Calls every handler in order; a handler that raises ends the raise there.
    void Trigger(const TEvent& e) {
        for (const auto& system : systems_) system->OnEvent(e);
    }

    void AddSystem(std::unique_ptr<QorEventSystem<>> system) override {
        auto* typed = dynamic_cast<QorEventSystem<TEvent>*>(system.get());
        if (typed == nullptr) return;
        system.release();
        systems_.emplace_back(typed);
    }

    std::size_t systemCount() const { return systems_.size(); }
    // Drops every handler; when the program that registered them ends.
    void RemoveSystems() { systems_.clear(); }

private:
    QorEventBus() = default;
    std::vector<std::unique_ptr<QorEventSystem<TEvent>>> systems_;
};

// The framework's handlers.
class QorBeginOverlapEventSystem final : public QorEventSystem<QorBeginOverlapEvent> {
public:
    void OnEvent(const QorBeginOverlapEvent&) override {}
};
class QorEndOverlapEventSystem final : public QorEventSystem<QorEndOverlapEvent> {
public:
    void OnEvent(const QorEndOverlapEvent&) override {}
};
class QorOnHitEventSystem final : public QorEventSystem<QorOnHitEvent> {
public:
    void OnEvent(const QorOnHitEvent&) override {}
};
// The demo scene's mouse-down handler: one information line per event.
class MouseDownEventSystem final : public QorEventSystem<MouseDownEvent> {
public:
    void OnEvent(const MouseDownEvent&) override;
};

class QorEventHelper {
public:
    // The handler classes, in registration order.
    using Handlers =
        QorTypeList<MouseDownEventSystem, QorBeginOverlapEventSystem, QorEndOverlapEventSystem, QorOnHitEventSystem>;

    // Registers one instance of every handler class of the table with the bus of
    // its event type; once, at the program's start.
    static void Initialize() { InitializeAll(static_cast<Handlers*>(nullptr)); }
    // Removes them again when the program ends.
    static void Shutdown() { ShutdownAll(static_cast<Handlers*>(nullptr)); }
    // One instance of THandler with the bus of its event type.
    template <class THandler>
    static void InitializeSystem() {
        QorEventBus<typename THandler::EventType>::instance().AddSystem(std::make_unique<THandler>());
    }

private:
    template <class... Hs>
    static void InitializeAll(QorTypeList<Hs...>*) {
        (InitializeSystem<Hs>(), ...);
    }
    template <class... Hs>
    static void ShutdownAll(QorTypeList<Hs...>*) {
        (QorEventBus<typename Hs::EventType>::instance().RemoveSystems(), ...);
    }
};

class QorEventExtensions {
public:
    // Raises an event on its host bus only.
    template <class TEvent>
    static void Trigger(TEvent e) {
        QorEventBus<TEvent>::instance().Trigger(e);
    }
};

class QorEventExtensions_Generated {
public:
    // Host handlers first, then the current run's script bus (none before the
    // first run starts: the script side is skipped).
    template <QorHybridEvent TEvent>
    requires(!std::is_same_v<TEvent, QorTorvaneAntiAddictionStatusEvent>) static void Trigger(TEvent e) {
        QorEventBus<TEvent>::instance().Trigger(e);
        if (auto* bus = QorScriptEventBus<TEvent>::instance) bus->Trigger(e);
    }
};

}  // namespace qor
