// The chunk loader: module names, search paths, collection order, the recyclable
// collection's end, overrides, the collection byte form and the text lookup.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/base/engine_log.h"
#include "script_test_support.h"
#include "testsupport/temp_dir.h"

namespace qor::testing {
namespace {

std::string Text(const std::shared_ptr<const std::vector<std::uint8_t>>& bytes) {
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<none>");
}

// One trailing ".lua" is dropped, the remaining dots become slashes, and ".lua" is appended. So
// "main.lua.lua" loses one suffix, leaving "main.lua", which turns into "main/lua" and then
// "main/lua.lua". An empty name still gets the suffix.
TEST(QorLuaFileLoaderTest, ModuleNameRule) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"qor.qor", "qor/qor.lua"},
        {"game/main.lua", "game/main.lua"},
        {"ui.shop.lua", "ui/shop.lua"},
        {"a.b/c", "a/b/c.lua"},
        {"main", "main.lua"},
        {"main.lua", "main.lua"},
        {"main.lua.lua", "main/lua.lua"},
        {"", ".lua"},
    };
    for (const auto& [name, file] : cases) EXPECT_EQ(QorLuaFileLoader::ModuleFileName(name), file) << name;
}

// Two names are stored twice on purpose: "main.lua" exists at the root and under game, and
// "both.lua" exists in both collections. Their differing contents reveal which copy a lookup
// chose.
class LoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        source.main().entries = {Chunk("main.lua", "main-root"),      Chunk("game/main.lua", "main-game"),
                                 Chunk("game/only.lua", "game-only"), Chunk("ui/shop.lua", "shop"),
                                 Chunk("main/lua.lua", "nested"),     Chunk("both.lua", "main-both")};
        source.recyclable().entries = {Chunk("both.lua", "recyclable-both"), Chunk("boot.lua", "boot"),
                                       Chunk("game/startup.lua", "startup")};
        loader.Initialize(source);
        // The order of these two calls is what the lookups test: with "game" first, "main" would
        // give "main-game".
        loader.AddSearchPath("");
        loader.AddSearchPath("game");
    }
    // Returns the chunk's text and, if asked, the file name the loader reported.
    std::string Get(const std::string& name, std::string* found = nullptr) {
        std::string filename;
        auto bytes = loader.LoadContentFromBinary(name, filename);
        if (found) *found = filename;
        return Text(bytes);
    }
    MemoryCollections source;
    QorLuaFileLoader loader;
};

// The lookup order decides which chunk runs: a wrong order runs the wrong code.
TEST_F(LoaderTest, LookupOrder) {
    std::string found;
    EXPECT_EQ(Get("main", &found), "main-root");  // the empty search path beats the game folder
    EXPECT_EQ(found, "main.lua");
    EXPECT_EQ(Get("main.lua"), "main-root");
    EXPECT_EQ(Get("main.lua.lua"), "nested");
    EXPECT_EQ(Get("both"), "main-both");  // main beats recyclable
    // The empty path is tried first and has no "only.lua"; the game path then gives
    // "game/only.lua".
    EXPECT_EQ(Get("only", &found), "game-only");
    EXPECT_EQ(found, "game/only.lua");  // the stored path, not the requested name
    EXPECT_EQ(Get("ui.shop"), "shop");
    EXPECT_EQ(Get("boot"), "boot");
    EXPECT_EQ(Get("startup", &found), "startup");
    EXPECT_EQ(found, "game/startup.lua");
}

TEST_F(LoaderTest, MissingCaseMismatchedAndDroppedChunks) {
    engine::LogCapture capture;
    EXPECT_EQ(Get("UI.Shop"), "<none>");  // case-sensitive
    EXPECT_EQ(Get("nothing"), "<none>");
    // One error for each of the two misses above. The count is taken here because the capture
    // stays open and the later miss of "boot" would otherwise be at risk of being counted too.
    EXPECT_EQ(capture.Count(engine::LogSeverity::Error, "Code Error, Update Client"), 2u);

    loader.RequireFileCompleted();
    EXPECT_EQ(source.unloaded, std::vector<std::string>{QorLuaFileCollection::RecyclableName});
    // "boot" was held by the recyclable collection alone, so it is gone, while "both" still has
    // its copy in main.
    EXPECT_EQ(Get("boot"), "<none>");
    EXPECT_EQ(Get("both"), "main-both");
    loader.RequireFileCompleted();  // nothing left to unload
    EXPECT_EQ(source.unloaded.size(), 1u);
}

