#include "data/load/qor_load_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "data/load/qor_local_value_load_handle.h"
#include "data/load/qor_web_load_handle.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/web/content_file_url.h"
#include "platform/engine/web/web_request.h"
#include "runtime/loop/qor_frame_info.h"
#include "script/qor_lua_file_loader.h"
#include "testsupport/loopback_server.h"
#include "testsupport/temp_dir.h"

namespace qor {
namespace {

using namespace std::chrono_literals;

// The framework's step interval in fixed point.
constexpr std::int64_t kInterval = 71582792;

std::size_t CountContaining(const engine::LogCapture& log, const std::string& text) {
    const auto entries = log.Entries();
    return static_cast<std::size_t>(std::count_if(entries.begin(), entries.end(), [&](const engine::LogEntry& e) {
        return e.severity == engine::LogSeverity::Error && e.message.find(text) != std::string::npos;
    }));
}

class LoadManagerTest : public ::testing::Test {
protected:
    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    engine::WebTransfers transfers{loop, engine::WebTransfers::Options{2000ms}};
    test::LoopbackServer server;
    engine::LogCapture log;
    QorLoadManager manager;
    QorFrameSources sources;
    QorFrameSources* previousSources = nullptr;
    int step = 0;

    void SetUp() override {
        sources.loadManager = &manager;
        previousSources = QorFrameSources::current;
        QorFrameSources::current = &sources;
    }
    void TearDown() override { QorFrameSources::current = previousSources; }

