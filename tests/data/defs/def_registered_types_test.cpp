/*
 * Runs each framework definition type through its construct, JSON, pack and check functions, then
 * tests loading a store from disk. The parameterised suite takes its names from one shared
 * registry, so a newly registered type is covered without a new test. The disk tests load folders
 * with the same registry. One compares a definition's JSON text and packed bytes with golden
 * files; the others fill temporary folders with good, malformed and unrelated files and check
 * which of them end up as loaded, as unreadable or as neither.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/defs/abyss_level_entry_chunk.h"
#include "data/defs/def_framework_types.h"
#include "data/defs/def_store.h"

namespace qor {
namespace {

// Binary mode keeps the bytes as stored. A file that cannot be opened gives an empty vector, so a
// missing golden shows up as a mismatch in the caller.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
// Replaces the whole content of an existing file. The parent folder must already exist, as the
// stream creates none.
void WriteBytes(const std::filesystem::path& p, const std::vector<std::uint8_t>& b) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// Built once, on the first call, and kept until the program ends, because the stores hold its
// address and the tests hold pointers to its entries.
const QorDefTypeRegistry& Registry() {
    static const QorDefTypeRegistry r = [] {
        QorDefTypeRegistry x;
        QorRegisterFrameworkDefTypes(x);
        return x;
    }();
    return r;
}

// The parameter is the schema name under which the type is registered.
class RegisteredTypeTest : public ::testing::TestWithParam<std::string> {};

// Catches a registered type whose walks disagree: construct, reset, check,
// file form round trip and pack must all work on its describe line alone.
TEST_P(RegisteredTypeTest, ConstructResetCheckRoundTripAndPack) {
    const QorDefTypeEntry* type = Registry().Find(GetParam());
    ASSERT_NE(type, nullptr);
    auto conf = type->construct();
    QorUtility::ResetObject(*conf);
    const nlohmann::json j = type->toJson(*conf);
    // The second object takes its values from the first one's JSON. Equal JSON alone could miss a
    // value that the file form drops but the pack writes, hence the comparison of the packs as
    // well.
    auto back = type->construct();
    type->fromJson(j, *back, GetParam());
    EXPECT_EQ(type->toJson(*back), j);
    EXPECT_EQ(type->pack(*back), type->pack(*conf));

    QorDefStore store;
    store.registry = &Registry();
    // The checker has one detail function for each kind of file, so the definition is wrapped to
    // match. A type that is neither archetype nor record is treated as a chunk.
    if (type->isArchetype) {
        auto file = std::make_shared<QorArchetypeFile>();
        file->archetype = std::dynamic_pointer_cast<QorArchetype>(conf);
        store.files["A/B.json"] = file;
        // The returned detail is ignored: a blank definition may have complaints, and only a throw
        // fails the test.
        EXPECT_NO_THROW(QorDefChecker::GetArchetypeDetail(store, "A/B.json"));
    } else if (type->isRecord) {
        auto file = std::make_shared<QorSingletonRecordFile>();
        file->pages.push_back({std::string("Main"), {std::dynamic_pointer_cast<QorRecord>(conf)}});
        store.files["A/B.json"] = file;
        EXPECT_NO_THROW(QorDefChecker::GetRecordDetail(store, "A/B.json"));
    } else {
        auto file = std::make_shared<QorChunkFile>();
        file->chunk = std::dynamic_pointer_cast<QorChunk>(conf);
        store.files["A/B.json"] = file;
        EXPECT_NO_THROW(QorDefChecker::GetChunkDetail(store, "A/B.json"));
    }
}

std::vector<std::string> RegisteredNames() {
    std::vector<std::string> names;
    for (const auto* e : Registry().All()) names.emplace_back(e->schemaName);
    return names;
}

// The schema name becomes part of the test name. GoogleTest accepts only letters, digits and
// underscores there and refuses duplicates, so a registered name containing a dot would stop the
// run.
INSTANTIATE_TEST_SUITE_P(AllTypes, RegisteredTypeTest, ::testing::ValuesIn(RegisteredNames()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

// Catches a change of the file form or the entry bytes; QOR_UPDATE_GOLDEN rewrites them.
TEST(DefGoldens, FileFormAndEntry) {
    const std::filesystem::path dir = std::filesystem::path(QOR_SOURCE_DIR) / "tests/data/defs/golden";
    const QorDefStore store = QorLoadDefStore(dir / "store", Registry());
    ASSERT_TRUE(store.unreadable.empty()) << store.unreadable[0].message;
    ASSERT_EQ(store.files.size(), 1u);
    const auto& [path, file] = *store.files.begin();
    EXPECT_EQ(path, "Vexa/Abyss/Entry1.json");
    // Compared as text with two-space indentation and a final newline, so layout and key order
    // count as well as values.
    const std::string written = QorDefFileToJson(*file, Registry()).dump(2) + "\n";
    const auto exported = QorExportDefStore(store);
    ASSERT_TRUE(exported.errors.empty());
    ASSERT_EQ(exported.collection.entries.size(), 1u);
    const auto& entry = exported.collection.entries[0];
    EXPECT_EQ(entry.path, "Vexa/Abyss/Entry1");
    ASSERT_EQ(exported.preload.entries.size(), 1u);
    // The first path segment selects the game and is left out of the preload path:
    // Vexa/Abyss/Entry1 becomes Abyss/Entry1.
    EXPECT_EQ(exported.preload.GetGameEntries("Vexa")[0].first, "Abyss/Entry1");
    EXPECT_EQ(entry.dependencies.unityAssetDependencies.size(), 1u);
    // Setting the variable to any value is enough. The new content is made from the stored JSON
    // loaded above, so that file must still load for an update to get this far. The reads below
    // then see the files just written.
    if (std::getenv("QOR_UPDATE_GOLDEN") != nullptr) {
        WriteBytes(dir / "store/Vexa/Abyss/Entry1.json", std::vector<std::uint8_t>(written.begin(), written.end()));
        WriteBytes(dir / "entry1_v1.bin", entry.content);
    }
    const auto storedJson = ReadBytes(dir / "store/Vexa/Abyss/Entry1.json");
    EXPECT_EQ(std::string(storedJson.begin(), storedJson.end()), written);
    EXPECT_EQ(ReadBytes(dir / "entry1_v1.bin"), entry.content);
}

// Catches one malformed file stopping the load, or its error not naming it.
TEST(DefStore, MalformedFilesAreNamedAndTheRestLoads) {
    // The process id keeps parallel runs apart, and the removal clears what an earlier process
    // with the same id left behind.
    const auto dir = std::filesystem::temp_directory_path() / ("qor_defs_store_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "Vexa");
    const std::filesystem::path golden =
        std::filesystem::path(QOR_SOURCE_DIR) / "tests/data/defs/golden/store/Vexa/Abyss/Entry1.json";
    // Good sorts after A to D, so in path order the valid file is reached only if none of the bad
    // ones ends the load.
    std::filesystem::copy_file(golden, dir / "Vexa/Good.json");
    struct Case {
        const char* file;
        const char* text;
        const char* message;
    };
    // Kept in path order, because the results are matched to the cases by index. The last case is
    // a known type with a wrong value, where the message also has to name the field.
    const Case cases[] = {
        {"Vexa/A.json", "{\"guid\": ", "Vexa/A.json: [json.exception.parse_error"},
        {"Vexa/B.json", "{\"guid\": \"g\", \"type\": \"Nope\"}", "Vexa/B.json: unknown definition type 'Nope'."},
        {"Vexa/C.json", "{\"type\": \"AbyssLevelEntryChunk\"}", "Vexa/C.json: no \"guid\"."},
        {"Vexa/D.json", "{\"guid\": \"g\", \"type\": \"AbyssLevelEntryChunk\", \"chunk\": {\"id\": 5}}",
         "Vexa/D.json: chunk.id: expected a string or null."},
    };
    for (const auto& c : cases) {
        const std::string text = c.text;
        WriteBytes(dir / c.file, std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    const QorDefStore store = QorLoadDefStore(dir, Registry());
    // The store is in memory by now, so the folder can go before the checks, and a failing one
    // leaves nothing on disk.
    std::filesystem::remove_all(dir);
    EXPECT_EQ(store.files.size(), 1u);
    EXPECT_TRUE(store.files.count("Vexa/Good.json"));
    ASSERT_EQ(store.unreadable.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(store.unreadable[i].path, cases[i].file);
        // A prefix test: rfind from position 0 matches only at the start, which leaves the rest of
        // the parser's wording open.
        EXPECT_EQ(store.unreadable[i].message.rfind(cases[i].message, 0), 0u) << store.unreadable[i].message;
    }
    // Each unreadable file is one entry over the three checks, not one per kind.
    QorDefChecker::CheckChunks(store, "");
    QorDefChecker::CheckRecords(store, "");
    QorDefChecker::CheckArchetypes(store, "");
    // Details without a file stand for the unreadable ones, and only those are counted. With one
    // entry for each check, the four files would give twelve.
    std::size_t entries = 0;
    for (const auto* tree : QorDefChecker::GetErrorDetailTrees())
        for (const auto* d : tree->GetRootNode().GetErrorDetailsIncludingChildren())
            if (!d->file) entries += d->errorTexts.size();
    EXPECT_EQ(entries, std::size(cases));
}

// Catches the store taking the other JSON files of a content folder (object
// templates, the bundle groups) as broken definitions, or passing over a
// definition left as an empty object.
TEST(DefStore, OtherToolsFilesBesideDefinitionsArePassedOver) {
    const std::filesystem::path source(QOR_SOURCE_DIR);
    const QorDefStore samples = QorLoadDefStore(source / "samples", Registry());
    // Only the sample's definition folder holds definitions.
    for (const auto& [path, file] : samples.files) EXPECT_EQ(path.rfind("Defs/", 0), 0u) << path;
    // The game's own types are registered above this layer: only those may go unread here.
    for (const auto& u : samples.unreadable)
        EXPECT_NE(u.message.find("unknown definition type"), std::string::npos) << u.message;

    const auto dir = std::filesystem::temp_directory_path() / ("qor_defs_others_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "Vexa/ui");
    std::filesystem::create_directories(dir / "Bundles");
    std::filesystem::copy_file(source / "tests/data/defs/golden/store/Vexa/Abyss/Entry1.json", dir / "Vexa/Good.json");
    std::filesystem::copy_file(source / "samples/Bundles/ui/Vexa_SampleWindow.prefab.json",
                               dir / "Vexa/ui/Window.prefab.json");
    std::filesystem::copy_file(source / "samples/Bundles/groups.json", dir / "Bundles/groups.json");
    // An empty object has to be reported, unlike the template and the group list copied above.
    WriteBytes(dir / "Vexa/Stub.json", {'{', '}'});
    const QorDefStore store = QorLoadDefStore(dir, Registry());
    std::filesystem::remove_all(dir);
    // Of the four files in the folder, one loads, one is unreadable and two appear in neither
    // list.
    ASSERT_EQ(store.files.size(), 1u);
    EXPECT_TRUE(store.files.count("Vexa/Good.json"));
    ASSERT_EQ(store.unreadable.size(), 1u);
    EXPECT_EQ(store.unreadable[0].path, "Vexa/Stub.json");
    EXPECT_EQ(store.unreadable[0].message, "Vexa/Stub.json: no \"type\".");
}

}  // namespace
}  // namespace qor
