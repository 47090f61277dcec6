// The asset library's files: a large catalogue written and read (ns per asset), and
// the digest of a 256 MiB file beside a plain read of the same file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "assets/files/zub_catalogue_files.h"
#include "assets/files/zub_hash_utility.h"
#include "bench_ratios.h"
#include "testsupport/temp_dir.h"

namespace {

// Measures two separate things: turning a generated catalogue into bytes and back, and hashing a
// large file against just reading it. The catalogue and the file are each made on first use and
// then shared by the benchmarks that need them, outside their timed loops. main pairs read with
// write and hash with plain read.
constexpr int kAssets = 50000;
constexpr int kBundles = 2000;

const qor::ZubAssetInfoFile& Catalogue() {
    static const qor::ZubAssetInfoFile info = [] {
        qor::ZubAssetInfoFile f;
        for (int b = 0; b < kBundles; ++b) {
            qor::ZubBundleInfoChunk c;
            c.name = "bundles/group_" + std::to_string(b) + ".bundle";
            // The cast wraps, so bundle 256 carries the same hash bytes as bundle 0; the name,
            // which is the key, still differs.
            c.hash = std::vector<std::uint8_t>(8, static_cast<std::uint8_t>(b));
            c.size = 100000 + b;
            f.bundles.Add(c.name, c);
        }
        for (int a = 0; a < kAssets; ++a) {
            qor::ZubAssetInfoChunk c;
            c.guid = "9f3c1a2b4d5e6f70" + std::to_string(1000000 + a);
            c.name = "asset_" + std::to_string(a);
            c.path = "Assets/Game/Art/" + c.name + ".prefab";
            c.bundle = "bundles/group_" + std::to_string(a % kBundles) + ".bundle";
            // The remainder keeps every dependency inside the catalogue: asset 0 gets 7919, 15838
            // and 23757, and asset 49999 starts at 7918. The three offsets are distinct and below
            // kAssets, so no asset names itself or repeats a dependency.
            for (int d = 1; d <= 3; ++d)
                c.dependencies.push_back("9f3c1a2b4d5e6f70" + std::to_string(1000000 + (a + d * 7919) % kAssets));
            f.assets.Add(c.guid, c);
        }
        return f;
    }();
    return info;
}

void BM_CatalogueWrite(benchmark::State& state) {
    const auto& info = Catalogue();
    for (auto _ : state) {
        // A new target on each pass, so no pass adds to what an earlier one wrote.
        qor::ZubStringIndexedFile out;
        info.WriteToStringIndexFile(out);
        auto bytes = out.ToBytes();
        benchmark::DoNotOptimize(bytes.data());
    }
    // The inverted rate is in seconds per asset: a 25 ms pass over 50,000 assets gives 5e-7, which
    // is 500 ns.
    state.counters["ns_per_asset"] = benchmark::Counter(
        static_cast<double>(kAssets), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CatalogueWrite)->Unit(benchmark::kMillisecond);

void BM_CatalogueRead(benchmark::State& state) {
    // Serialised once before the loop, so only the reading is timed; bytes must outlive the loop
    // because each read gets a span over it.
    qor::ZubStringIndexedFile out;
    Catalogue().WriteToStringIndexFile(out);
    const auto bytes = out.ToBytes();
    for (auto _ : state) {
        auto info = qor::ZubAssetInfoFile::ReadFromFile(std::span<const std::uint8_t>(bytes));
        benchmark::DoNotOptimize(info.assets.size());
    }
    state.counters["ns_per_asset"] = benchmark::Counter(
        static_cast<double>(kAssets), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CatalogueRead)->Unit(benchmark::kMillisecond);

const std::string& BigFile() {
    // Declared before path, whose initialiser writes into this folder. Both are static, so the
    // file stays until the program exits.
    static qor::test::TempDir dir;
    static const std::string path = [] {
        const std::string p = dir.str() + "/big.bin";
        std::ofstream out(p, std::ios::binary);
        std::vector<char> block(1 << 20);
        // The cast keeps the low 8 bits, so the bytes start at 7, 38, 69 and repeat every 256.
        // Writing the 1 MiB block 256 times makes the 256 MiB.
        for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>(i * 31 + 7);
        for (int i = 0; i < 256; ++i) out.write(block.data(), static_cast<std::streamsize>(block.size()));
        return p;
    }();
    return path;
}

void BM_PlainRead(benchmark::State& state) {
    const std::string& path = BigFile();
    std::vector<char> buffer(1 << 20);
    for (auto _ : state) {
        std::FILE* f = std::fopen(path.c_str(), "rb");
        std::size_t total = 0;
        // fread returns 0 at the end of the file, which ends the loop.
        for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), f)) > 0;) total += n;
        std::fclose(f);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);

void BM_HashFile(benchmark::State& state) {
    const std::string& path = BigFile();
    for (auto _ : state) {
        std::int64_t size = 0;
        // Takes the path, not a buffer, so the time covers reading as well as hashing; hence the
        // plain read as baseline.
        auto digest = qor::ZubHashUtility::ComputeXXHash(path, size);
        benchmark::DoNotOptimize(digest.data());
    }
}
BENCHMARK(BM_HashFile)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The first pair's target of 0 means its ratio is printed without a verdict.
    return qor::bench::RunWithRatios(argc, argv,
                                     {{"catalogue read/write", "BM_CatalogueRead", "BM_CatalogueWrite", 0},
                                      {"hash 256 MiB / read", "BM_HashFile", "BM_PlainRead", 2.0}},
                                     qor::bench::RatioTime::ThreadCpu);
}
