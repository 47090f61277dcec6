#pragma once
// State kept for the life of the process rather than of any one object: the
// application's flags, settings, caches and records of the engine and of the
// layers above. Each owner registers, once, how to put its state back as a fresh
// process has it; a host that runs one game after another in one process (the
// test binaries do, one test after another) calls ResetAll between them.
//
//   const int kProcessState = engine::ProcessState::Register(&Application::Reset);
//
// at namespace scope in the owner's own source file, so the reset is registered
// whenever the owner's code is linked.
#include <vector>

namespace qor::engine {

class ProcessState {
public:
    using Reset = void (*)();

    static int Register(Reset reset) {
        Resets().push_back(reset);
        return static_cast<int>(Resets().size());
    }

    // Every registered reset, in the order they were registered.
    static void ResetAll() {
        for (Reset reset : Resets()) reset();
    }

private:
    static std::vector<Reset>& Resets() {
        static std::vector<Reset> resets;
        return resets;
    }
};

}  // namespace qor::engine