    // One step: the engine frame (web transfers move on), then the manager's
    // update into a fresh record, which comes back as the frame record would.
    std::unique_ptr<QorFrameInfo> Step(const QorFrameInfo* played = nullptr) {
        transfers.Wait(2ms);
        clock.Advance(1.0 / 60.0);
        loop.Tick();
        auto frame = std::make_unique<QorFrameInfo>();
        if (played != nullptr) {
            const auto bytes = played->ToBytes();
            BinaryReader reader(bytes);
            frame->Read(reader);
        }
        frame->index = ++step;
        frame->deltaTime = fix::FromRaw(kInterval);
        manager.Update(nullptr, *frame);
        if (played == nullptr) QorFrameInfoCollector().Collect(nullptr, *frame, frame->deltaTime);
        return frame;
    }
    std::vector<std::int32_t> LoadedIds() const {
        std::vector<std::int32_t> ids;
        manager.VisitLoadedHandles([&](const QorLoadedHandleView& h) { ids.push_back(h.id); });
        return ids;
    }
    // Steps until a handle finishes; the record of that step.
    std::unique_ptr<QorFrameInfo> StepUntilLoaded(int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            auto frame = Step();
            if (!LoadedIds().empty()) return frame;
        }
        ADD_FAILURE() << "nothing finished";
        return nullptr;
    }
};

TEST_F(LoadManagerTest, IdsCountAcrossKindsAndFailedStartsAreContained) {
    manager.LoadConf("Vexa/a", false, 1, 0, ConfLoadType::Default, "");
    manager.LoadConf("Vexa/b", false, 2, 0, ConfLoadType::Default, "");
    server.Serve("/r", std::string("gone"));
    manager.LoadWebRequest(server.url("/r"), "", "DELETE", "", 3);
    manager.LoadWebRequest(server.url("/r"), "", "PATCH", "", 4);
    manager.LoadLocalValue(LocalValueItemType::Load, "k", "d", 5);
    Step();
    // The failed starts are logged with their messages and dropped; the rest started.
    EXPECT_EQ(CountContaining(log, "Unrecognized verb: 'PATCH'"), 1u);
    EXPECT_EQ(CountContaining(log, "Error loading conf 'Vexa/a': no definition collection is loaded"), 1u);
    EXPECT_EQ(manager.loadingCount(), 2u);
    auto frame = StepUntilLoaded();
    ASSERT_TRUE(frame);
    while (manager.loadingCount() > 0) frame = Step();
    ASSERT_TRUE(frame->loadedWebRequests.Find(3) != nullptr);
    EXPECT_EQ(frame->loadedWebRequests.Find(3)->content, "");
    EXPECT_EQ(frame->loadedWebRequests.Find(3)->code, 200);
    EXPECT_EQ(server.received().at(0).method, "DELETE");
    // Neither failed start is tried again.
    Step();
    EXPECT_EQ(CountContaining(log, "Unrecognized verb: 'PATCH'"), 1u);
}

// Catches a handle that finishes in the step that starts it, a write that enters
// the record, a read that ignores its default, and same-step finishes that do
// not come out newest-first.
TEST_F(LoadManagerTest, StoredValuesFinishTheStepAfterTheirStart) {
    loop.preferences().SetString("have", "1");
    for (step = 1; step < 10; ++step) manager.Update(nullptr, *std::make_unique<QorFrameInfo>());
    manager.LoadLocalValue(LocalValueItemType::Save, "saved", "v", 0);     // id 1
    manager.LoadLocalValue(LocalValueItemType::Load, "missing", "x", 7);   // id 2
    manager.LoadLocalValue(LocalValueItemType::DeleteKey, "have", "", 0);  // id 3
    auto frame = Step();
    EXPECT_EQ(step, 11);
    EXPECT_TRUE(LoadedIds().empty());
    EXPECT_EQ(manager.loadingCount(), 3u);
    frame = Step();
    EXPECT_EQ(LoadedIds(), (std::vector<std::int32_t>{3, 2, 1}));
    EXPECT_EQ(frame->loadedLocalValues.size(), 1u);
    ASSERT_TRUE(frame->loadedLocalValues.Find(2) != nullptr);
    EXPECT_EQ(*frame->loadedLocalValues.Find(2), "x");
    EXPECT_TRUE(frame->loadedIds.empty());
    EXPECT_EQ(loop.preferences().GetString("saved"), "v");
    EXPECT_FALSE(loop.preferences().HasKey("have"));
    // Not completed yet: they stay for the script phase but leave the next record.
    frame = Step();
    EXPECT_TRUE(LoadedIds().empty());
    EXPECT_EQ(manager.loadedHandles().size(), 3u);
    manager.ProcessLoadedItems(nullptr);
    EXPECT_TRUE(manager.loadedHandles().empty());
}

TEST_F(LoadManagerTest, TimeoutFromThe7200thTestOnEveryStep) {
    manager.SetPlaybackMode(true);
    manager.LoadWebRequest("http://127.0.0.1:1/never", "", "GET", "", 1);
    Step();  // starts it
    for (int test = 1; test < 7200; ++test) Step();
    EXPECT_EQ(CountContaining(log, "Load timeout: [Web] GET http://127.0.0.1:1/never"), 0u);
    Step();
    EXPECT_EQ(CountContaining(log, "Load timeout: [Web] GET http://127.0.0.1:1/never"), 1u);
    Step();
    EXPECT_EQ(CountContaining(log, "Load timeout: "), 2u);
    EXPECT_EQ(manager.loadingCount(), 1u);
}

// Catches a playback that asks the device: a request sent, a store touched, or an
// answer taken from anywhere but the record.
TEST_F(LoadManagerTest, PlaybackAnswersFromTheRecordOnly) {
    manager.SetPlaybackMode(true);
    loop.preferences().SetString("k", "device");
    manager.LoadWebRequest(server.url("/w"), "", "POST", "{}", 1);  // id 1
    manager.LoadLocalValue(LocalValueItemType::Load, "k", "", 2);   // id 2
    manager.LoadLocalValue(LocalValueItemType::DeleteKey, "k", "", 3);
    manager.LoadLocalValue(LocalValueItemType::Save, "s", "v", 4);
    QorFrameInfo empty;
    Step(&empty);
    Step(&empty);
    EXPECT_EQ(LoadedIds(), (std::vector<std::int32_t>{4, 3}));
    QorFrameInfo answers;
    answers.loadedWebRequests.Add(1, QorWebResponse{"recorded", 1, 201, ""});
    answers.loadedLocalValues.Add(2, "from the record");
    Step(&answers);
    EXPECT_EQ(LoadedIds(), (std::vector<std::int32_t>{2, 1}));
    const auto& handles = manager.loadedHandles();
    const auto* web = dynamic_cast<const QorWebLoadHandle*>(handles.back().get());
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->response(), (QorWebResponse{"recorded", 1, 201, ""}));
    const auto* value = dynamic_cast<const QorLocalValueLoadHandle*>(handles[handles.size() - 2].get());
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->loadedValue(), "from the record");
    EXPECT_TRUE(server.received().empty());
    EXPECT_EQ(loop.preferences().GetString("k"), "device");
    EXPECT_FALSE(loop.preferences().HasKey("s"));
}

