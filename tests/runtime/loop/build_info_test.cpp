#include "runtime/loop/qor_build_info.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/asset_interfaces/asset_library.h"
#include "foundation/errors/errors.h"

namespace qor {
namespace {

// Records by name; asynchronous loads wait until Complete.
class FakeRecords final : public QorBuildRecordLoader {
public:
    std::map<std::string, nlohmann::json> records;
    std::vector<std::pair<std::string, std::function<void(engine::Handle<engine::Object>)>>> pending;
    int resourceLoads = 0;
    int unloads = 0;

    engine::Handle<QorBuildVersion> LoadResource(const std::string& name) override {
        ++resourceLoads;
        auto v = engine::Handle<QorBuildVersion>::Make(name);
        v->Read(Bytes(Find(name)));
        return v;
    }
    engine::Handle<engine::Object> LoadAsset(const std::string& name) override {
        const auto& data = Find(name);
        if (name == QorBuildInfo::configName) {
            auto info = engine::Handle<QorBuildInfo>::Make(name);
            info->Read(Bytes(data));
            return info;
        }
        auto v = engine::Handle<QorBuildVersion>::Make(name);
        v->Read(Bytes(data));
        return v;
    }
    void LoadAssetAsync(const std::string& name, std::function<void(engine::Handle<engine::Object>)> complete) override {
        pending.emplace_back(name, std::move(complete));
    }
    void UnloadAsset(const engine::Handle<engine::Object>&) override { ++unloads; }
    void Complete() {
        auto all = std::move(pending);
        for (auto& [name, complete] : all) complete(LoadAsset(name));
    }

private:
    static std::vector<std::uint8_t> Bytes(const nlohmann::json& data) {
        const std::string text = data.dump();
        return {text.begin(), text.end()};
    }
    const nlohmann::json& Find(const std::string& name) {
        auto it = records.find(name);
        if (it == records.end()) throw KeyNotFoundError("Cannot find asset '" + name + "'");
        return it->second;
    }
};

class QorBuildInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        QorBuildInfoUtility::ResetForTests();
        QorBuildInfoUtility::SetLoader(&records_);
        records_.records["QorBuildVersion"] = {{"versions", {2, 0, 15}}, {"videoCount", 3}, {"configUrl", "http://cfg"}, {"channel", "cn"}};
        records_.records["QorAssetsVersion"] = {{"versions", {1, 4, 12}}};
        records_.records["QorBuildInfo"] = {{"guid", "g-1"}, {"svnVersion", "1234\r\n"}, {"svnUrl", "svn://x"}, {"localPath", "/p"}};
    }
    void TearDown() override {
        QorBuildInfoUtility::SetLoader(nullptr);
        QorBuildInfoUtility::ResetForTests();
    }
    FakeRecords records_;
};

TEST_F(QorBuildInfoTest, VersionTexts) {
    struct Case {
        std::vector<std::int32_t> versions;
        const char* text;
    };
    const Case cases[] = {{{2, 0, 15}, "_2_0_15"}, {{1, 4, 12}, "_1_4_12"}, {{}, ""}};
    for (const auto& c : cases) {
        QorBuildVersion v;
        v.versions = c.versions;
        EXPECT_EQ(QorBuildInfoUtility::VersionText(v), c.text);
    }
}

TEST_F(QorBuildInfoTest, VideoCountIsAtLeastOne) {
    for (auto [stored, expected] : {std::pair{0, 1}, {1, 1}, {-4, 1}, {3, 3}}) {
        QorBuildInfoUtility::ResetForTests();
        records_.records["QorBuildVersion"]["videoCount"] = stored;
        EXPECT_EQ(QorBuildInfoUtility::GetVideoCount(), expected) << stored;
    }
}

