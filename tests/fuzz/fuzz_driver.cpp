// The seeded fuzz driver: runs a target over its seeds and over mutants of them,
// made by a deterministic generator, so a pass is the same on every machine and a
// failing input can be found again by its seed and run number.
//
//   qor_fuzz_<target> [--runs N] [--seed S] [--max-len L] [--write-seeds DIR] [FILE...]
//
// Files given are run first, unchanged, and join the seeds (--runs 0 FILE runs
// one input). The input being run is kept in "fuzz-failure-<program>.bin" in the
// working folder, so it is there to run again when the run stops on it.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "fuzz_target.h"

namespace qor::fuzz {
namespace {

struct Options {
    long runs = 2000;
    std::uint64_t seed = 1;
    std::size_t maxLen = 4096;
    std::string writeSeeds;
    std::vector<std::string> files;
};

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--runs" && more) {
            o.runs = std::stol(argv[++i]);
        } else if (a == "--seed" && more) {
            o.seed = std::stoull(argv[++i]);
        } else if (a == "--max-len" && more) {
            o.maxLen = std::stoul(argv[++i]);
        } else if (a == "--write-seeds" && more) {
            o.writeSeeds = argv[++i];
        } else if (a.rfind("--", 0) == 0) {
            std::fprintf(stderr, "unknown option %s\n", a.c_str());
            return false;
        } else {
            o.files.push_back(a);
        }
    }
    return true;
}

// The standard fixes mt19937_64's output; the ranges below use plain remainders
// (the library's distributions may differ between implementations).
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : rng_(seed) {}
    std::uint64_t Next() { return rng_(); }
    std::size_t Below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(rng_() % n); }

    void Mutate(Bytes& b) {
        const std::size_t steps = 1 + Below(4);
        for (std::size_t i = 0; i < steps; ++i) Step(b);
    }

private:
    void PutLE(Bytes& b, std::uint64_t v, std::size_t width) {
        if (b.size() < width) return;
        const std::size_t at = Below(b.size() - width + 1);
        for (std::size_t k = 0; k < width; ++k) b[at + k] = static_cast<std::uint8_t>(v >> (8 * k));
    }
    void Step(Bytes& b) {
        static constexpr std::uint8_t kBytes[] = {0, 1, 2, 0x7F, 0x80, 0xFE, 0xFF};
        static constexpr std::uint64_t kWords[] = {
            0, 1, 2, 3, 4, 8, 16, 255, 0xFFFF, 0x10000, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0xFFFFFFFE};
        static constexpr std::uint64_t kLongs[] = {
            0, 1, 0x100000000, 0x7FFFFFFFFFFFFFFF, 0x8000000000000000, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFF00000000};
        switch (Below(b.empty() ? 2 : 10)) {
            case 0:  // insert a few random bytes
            case 1: {
                const std::size_t at = Below(b.size() + 1), n = 1 + Below(8);
                Bytes extra(n);
                for (auto& x : extra) x = static_cast<std::uint8_t>(Next());
                b.insert(b.begin() + static_cast<long>(at), extra.begin(), extra.end());
                break;
            }
            case 2: b[Below(b.size())] ^= static_cast<std::uint8_t>(1u << Below(8)); break;
            case 3: b[Below(b.size())] = static_cast<std::uint8_t>(Next()); break;
            case 4: b[Below(b.size())] = kBytes[Below(std::size(kBytes))]; break;
            case 5: {
                // A count or length: a boundary value, or one near the input's size.
                const std::uint64_t sizes[] = {b.size(), b.size() / 2, b.size() / 4, b.size() + 1};
                const std::uint64_t v =
                    Below(3) == 0 ? sizes[Below(std::size(sizes))] : kWords[Below(std::size(kWords))];
                PutLE(b, v, 4);
                break;
            }
            case 6: PutLE(b, kLongs[Below(std::size(kLongs))], 8); break;
            case 7: {  // erase a range
                const std::size_t at = Below(b.size()), n = 1 + Below(16);
                b.erase(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(std::min(b.size(), at + n)));
                break;
            }
            case 8: {  // copy a range elsewhere
                const std::size_t from = Below(b.size()), n = 1 + Below(std::min<std::size_t>(32, b.size() - from));
                const Bytes slice(b.begin() + static_cast<long>(from), b.begin() + static_cast<long>(from + n));
                b.insert(b.begin() + static_cast<long>(Below(b.size() + 1)), slice.begin(), slice.end());
                break;
            }
            default: b.resize(Below(b.size()));  // cut short
        }
    }

    std::mt19937_64 rng_;
};

bool ReadFile(const std::string& path, Bytes& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

std::string& FailurePath() {
    static std::string path = "fuzz-failure.bin";
    return path;
}

// Runs one input; on failure the input is saved for a rerun.
void Run(const Bytes& input) {
    {
        std::ofstream keep(FailurePath(), std::ios::binary | std::ios::trunc);
        keep.write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
    }
    try {
        LLVMFuzzerTestOneInput(input.data(), input.size());
    } catch (const std::exception& e) {
        Fail(std::string("unexpected exception: ") + e.what());
    } catch (...) {
        Fail("unexpected exception");
    }
}

}  // namespace
}  // namespace qor::fuzz

int main(int argc, char** argv) {
    using namespace qor::fuzz;
    Options options;
    if (!Parse(argc, argv, options)) return 2;
    const std::string program = argv[0];
    FailurePath() = "fuzz-failure-" + program.substr(program.find_last_of('/') + 1) + ".bin";
    std::vector<Bytes> pool = Seeds();
    if (!options.writeSeeds.empty()) {
        for (std::size_t i = 0; i < pool.size(); ++i) {
            std::ofstream out(options.writeSeeds + "/seed-" + std::to_string(i), std::ios::binary);
            out.write(reinterpret_cast<const char*>(pool[i].data()), static_cast<std::streamsize>(pool[i].size()));
            if (!out) {
                std::fprintf(stderr, "cannot write seeds to %s\n", options.writeSeeds.c_str());
                return 2;
            }
        }
        std::printf("%zu seeds written to %s\n", pool.size(), options.writeSeeds.c_str());
        return 0;
    }
    for (const std::string& file : options.files) {
        Bytes bytes;
        if (!ReadFile(file, bytes)) {
            std::fprintf(stderr, "cannot read %s\n", file.c_str());
            return 2;
        }
        pool.insert(pool.begin(), std::move(bytes));
    }
    if (pool.empty()) pool.emplace_back();
    const std::size_t seeds = pool.size();
    for (const Bytes& seed : pool) Run(seed);
    const std::size_t seedsAccepted = AcceptedCount();

    // Accepted mutants join the pool (up to a bound), so later runs go deeper.
    constexpr std::size_t kPoolLimit = 512;
    Mutator mutator(options.seed);
    for (long run = 0; run < options.runs; ++run) {
        Bytes input = pool[mutator.Below(pool.size())];
        mutator.Mutate(input);
        if (input.size() > options.maxLen) input.resize(options.maxLen);
        const std::size_t before = AcceptedCount();
        Run(input);
        if (AcceptedCount() != before) {
            if (pool.size() < kPoolLimit) {
                pool.push_back(std::move(input));
            } else {
                pool[mutator.Below(pool.size())] = std::move(input);
            }
        }
    }
    std::remove(FailurePath().c_str());
    std::printf("%zu seeds (%zu accepted), %ld mutants (%zu accepted), seed %llu: no failure\n", seeds, seedsAccepted,
                options.runs, AcceptedCount() - seedsAccepted, static_cast<unsigned long long>(options.seed));
    return 0;
}