// Joining a search path and a file name: no doubled slash, an absolute name
// alone, back slashes turned forward, in search-path order.
TEST(QorLuaFileLoaderJoinTest, SearchPathJoins) {
    MemoryCollections source;
    source.main().entries = {Chunk("lib/a.lua", "a"), Chunk("/abs.lua", "abs"), Chunk("game/w/v.lua", "wv"),
                             Chunk("game/sub/x.lua", "x")};
    QorLuaFileLoader loader;
    loader.Initialize(source);
    // Three spellings of a folder: with a trailing slash, without one, and with a back slash.
    // "x.lua" is stored only under the last, so the first two paths must miss before it is found.
    for (const char* path : {"lib/", "game", "game\\sub"}) loader.AddSearchPath(path);
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"a.lua", "lib/a.lua"},
        {"/abs.lua", "/abs.lua"},
        {"w\\v.lua", "game/w/v.lua"},
        {"x.lua", "game/sub/x.lua"},
    };
    for (const auto& [name, stored] : cases) {
        const QorLuaFileEntry* e = loader.FindEntry(name);
        ASSERT_TRUE(e) << name;
        EXPECT_EQ(e->relativePath, stored) << name;
    }
}

// Catches an override that serves nothing (the packed chunk refused and no bytes
// in its place), and a new script without a packed chunk left unserved.
TEST_F(LoaderTest, OverrideServesItsFile) {
    test::TempDir folder;
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the loader reads it.
    std::ofstream(folder.path() / "shop.lua") << "synced shop";
    std::ofstream(folder.path() / "fresh.lua") << "synced fresh";
    struct ShopOverride final : IQorLuaOverrideFiles {
        std::filesystem::path folder;
        std::optional<std::string> OverridePath(const std::string& p) override {
            if (p == "ui/shop.lua") return (folder / "shop.lua").string();
            if (p == "game/fresh.lua") return (folder / "fresh.lua").string();
            // No file of this name is created, which gives the case of an override that points at
            // nothing.
            if (p == "main.lua") return (folder / "gone.lua").string();
            return std::nullopt;
        }
    } overrides;
    overrides.folder = folder.path();
    {
        // Installed for this block only; the lookup after the block relies on it being removed
        // again.
        QorService<IQorLuaOverrideFiles>::Scope installed(&overrides);
        std::string filename;
        const auto bytes = loader.LoadContentFromBinary("ui.shop", filename);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "synced shop");
        EXPECT_EQ(filename, "ui/shop.lua") << "served under the chunk's path";
        EXPECT_EQ(Get("fresh"), "synced fresh");
        EXPECT_EQ(Get("main"), "main-root") << "an override whose file is gone leaves the packed chunk";
    }
    EXPECT_EQ(Get("ui.shop"), "shop") << "without the live-sync tools no chunk is overridden";
}

TEST_F(LoaderTest, DisposeUnloadsBoth) {
    loader.Dispose();
    EXPECT_EQ(source.unloaded.size(), 2u);
    EXPECT_EQ(Get("main"), "<none>");
}