// Catches a start that fails live but not in playback, where the handle then
// waits for a record that never comes and times out in every step: the same
// request fails alike in both, logged with the same words, and its handle goes.
TEST_F(LoadManagerTest, StartFailuresOfTheRunFailAlikeInPlayback) {
    // Longer than the transfer library takes a URL.
    const std::string refused = "http://127.0.0.1/" + std::string(std::size_t{9} << 20, 'u');
    for (const bool playback : {false, true}) {
        manager.SetPlaybackMode(playback);
        manager.LoadWebRequest(server.url("/x"), "", "PATCH", "", 1);
        manager.LoadWebRequest(refused, "", "GET", "", 2);
        QorFrameInfo empty;
        Step(playback ? &empty : nullptr);
        EXPECT_EQ(manager.loadingCount(), 0u) << playback;
        EXPECT_EQ(CountContaining(log, "Unrecognized verb: 'PATCH'"), playback ? 2u : 1u);
        EXPECT_EQ(CountContaining(log, "Cannot request 'http://127.0.0.1/uuu"), playback ? 2u : 1u);
    }
    EXPECT_TRUE(server.received().empty());
}

// Catches a token that crosses the network in the clear, and one lost on the
// way to a host that may have it.
TEST_F(LoadManagerTest, BearerTokenOnlyOverHttpsOrToThisMachine) {
    server.Serve("/t", std::string("ok"));
    manager.LoadWebRequest(server.url("/t"), "s3cret", "PUT", R"({"v":1})", 1);
    manager.LoadWebRequest("http://example.invalid/t", "s3cret", "GET", "", 2);
    Step();
    while (manager.loadingCount() > 0) Step();
    const auto received = server.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].authorization, "Bearer s3cret");
    EXPECT_EQ(received[0].contentType, "application/json");
    EXPECT_EQ(received[0].body, R"({"v":1})");
    const auto* refused = dynamic_cast<const QorWebLoadHandle*>(manager.loadedHandles().front().get());
    ASSERT_NE(refused, nullptr);
    ASSERT_EQ(refused->id(), 2);
    EXPECT_FALSE(refused->response().error.empty());
    EXPECT_EQ(refused->response().error.find("s3cret"), std::string::npos);

    struct Case {
        const char* uri;
        bool allowed;
    };
    for (const Case& c :
         {Case{"https://example.com/x", true}, Case{"HTTPS://example.com", true}, Case{"http://localhost:80/x", true},
          Case{"http://127.0.0.1/x", true}, Case{"http://[::1]:8080/x", true}, Case{"http://example.com/x", false},
          Case{"http://127.0.0.1.evil.com/x", false}, Case{"http://127.0.0.1@evil.com/", false},
          Case{"ftp://127.0.0.1/x", false}}) {
        EXPECT_EQ(QorWebLoadHandle::MaySendToken(c.uri), c.allowed) << c.uri;
    }
}

