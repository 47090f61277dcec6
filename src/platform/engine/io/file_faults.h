#pragma once
// A switch on the file layer for crash and failure tests. Every operation that
// changes files (the atomic writer's create, write, sync, rename and folder sync,
// and RemoveFile) counts itself. Once armed, the k-th operation (counted from 1
// since the arming) and every later one fail as if the system call had failed
// with the error given, or the k-th one ends the process at once, as a kill or
// power cut would, before it takes effect. Safe to use from any thread.
#include <cstdint>

namespace qor::engine {

class FileFaults {
public:
    // Counting only, from zero.
    static void Count();
    // Operations from the k-th on fail with `error` (an errno value) until disarmed.
    static void FailFrom(std::int64_t k, int error);
    // The k-th operation ends the process with `exitCode`, without unwinding.
    static void ExitAt(std::int64_t k, int exitCode);
    // Back to counting, from zero.
    static void Disarm() { Count(); }
    // Operations since the last arming.
    static std::int64_t operations();

    // The file layer's call before an operation: 0 to go ahead, or the errno to fail with.
    static int Before();
};

}  // namespace qor::engine
