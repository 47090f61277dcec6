/*
 * Keeps the level names, the level in force and a count of sets in one static state, which a
 * registered reset replaces as a whole.
 */
#include "platform/engine/base/quality_settings.h"

#include <algorithm>

#include "platform/engine/base/process_state.h"

namespace qor::engine {

QualitySettings::State& QualitySettings::state() {
    static State s;
    return s;
}

int QualitySettings::GetQualityLevel() { return state().level; }

void QualitySettings::SetQualityLevel(int index, bool) {
    State& s = state();
    // With three names, 7 becomes 2 and -1 becomes 0.
    s.level = std::clamp(index, 0, static_cast<int>(s.names.size()) - 1);
    // Counts a call even when the level stays the same.
    ++s.sets;
}

const std::vector<std::string>& QualitySettings::names() { return state().names; }
int QualitySettings::setCount() { return state().sets; }
void QualitySettings::Reset() { state() = State{}; }

namespace {

const int kProcessState = ProcessState::Register(&QualitySettings::Reset);

}  // namespace

}  // namespace qor::engine
