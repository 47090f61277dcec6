// `qor defs check` of one instanced record file of 10,000 rows of the ability
// upgrade costs (two cost items each, across four pages): reading the file into
// records and checking every row, against nlohmann-json's bare parse of the same
// file (target: 3x).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "bench_def_folder.h"
#include "bench_ratios.h"
#include "data/defs/def_store.h"
#include "game/content/data/records/combat_character_records.h"

namespace {

using namespace qor;

// Must divide evenly by the page count: 10,000 over 4 gives 2,500 rows a page. With 3 pages the
// division would drop a row, leaving 9,999, and main would stop with an error.
constexpr std::int32_t kRows = 10000;
constexpr std::int32_t kPages = 4;

// Built on the first call and then shared by writing the file, loading it and checking it.
const QorDefTypeRegistry& Registry() {
    static const QorDefTypeRegistry registry = [] {
        QorDefTypeRegistry r;
        QorRegisterCombatCharacterRecordDefTypes(r);
        return r;
    }();
    return registry;
}

// Owns a temporary folder holding one generated file, and deletes it on destruction. Copying is
// disabled because two copies would both remove the same folder.
class RecordFolder {
public:
    RecordFolder() {
        // The process id keeps two runs at the same time out of each other's folder.
        dir_ = std::filesystem::temp_directory_path() / ("qor_bench_record_check_" + std::to_string(::getpid()));
        // Needed before the write, since opening an output stream does not create missing
        // directories.
        std::filesystem::create_directories(dir_ / "Vexa/Records/Ability");
        QorInstancedRecordFile file;
        file.guid = "ability-up";
        file.typeName = std::string("ZavuvAbilityUpRecord");
        for (std::int32_t p = 0; p < kPages; ++p) {
            QorRecordPage page{"Page" + std::to_string(p + 1), {}};
            for (std::int32_t i = 0; i < kRows / kPages; ++i) {
                auto r = QorConstruct<ZavuvAbilityUpRecord>();
                r->lineId = i + 3;
                // Spacing pages by the full row count keeps ids unique: page 0 holds 1 to 2,500
                // and page 1 holds 10,001 to 12,500.
                r->id = p * kRows + i + 1;
                // The values cycle at different lengths. Row i = 57 gets rarity 1, zavuv 2, level
                // 8, cash 700 and zavuvLevel 57.
                r->rarity = static_cast<RarityChunk_Type>(i % 4);
                r->zavuv = static_cast<ZavuvBattleType>(i % 5);
                r->level = i % 10 + 1;
                r->cash = 100 * (i % 50);
                r->zavuvLevel = i % 80;
                for (std::int32_t k = 0; k < 2; ++k) {
                    ZavuvAbilityUpRecord::Item item;
                    // A row's two items differ, even at the wrap: i = 96 gives item96 and item0.
                    item.item.assetGUID = "item" + std::to_string((i + k) % 97);
                    item.number = k + 1;
                    r->costItems.push_back(item);
                }
                page.records.push_back(r);
            }
            file.pages.push_back(std::move(page));
        }
        path_ = dir_ / "Vexa/Records/Ability/[ZavuvAbilityUpRecord]Costs.json";
        // The stream is a temporary, so the file is flushed and closed when this statement ends,
        // before anything reads it.
        std::ofstream(path_) << QorDefFileToJson(file, Registry()).dump(2) << "\n";
    }
    ~RecordFolder() {
        // With an error code, a failed removal is ignored instead of throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    RecordFolder(const RecordFolder&) = delete;
    RecordFolder& operator=(const RecordFolder&) = delete;
    const std::filesystem::path& dir() const { return dir_; }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path dir_;
    std::filesystem::path path_;
};

// Written on first use, which is in main before the benchmarks run, so generating the file is not
// timed.
const RecordFolder& Folder() {
    static const RecordFolder folder;
    return folder;
}

void BM_ReadAndCheck(benchmark::State& s) {
    for (auto _ : s) benchmark::DoNotOptimize(bench::CheckFolder(Folder().dir(), Registry()));
    s.counters["rows"] = static_cast<double>(kRows);
}

void BM_ParseFile(benchmark::State& s) {
    for (auto _ : s) {
        // Opened on every pass because parsing consumes the stream; the baseline thus includes
        // reading the file, as the check does.
        std::ifstream in(Folder().path(), std::ios::binary);
        benchmark::DoNotOptimize(nlohmann::json::parse(in).size());
    }
}

BENCHMARK(BM_ReadAndCheck)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseFile)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // A trial load before timing, so that a file that does not read back in full cannot yield a
    // meaningless ratio.
    const QorDefStore store = QorLoadDefStore(Folder().dir(), Registry());
    // Null when nothing was loaded or the first file is not a record file; the row count then
    // stays 0 and the test below fails.
    const auto* file =
        store.files.empty() ? nullptr : dynamic_cast<const QorRecordFile*>(store.files.begin()->second.get());
    std::size_t rows = 0;
    if (file)
        for (const auto& page : file->pages) rows += page.records.size();
    if (!store.unreadable.empty() || rows != static_cast<std::size_t>(kRows)) {
        std::fprintf(stderr, "the folder reads %zu rows with %zu unreadable files\n", rows, store.unreadable.size());
        return 1;
    }
    return qor::bench::RunWithRatios(argc, argv,
                                     {{"record file check / JSON parse", "BM_ReadAndCheck", "BM_ParseFile", 3.0}},
                                     qor::bench::RatioTime::ThreadCpu);
}
