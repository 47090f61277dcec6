/*
 * Checks how build records are read from JSON, cloned, and served through the static getters of
 * QorBuildInfoUtility. The build version comes from the engine's resources at once, while LoadInfo
 * queues the other two records in the asset library, and they arrive when its scheduler runs. What
 * the utility holds is process-wide, so the fixture resets that state before it fills both stores.
 * Loading a single record directly throws when it is absent, whereas LoadInfo logs the failure and
 * continues.
 */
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
#include "platform/engine/base/engine_error.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/base/process_state.h"
#include "platform/engine/render/render_objects.h"

namespace qor {
namespace {

// Goes through JSON text and the record's own Read instead of setting fields, so tests can store
// values of a wrong kind or range. The name also appears in the record's warnings.
engine::Handle<QorBuildVersion> Version(const char* name, const nlohmann::json& data) {
    auto v = engine::Handle<QorBuildVersion>::Make(name);
    const std::string text = data.dump();
    v->Read(std::vector<std::uint8_t>(text.begin(), text.end()));
    return v;
}

// The shipped version in the engine's resources, the other records in the asset
// library, whose queued loads complete when its scheduler runs.
class QorBuildInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        Fill();
        previousResources_ = engine::Resources::SetCurrent(&resources_);
    }
    // The three records, and nothing loaded yet: as a fresh process finds them.
    void Fill() {
        // Forgets what an earlier test or case loaded; a build version still held would keep
        // LoadBuildInfo from reading the new one.
        engine::ProcessState::ResetAll();
        // Assigns into the same object, so the address given to the installed service scope stays
        // valid when a test calls Fill again.
        library_ = QorMemoryAssetLibrary();
        resources_.Add(
            "QorBuildVersion",
            Version("QorBuildVersion",
                    {{"versions", {2, 0, 15}}, {"videoCount", 3}, {"configUrl", "http://cfg"}, {"channel", "cn"}}));
        library_.Add("g-assets", "QorAssetsVersion", Version("QorAssetsVersion", {{"versions", {1, 4, 12}}}));
        auto info = engine::Handle<QorBuildInfo>::Make("QorBuildInfo");
        info->guid = "g-1";
        info->svnVersion = "1234\r\n";
        info->svnUrl = "svn://x";
        info->localPath = "/p";
        library_.Add("g-info", "QorBuildInfo", info);
    }
    void TearDown() override { engine::Resources::SetCurrent(previousResources_); }
    engine::MemoryResources resources_;
    engine::Resources* previousResources_ = nullptr;
    QorMemoryAssetLibrary library_;
    QorService<IQorAssetLibrary>::Scope libraryInstalled_{&library_};
};

TEST_F(QorBuildInfoTest, VersionTexts) {
    struct Case {
        std::vector<std::int32_t> versions;
        const char* text;
    };
    // Each number is written with a leading underscore, so an empty list gives an empty text.
    const Case cases[] = {{{2, 0, 15}, "_2_0_15"}, {{1, 4, 12}, "_1_4_12"}, {{}, ""}};
    for (const auto& c : cases) {
        QorBuildVersion v;
        v.versions = c.versions;
        EXPECT_EQ(QorBuildInfoUtility::VersionText(v), c.text);
    }
}

TEST_F(QorBuildInfoTest, VideoCountIsAtLeastOne) {
    // The floor belongs to the getter, not to the record, which can itself hold 0. No load call is
    // needed first: the getter fetches the version itself, so the reset in each round makes it see
    // the new record.
    for (auto [stored, expected] : {std::pair{0, 1}, {1, 1}, {-4, 1}, {3, 3}}) {
        engine::ProcessState::ResetAll();
        resources_.Add("QorBuildVersion", Version("QorBuildVersion", {{"videoCount", stored}}));
        EXPECT_EQ(QorBuildInfoUtility::GetVideoCount(), expected) << stored;
    }
}

