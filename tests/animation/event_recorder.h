#pragma once
// Records the events of one type raised on its host bus, one line each, into a
// shared list, so tests can compare kinds and order across event types.
#include <memory>
#include <string>
#include <vector>

#include "runtime/script/qor_event_bus.h"

namespace qor::test {

template <class TEvent, class Fn>
class Recorder final : public QorEventSystem<TEvent> {
public:
    Recorder(std::vector<std::string>& log, Fn fn) : log_(log), fn_(fn) {}
    void OnEvent(const TEvent& e) override { log_.push_back(fn_(e)); }

private:
    std::vector<std::string>& log_;
    Fn fn_;
};

// fn(event) gives the line; the bus owns the recorder until RemoveSystems.
template <class TEvent, class Fn>
void Record(std::vector<std::string>& log, Fn fn) {
    QorEventBus<TEvent>::instance().AddSystem(std::make_unique<Recorder<TEvent, Fn>>(log, fn));
}

}  // namespace qor::test