// The identity getters stay empty until the queued load completes.
TEST_F(QorBuildInfoTest, LoadInfoCompletesLater) {
    QorBuildInfoUtility::LoadInfo();
    EXPECT_EQ(QorBuildInfoUtility::GetBuildVersion(), "_2_0_15");
    EXPECT_EQ(QorBuildInfoUtility::GetChannel(), "cn");
    EXPECT_EQ(QorBuildInfoUtility::GetSvnVersion(), "");
    EXPECT_EQ(QorBuildInfoUtility::GetAssetVersion(), "");
    EXPECT_EQ(QorBuildInfoUtility::info(), nullptr);
    records_.Complete();
    EXPECT_EQ(QorBuildInfoUtility::GetAssetVersion(), "_1_4_12");
    EXPECT_EQ(QorBuildInfoUtility::GetSvnVersion(), std::string("1234\0\n", 6));
    EXPECT_EQ(QorBuildInfoUtility::GetBuildGUID(), "g-1");
    EXPECT_EQ(QorBuildInfoUtility::GetSvnUrl(), "svn://x");
    EXPECT_EQ(QorBuildInfoUtility::GetLocalPath(), "/p");
    // The loaded records are released once copied.
    EXPECT_EQ(records_.unloads, 2);
}

// The build version loads once; a reload restores a rewritten address.
TEST_F(QorBuildInfoTest, LoadOnceAndReload) {
    QorBuildInfoUtility::LoadBuildInfo();
    QorBuildInfoUtility::LoadBuildInfo();
    EXPECT_EQ(records_.resourceLoads, 1);
    QorBuildInfoUtility::mutableVersion()->configUrl = "http://elsewhere";
    QorBuildInfoUtility::ReloadBuildInfo();
    EXPECT_EQ(QorBuildInfoUtility::version().configUrl, "http://cfg");
    EXPECT_EQ(records_.resourceLoads, 2);
}

// A missing record is the caller's failure; Dispose keeps the texts.
TEST_F(QorBuildInfoTest, MissingRecordsAndDispose) {
    QorBuildInfoUtility::LoadAssetsInfo();
    EXPECT_EQ(QorBuildInfoUtility::GetAssetVersion(), "_1_4_12");
    QorBuildInfoUtility::Dispose();
    EXPECT_EQ(QorBuildInfoUtility::GetAssetVersion(), "_1_4_12");
    records_.records.erase("QorAssetsVersion");
    EXPECT_THROW(QorBuildInfoUtility::LoadAssetsInfo(), KeyNotFoundError);
    records_.records.erase("QorBuildVersion");
    EXPECT_THROW(QorBuildInfoUtility::LoadBuildInfo(), KeyNotFoundError);
}

// The default loader reads the shipped version from the engine's resources and
// the others from the asset library, releasing what it loaded.
TEST_F(QorBuildInfoTest, DefaultLoaderUsesResourcesAndAssetLibrary) {
    QorBuildInfoUtility::SetLoader(nullptr);
    engine::FileResources resources(std::filesystem::path(QOR_SOURCE_DIR) / "samples/Resources");
    engine::Resources* previousResources = engine::Resources::SetCurrent(&resources);
    QorMemoryAssetLibrary library;
    QorService<IQorAssetLibrary>::Scope installed(&library);
    auto assets = engine::Handle<QorBuildVersion>::Make("QorAssetsVersion");
    assets->versions = {3, 1};
    auto info = engine::Handle<QorBuildInfo>::Make("QorBuildInfo");
    info->svnVersion = "4711";
    library.Add("g-assets", "QorAssetsVersion", assets);
    library.Add("g-info", "QorBuildInfo", info);

    QorBuildInfoUtility::LoadInfo();
    EXPECT_EQ(QorBuildInfoUtility::GetBuildVersion(), "_1_0_0");
    EXPECT_EQ(QorBuildInfoUtility::GetChannel(), "headless");
    EXPECT_EQ(QorBuildInfoUtility::GetAssetVersion(), "_3_1");
    EXPECT_EQ(QorBuildInfoUtility::GetSvnVersion(), "4711");
    EXPECT_EQ(library.heldCount("g-assets"), 0);
    EXPECT_EQ(library.heldCount("g-info"), 0);
    // A kept copy, not the library's record.
    EXPECT_NE(QorBuildInfoUtility::info(), info.get());

    engine::Resources::SetCurrent(previousResources);
}

TEST_F(QorBuildInfoTest, GeneratedTexts) {
    EXPECT_EQ(QorBuildInfoUtility::GenerateSvnVersion(), "Only run in editor!");
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    const auto a = QorBuildInfoUtility::GenerateGUID();
    EXPECT_TRUE(std::regex_match(a, form)) << a;
    EXPECT_NE(a, QorBuildInfoUtility::GenerateGUID());
}

}  // namespace
}  // namespace qor