// Catches a file URL read with another verb or a token, a refusal that still
// reads the file, and a playback that reads the disk instead of its record.
TEST_F(LoadManagerTest, FileUrlsReadOnlyTheContentFolder) {
    test::TempDir dir;
    std::filesystem::create_directory(dir.path() / "content");
    std::ofstream(dir.path() / "content" / "hello.txt") << "hello";
    std::ofstream(dir.path() / "secret.txt") << "secret";
    QorLuaCollectionFolder content(dir.path() / "content");
    struct Restore {
        IQorLuaCollectionSource* previous;
        ~Restore() { QorService<IQorLuaCollectionSource>::set(previous); }
    } restore{QorService<IQorLuaCollectionSource>::set(&content)};
    const std::string url = engine::FileUrlOf(dir.path() / "content");
    struct Case {
        std::string uri;
        const char* verb;
        const char* token;
        const char* content;
        const char* error;
    };
    const Case cases[] = {
        {url + "hello.txt", "GET", "", "hello", ""},
        {url + "hello.txt", "POST", "", "", "A file URL is read with GET only"},
        {url + "hello.txt", "GET", "s3cret", "", "A bearer token is sent over https only"},
        {url + "../secret.txt", "GET", "", "", "A file URL must name a file inside the content folder"},
        {url + "missing.txt", "GET", "", "", "A file URL must name a file inside the content folder"},
    };
    std::int32_t ref = 0;
    for (const Case& c : cases) manager.LoadWebRequest(c.uri, c.token, c.verb, "", ++ref);
    Step();
    const auto frame = Step();
    ASSERT_EQ(frame->loadedWebRequests.size(), std::size(cases)) << "answered in the step after the start";
    for (std::int32_t id = 1; id <= ref; ++id) {
        const Case& c = cases[id - 1];
        SCOPED_TRACE(c.uri + " " + c.verb);
        const QorWebResponse* answer = frame->loadedWebRequests.Find(id);
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(answer->content, c.content);
        EXPECT_EQ(answer->error, c.error);
        EXPECT_EQ(answer->result,
                  static_cast<std::uint8_t>(*c.error == '\0' ? engine::WebRequest::Result::Success
                                                             : engine::WebRequest::Result::ConnectionError));
    }

    // A playback takes the answer from its record, whatever the file holds now.
    std::ofstream(dir.path() / "content" / "hello.txt") << "changed";
    manager.SetPlaybackMode(true);
    manager.LoadWebRequest(url + "hello.txt", "", "GET", "", ++ref);
    QorFrameInfo empty;
    Step(&empty);
    Step(&empty);
    EXPECT_TRUE(LoadedIds().empty()) << "no record, no answer";
    QorFrameInfo answers;
    answers.loadedWebRequests.Add(ref, QorWebResponse{"hello", 1, 0, ""});
    Step(&answers);
    ASSERT_EQ(LoadedIds(), (std::vector<std::int32_t>{ref}));
    const auto* web = dynamic_cast<const QorWebLoadHandle*>(manager.loadedHandles().back().get());
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->response().content, "hello");
}

TEST_F(LoadManagerTest, UnloadAllDropsEveryHandleAndLaterRequests) {
    manager.LoadLocalValue(LocalValueItemType::Load, "a", "", 1);
    Step();
    manager.LoadLocalValue(LocalValueItemType::Load, "b", "", 2);
    manager.UnloadUnityObject(99);  // not registered: nothing to unload
    manager.UnloadAll();
    EXPECT_EQ(manager.context(), nullptr);
    EXPECT_EQ(manager.unityObjectManager(), nullptr);
    manager.LoadLocalValue(LocalValueItemType::Load, "c", "", 3);
    Step();
    EXPECT_EQ(manager.pendingCount() + manager.loadingCount() + manager.loadedHandles().size(), 0u);
}

}  // namespace
}  // namespace qor
