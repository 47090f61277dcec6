#pragma once
// One fuzz target: a binary reader fed with arbitrary bytes. Each target is built
// twice from the same source: with fuzz_driver.cpp, a deterministic mutator of
// small valid inputs that runs a short seeded pass as a ctest in every build; and,
// with clang, as a libFuzzer program for long runs (see the README).
//
// What a target checks: the reader either refuses the bytes with one of the
// failures it is documented to raise, or accepts them; what it accepts it writes
// back in a form that reads again to the same thing (CheckRoundTrip; a target whose
// format loses something by its own rule checks what it keeps). Anything else (a
// crash, a sanitizer report, an unexpected exception, an unstable round trip)
// stops the run.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace qor::fuzz {

using Bytes = std::vector<std::uint8_t>;

// The target's small valid inputs, built in code or read from the golden files.
std::vector<Bytes> Seeds();

// How many inputs the reader accepted; the driver keeps accepted mutants as new
// starting points.
inline std::size_t& AcceptedCount() {
    static std::size_t count = 0;
    return count;
}

[[noreturn]] inline void Fail(const std::string& what) {
    std::fprintf(stderr, "fuzz failure: %s\n", what.c_str());
    std::abort();
}

// `readWrite` reads the bytes and returns what it writes back, or none when the
// reader refused them (it catches the refusals it expects and nothing else).
template <class ReadWrite>
void CheckRoundTrip(std::span<const std::uint8_t> input, ReadWrite readWrite) {
    const std::optional<Bytes> once = readWrite(input);
    if (!once) return;
    ++AcceptedCount();
    const std::optional<Bytes> twice = readWrite(std::span<const std::uint8_t>(*once));
    if (!twice) Fail("the written form of an accepted input is refused");
    const std::optional<Bytes> thrice = readWrite(std::span<const std::uint8_t>(*twice));
    if (!thrice || *thrice != *twice) Fail("the written form does not read back to itself");
}

// A golden file of the source tree, or none when it cannot be read.
inline std::optional<Bytes> SourceFile(const char* relativePath) {
    const std::string path = std::string(QOR_SOURCE_DIR) + "/" + relativePath;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return std::nullopt;
    Bytes bytes;
    std::uint8_t buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
        bytes.insert(bytes.end(), buffer, buffer + n);
    std::fclose(f);
    return bytes;
}

// The golden files of a source folder whose names end with `suffix`, in name order
// (the file system's listing order differs between machines).
inline std::vector<Bytes> SourceFiles(const char* folder, std::string_view suffix) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(std::string(QOR_SOURCE_DIR) + "/" + folder, ec)) {
        std::string name = e.path().filename().string();
        if (name.ends_with(suffix)) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    std::vector<Bytes> files;
    for (const std::string& name : names) {
        if (auto bytes = SourceFile((std::string(folder) + "/" + name).c_str())) files.push_back(std::move(*bytes));
    }
    return files;
}

}  // namespace qor::fuzz
