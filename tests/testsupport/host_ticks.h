#pragma once
// Runs frames until a condition holds, bounded in real time (tests that wait for
// web transfers or other work finishing on another thread).
#include <chrono>

namespace qor::test {

// `frame` runs one frame (and may wait briefly for outside work). False when
// `done` still fails after `bound`; the frames run go to `frames`.
template <class Frame, class Done>
bool TickUntil(Frame&& frame, Done&& done, std::chrono::milliseconds bound = std::chrono::seconds(15),
               int* frames = nullptr) {
    const auto start = std::chrono::steady_clock::now();
    int ran = 0;
    while (!done()) {
        if (std::chrono::steady_clock::now() - start > bound) return false;
        frame();
        ++ran;
    }
    if (frames != nullptr) *frames = ran;
    return true;
}

}  // namespace qor::test
