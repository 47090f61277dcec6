/*
 * Numbers each file operation under one lock and answers from the armed mode whether it goes
 * ahead, fails or ends the process. Arming resets the number to zero.
 */
#include "platform/engine/io/file_faults.h"

#include <atomic>
#include <cstdlib>
#include <mutex>

namespace qor::engine {

namespace {

enum class Mode { Count, Fail, Exit };

struct State {
    std::mutex mutex;
    Mode mode = Mode::Count;
    std::int64_t at = 0;
    int code = 0;
    // Atomic because operations() reads it without taking the mutex.
    std::atomic<std::int64_t> count{0};
};

State& TheState() {
    static State state;
    return state;
}

void Arm(Mode mode, std::int64_t at, int code) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.mode = mode;
    s.at = at;
    s.code = code;
    s.count = 0;
}

}  // namespace

void FileFaults::Count() { Arm(Mode::Count, 0, 0); }
void FileFaults::FailFrom(std::int64_t k, int error) { Arm(Mode::Fail, k, error); }
void FileFaults::ExitAt(std::int64_t k, int exitCode) { Arm(Mode::Exit, k, exitCode); }
std::int64_t FileFaults::operations() { return TheState().count; }

int FileFaults::Before() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    const std::int64_t n = ++s.count;
    // With FailFrom(3, error), operations 1 and 2 get 0, and the third and later ones get the
    // error.
    if (s.mode == Mode::Count || n < s.at) return 0;
    if (s.mode == Mode::Exit) {
        // _Exit runs no destructors, so a temporary file stays on disk as it would after a kill.
        if (n == s.at) std::_Exit(s.code);
        return 0;
    }
    return s.code;
}

}  // namespace qor::engine
