/*
 * Counts cache clears and answers each with success or a forced failure, from one state that the
 * function registered with ProcessState puts back to its defaults.
 */
#include "platform/engine/assets/caching.h"

#include "platform/engine/base/process_state.h"

namespace qor::engine {

namespace {

struct State {
    int clears = 0;
    bool fails = false;
};

State& Current() {
    static State state;
    return state;
}

const int kProcessState = ProcessState::Register([] { Current() = {}; });

}  // namespace

bool Caching::ClearCache() {
    ++Current().clears;
    return !Current().fails;
}

int Caching::clearCount() { return Current().clears; }

void Caching::SetClearFails(bool fails) { Current().fails = fails; }

}  // namespace qor::engine