// The collection byte form round-trips and every malformed form is refused.
TEST(QorLuaFileCollectionTest, ByteForm) {
    QorLuaFileCollection c;
    // Holds an entry with no bytes and a repeated path. Both must survive the round trip: three
    // entries come back, and a lookup by path gives the earlier of the two.
    c.entries = {Chunk("a.lua", "return 1"), Chunk("b/c.lua", ""), Chunk("a.lua", "second")};
    const auto bytes = c.Write();
    const QorLuaFileCollection back = QorLuaFileCollection::Read(bytes);
    ASSERT_EQ(back.entries.size(), 3u);
    EXPECT_EQ(back.entries[1].relativePath, "b/c.lua");
    EXPECT_EQ(Text(back.GetFileEntry("a.lua")->bytes), "return 1");  // the first of equal paths
    EXPECT_EQ(back.GetFileEntry("A.lua"), nullptr);

    // Every truncation fails; each of these damages fails with its own message.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_THROW(QorLuaFileCollection::Read(cut), Error) << n;
    }
    auto wrongMagic = bytes;
    wrongMagic[0] = 'X';
    auto wrongVersion = bytes;
    // Flipping a bit guarantees a different version byte, whatever value it held.
    wrongVersion[4] ^= 0x40;
    auto hugeCount = bytes;
    // All four count bytes are set, so the count is far above the three entries present in either
    // byte order.
    hugeCount[8] = hugeCount[9] = hugeCount[10] = hugeCount[11] = 0xFF;
    auto trailing = bytes;
    trailing.push_back(0);
    const std::pair<std::vector<std::uint8_t>, const char*> damaged[] = {
        {wrongMagic, "Not a Lua chunk collection."},
        {wrongVersion, "Unknown Lua chunk collection version."},
        {hugeCount, "Lua chunk collection counts more entries than it holds."},
        {trailing, "Bytes after the end of the Lua chunk collection."},
    };
    for (const auto& [b, message] : damaged) {
        try {
            QorLuaFileCollection::Read(b);
            // Reached only if the read returns. An exception of another type is not caught here
            // and fails the test as well.
            ADD_FAILURE() << "read: " << message;
        } catch (const FormatError& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
}

// The packed collections are built by the content tools: their bytes must not drift.
TEST(QorLuaFileCollectionTest, GoldenV1) {
    QorLuaFileCollection c;
    c.entries = {Chunk("qor/qor.lua", "return {}"), Chunk("game/empty.lua", "")};
    const auto bytes = c.Write();
    const auto path = std::filesystem::path(QOR_SOURCE_DIR) / "tests/script/golden/lua_file_collection_v1.bytes";
    // Setting the variable to any value, even an empty one, rewrites the stored file first. The
    // comparison below then checks the bytes against themselves, so such a run proves nothing
    // about drift.
    if (std::getenv("QOR_UPDATE_GOLDEN") != nullptr)
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    const std::vector<std::uint8_t> golden((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(golden, bytes);
    // Covers the other direction: stored bytes must stay readable, not merely be reproduced by the
    // writer.
    const QorLuaFileCollection back = QorLuaFileCollection::Read(golden);
    ASSERT_EQ(back.entries.size(), 2u);
    EXPECT_EQ(back.entries[0].relativePath, "qor/qor.lua");
    EXPECT_EQ(Text(back.entries[0].bytes), "return {}");
    EXPECT_EQ(back.entries[1].relativePath, "game/empty.lua");
}

TEST(QorLuaFileCollectionTest, FolderSourceAndTextLookup) {
    test::TempDir dir;
    QorLuaFileCollection main;
    main.entries = {Chunk("x.lua", "x")};
    const auto bytes = main.Write();
    // Both collection names get the same bytes, each in a file named after the collection with
    // ".bytes" added. The stream closes at the end of each pass, before the folder is read.
    for (const char* name : {QorLuaFileCollection::Name, QorLuaFileCollection::RecyclableName}) {
        std::ofstream out(dir.path() / (std::string(name) + ".bytes"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::filesystem::create_directories(dir.path() / "LuaScripts" / "game");
    std::ofstream(dir.path() / "LuaScripts" / "game" / "Util.lua") << "return 'util'";

    QorLuaCollectionFolder folder(dir.path());
    QorLuaFileLoader loader;
    loader.Initialize(folder);
    loader.AddSearchPath("");
    loader.AddSearchPath("game");
    std::string filename;
    EXPECT_EQ(Text(loader.LoadContentFromBinary("x", filename)), "x");

    engine::LogCapture capture;
    // The text lookup uses the search paths too: "Util" is not directly under LuaScripts, so the
    // game path finds it, and the reported name is relative to LuaScripts.
    EXPECT_EQ(loader.Load("Util", filename).value_or(""), "return 'util'");
    EXPECT_EQ(filename, "game/Util.lua");
    // Checked before the missing name is asked for, so it speaks only for the successful load.
    EXPECT_EQ(capture.Count(engine::LogSeverity::Error), 0u);
    EXPECT_FALSE(loader.Load("missing", filename).has_value());
    try {
        // The folder "none" was never created. The error is expected to name the asset, not the
        // folder.
        QorLuaCollectionFolder(dir.path() / "none").LoadByName("QorLuaFileCollection");
        ADD_FAILURE() << "a missing folder was read";
    } catch (const KeyNotFoundError& e) {
        EXPECT_STREQ(e.what(), "Cannot find asset 'QorLuaFileCollection'");
    }
}

}  // namespace
}  // namespace qor::testing