// Catches a stored form that fails on a field of another kind or range, keeps list
// elements of another kind or range, or takes either silently, and a clone that
// misses a field or the name.
TEST_F(QorBuildInfoTest, StoredFormIsLenientAndClonesCopyEveryField) {
    engine::LogCapture capture;
    const auto v = Version("V", {{"versions", {1, "two", 3, 4.5, 4294967299}},
                                 {"videoCount", "3"},
                                 {"configUrl", 7},
                                 {"characterVoiceLoaders", {"a", 2, "b"}},
                                 {"channel", "cn"}});
    // Refused elements are dropped, not replaced by a default. 4294967299 is 2^32 + 3, so cutting
    // it to 32 bits would have added a second 3.
    EXPECT_EQ(v->versions, (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(v->videoCount, 0);
    EXPECT_EQ(v->configUrl, "");
    EXPECT_EQ(v->characterVoiceLoaders, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(v->channel, "cn");
    // The warnings use positions in the stored list, 1, 3 and 4, although the kept list has only
    // two elements.
    for (const char* field : {"versions[1]", "versions[3]", "versions[4]", "videoCount"})
        EXPECT_EQ(capture.Count(engine::LogSeverity::Warning, std::string("Record 'V': field '") + field +
                                                                  "' is not a 32-bit integer; its default is kept."),
                  1u)
            << field;
    for (const char* field : {"configUrl", "characterVoiceLoaders[1]"})
        EXPECT_EQ(capture.Count(engine::LogSeverity::Warning,
                                std::string("Record 'V': field '") + field + "' is not a string; its default is kept."),
                  1u)
            << field;
    // Four integer and two string warnings, so nothing else was reported.
    EXPECT_EQ(capture.Count(engine::LogSeverity::Warning), 6u);

    // An integer past int32 is not cut to its low bits.
    const struct {
        // Cut to 32 bits, the first three would read as 3, 2147483647 and -1. The third also
        // exceeds int64, where a plain cast would make it -1 and pass a range check. The last two
        // are the int32 limits and must read without a warning.
        nlohmann::json stored;
        std::int32_t read;
        bool logged;
    } counts[] = {{4294967299, 0, true},
                  {-2147483649, 0, true},
                  {std::uint64_t{18446744073709551615u}, 0, true},
                  {2147483647, 2147483647, false},
                  {-2147483648, -2147483648, false}};
    for (const auto& c : counts) {
        capture.Clear();
        EXPECT_EQ(Version("V", {{"videoCount", c.stored}})->videoCount, c.read) << c.stored;
        EXPECT_EQ(capture.Count(engine::LogSeverity::Warning), c.logged ? 1u : 0u) << c.stored;
    }
    // Gives the two refused fields values other than their defaults; otherwise a clone that
    // skipped them would still compare equal.
    v->videoCount = 2;
    v->configUrl = "http://cfg";
    const auto copy = v->Clone();
    EXPECT_EQ(copy->name(), "V");
    EXPECT_EQ(copy->versions, v->versions);
    EXPECT_EQ(copy->videoCount, 2);
    EXPECT_EQ(copy->configUrl, "http://cfg");
    EXPECT_EQ(copy->characterVoiceLoaders, v->characterVoiceLoaders);
    EXPECT_EQ(copy->channel, "cn");

    auto info = engine::Handle<QorBuildInfo>::Make("I");
    const std::string text = R"({"guid": "g", "svnVersion": 12, "videoCount": 4, "svnUrl": "u", "localPath": "/p"})";
    info->Read(std::vector<std::uint8_t>(text.begin(), text.end()));
    EXPECT_EQ(info->svnVersion, "");
    const auto infoCopy = info->Clone();
    EXPECT_EQ(infoCopy->name(), "I");
    // One comparison covers three fields: "g" + "u" + "/p".
    EXPECT_EQ(infoCopy->guid + infoCopy->svnUrl + infoCopy->localPath, "gu/p");
    EXPECT_EQ(infoCopy->videoCount, 4);
}

// Catches the records' failure rule lost in the shared reader: a refused value is
// a warning naming the record and the field, an unknown one passes silently, and
// a document that is not an object is refused.
TEST_F(QorBuildInfoTest, FailureRuleThroughTheReader) {
    // Each accepted text also holds a videoCount of 2, which must survive the refused neighbour.
    // 2147483648 is one past the int32 maximum.
    const struct {
        std::string text;
        std::string warning;  // "" for none
        bool refused;
    } cases[] = {
        {R"({"channel": 3, "videoCount": 2})", "Record 'V': field 'channel' is not a string; its default is kept.",
         false},
        {R"({"nope": 3, "videoCount": 2})", "", false},
        {R"({"videoCount": 2, "versions": [2147483648]})",
         "Record 'V': field 'versions[0]' is not a 32-bit integer; its default is kept.", false},
        {"[2]", "", true},
    };
    for (const auto& c : cases) {
        engine::LogCapture capture;
        auto v = engine::Handle<QorBuildVersion>::Make("V");
        try {
            v->Read(std::vector<std::uint8_t>(c.text.begin(), c.text.end()));
            EXPECT_FALSE(c.refused) << c.text;
            EXPECT_EQ(v->videoCount, 2) << c.text;
        } catch (const FormatError& e) {
            EXPECT_TRUE(c.refused) << c.text;
            EXPECT_STREQ(e.what(), "Record 'V' is not valid data.");
        }
        EXPECT_EQ(capture.Count(engine::LogSeverity::Warning), c.warning.empty() ? 0u : 1u) << c.text;
        if (!c.warning.empty()) {
            EXPECT_EQ(capture.Count(engine::LogSeverity::Warning, c.warning), 1u) << c.text;
        }
    }
}

// Catches a LoadInfo that completes at the call: the identity getters stay empty
// until the asset library's scheduler has run the queued loads.
TEST_F(QorBuildInfoTest, LoadInfoCompletesLater) {
    QorBuildInfoUtility::LoadInfo();
    // The build version is readable before the scheduler runs, because it comes from the resources
    // and not from the queue.
    EXPECT_EQ(QorBuildInfoUtility::GetBuildVersion(), "_2_0_15");
    EXPECT_EQ(QorBuildInfoUtility::GetChannel(), "cn");
    EXPECT_EQ(QorBuildInfoUtility::GetSvnVersion(), "");
    EXPECT_EQ(QorBuildInfoUtility::GetAssetVersion(), "");
    EXPECT_EQ(QorBuildInfoUtility::info(), nullptr);
    EXPECT_EQ(library_.queuedCount(), 2u);
    library_.RunScheduler();
    EXPECT_EQ(QorBuildInfoUtility::GetAssetVersion(), "_1_4_12");
    // The stored "1234\r\n" comes back with its carriage return replaced by a NUL and the line
    // feed kept. The explicit length 6 is needed, since a plain C string would end after "1234".
    EXPECT_EQ(QorBuildInfoUtility::GetSvnVersion(), std::string("1234\0\n", 6));
    EXPECT_EQ(QorBuildInfoUtility::GetBuildGUID(), "g-1");
    EXPECT_EQ(QorBuildInfoUtility::GetSvnUrl(), "svn://x");
    EXPECT_EQ(QorBuildInfoUtility::GetLocalPath(), "/p");
    // Kept copies; the loaded records are released once copied.
    EXPECT_EQ(library_.heldCount("g-assets"), 0);
    EXPECT_EQ(library_.heldCount("g-info"), 0);
    EXPECT_EQ(library_.loadCount("g-info"), 1);
    EXPECT_NE(QorBuildInfoUtility::info(), nullptr);
}

// The build version loads once; a reload restores a rewritten address.
TEST_F(QorBuildInfoTest, LoadOnceAndReload) {
    QorBuildInfoUtility::LoadBuildInfo();
    const QorBuildVersion* first = &QorBuildInfoUtility::version();
    // Replaces the stored record under the same name, so a second read would show as "_9".
    resources_.Add("QorBuildVersion", Version("QorBuildVersion", {{"versions", {9}}, {"configUrl", "http://cfg"}}));
    QorBuildInfoUtility::LoadBuildInfo();
    EXPECT_EQ(&QorBuildInfoUtility::version(), first) << "a held build version is not loaded again";
    EXPECT_EQ(QorBuildInfoUtility::GetBuildVersion(), "_2_0_15");
    // Changes only the held version; the stored record keeps its address, which is why the reload
    // can bring it back.
    QorBuildInfoUtility::mutableVersion()->configUrl = "http://elsewhere";
    QorBuildInfoUtility::ReloadBuildInfo();
    EXPECT_EQ(QorBuildInfoUtility::version().configUrl, "http://cfg");
    EXPECT_EQ(QorBuildInfoUtility::GetBuildVersion(), "_9");
}

// A missing record is the caller's failure; Dispose keeps the texts.
TEST_F(QorBuildInfoTest, MissingRecordsAndDispose) {
    // Unlike LoadInfo, this load is complete on return, without a scheduler run.
    QorBuildInfoUtility::LoadAssetsInfo();
    EXPECT_EQ(QorBuildInfoUtility::GetAssetVersion(), "_1_4_12");
    EXPECT_EQ(library_.heldCount("g-assets"), 0);
    QorBuildInfoUtility::Dispose();
    EXPECT_EQ(QorBuildInfoUtility::GetAssetVersion(), "_1_4_12");
    QorMemoryAssetLibrary empty;
    // Covers the fixture's library for the rest of the test; declared after the empty library, so
    // it ends first.
    QorService<IQorAssetLibrary>::Scope emptyInstalled(&empty);
    EXPECT_THROW(QorBuildInfoUtility::LoadAssetsInfo(), Error);
    resources_.Remove("QorBuildVersion");
    // No build version is held here, so the call has to look the record up; with one held it would
    // return without looking.
    EXPECT_THROW(QorBuildInfoUtility::LoadBuildInfo(), KeyNotFoundError);
}

// Catches build information that aborts the driver's start: in LoadInfo a missing
// record, or one of another kind, is a logged error naming it and the rest loads.
TEST_F(QorBuildInfoTest, LoadInfoLogsWhatItCannotLoadAndGoesOn) {
    const std::string svn("1234\0\n", 6);
    const struct {
        const char* what;
        // A plain function pointer, so the lambdas capture nothing and receive both stores as
        // arguments.
        void (*change)(engine::MemoryResources&, QorMemoryAssetLibrary&);
        const char* named;
        bool svnLoaded;
    } cases[] = {
        {"no build info", [](engine::MemoryResources&, QorMemoryAssetLibrary& l) { l = QorMemoryAssetLibrary(); },
         "QorBuildInfo", false},
        {"a mesh as build info",
         [](engine::MemoryResources&, QorMemoryAssetLibrary& l) {
             // Takes the place of the build info under the same key, so the load finds an object
             // but of another type.
             l.Add("g-info", "QorBuildInfo", engine::Handle<engine::Mesh>::Make("m"));
         },
         "QorBuildInfo", false},
        {"no build version", [](engine::MemoryResources& r, QorMemoryAssetLibrary&) { r.Remove("QorBuildVersion"); },
         "QorBuildVersion", true},
    };
    for (const auto& c : cases) {
        // Restores all three records and drops held state, so each case breaks only its own part.
        Fill();
        c.change(resources_, library_);
        // Opened after the change and kept across both calls below, since a failure may be logged
        // by LoadInfo or only once the scheduler runs.
        engine::LogCapture log;
        EXPECT_NO_THROW(QorBuildInfoUtility::LoadInfo()) << c.what;
        EXPECT_NO_THROW(library_.RunScheduler()) << c.what;
        EXPECT_EQ(QorBuildInfoUtility::GetSvnVersion(), c.svnLoaded ? svn : "") << c.what;
        bool named = false;
        // Looks for at least one error with the quoted record name instead of counting: the
        // emptied library of the first case lacks the assets version as well.
        for (const auto& entry : log.Entries()) {
            named = named || (entry.severity == engine::LogSeverity::Error &&
                              entry.message.find(std::string("'") + c.named + "'") != std::string::npos);
        }
        EXPECT_TRUE(named) << c.what;
    }
}

}  // namespace
}  // namespace qor
