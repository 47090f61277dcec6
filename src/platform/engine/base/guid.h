#pragma once
// New random GUIDs in text form: 32 lowercase hexadecimal digits in groups
// 8-4-4-4-12 joined by hyphens, version 4. The generator is seeded from the
// system's random source once, or by Seed (tests, reproducible runs). Main thread.
#include <cstdint>
#include <string>

namespace qor::engine {

class Guid {
public:
    static std::string NewGuid();
    static void Seed(std::uint64_t seed);
};

}  // namespace qor::engine
