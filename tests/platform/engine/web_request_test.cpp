#include "platform/engine/web/web_request.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "platform/engine/base/clock.h"
#include "platform/engine/base/engine_error.h"
#include "testsupport/host_ticks.h"
#include "testsupport/loopback_server.h"
#include "testsupport/temp_dir.h"

namespace qor::engine {
namespace {

using namespace std::chrono_literals;

class WebRequestTest : public ::testing::Test {
protected:
    ManualClock clock;
    HostLoop loop{clock};
    WebTransfers transfers{loop, WebTransfers::Options{2000ms}};
    test::LoopbackServer server;
    test::TempDir dir;

    void Frame() {
        transfers.Wait(5ms);
        clock.Advance(1.0 / 60.0);
        loop.Tick();
    }
    template <class Done>
    bool RunUntil(Done&& done) {
        return test::TickUntil([&] { Frame(); }, done);
    }

    std::shared_ptr<WebRequest> Fetch(const std::string& url, const std::function<void(WebRequest&)>& setup = {}) {
        auto request = WebRequest::Get(url);
        if (setup) setup(*request);
        request->Send();
        EXPECT_TRUE(RunUntil([&] { return request->isDone(); })) << url;
        return request;
    }
};

// Catches a transfer whose outcome is reported wrongly: a failed one as success,
// a body kept after a failure, a limit that does not stop an endless body or a
// stall, an HTTP error read as a success, an over-limit failure of another kind.
TEST_F(WebRequestTest, OutcomesOfTransfers) {
    server.Serve("/ok", std::string("hello"));
    server.Serve("/slow", std::string("late"), 1500ms);
    server.Endless("/endless");
    server.Stall("/stall");
    { std::ofstream(dir.path() / "f.bin", std::ios::binary) << "file bytes"; }
    struct Case {
        std::string url;
        std::function<void(WebRequest&)> setup;
        bool success;
        std::string body;
        long code;
        std::string errorStart;
        bool overLimit = false;
    };
    const std::string file = "file://" + (dir.path() / "f.bin").string();
    const Case cases[] = {
        {server.url("/ok"), {}, true, "hello", 200, ""},
        {server.url("/missing"), {}, false, "", 404, "HTTP 404"},
        {file, {}, true, "file bytes", 0, ""},
        {"file://" + (dir.path() / "none.bin").string(), {}, false, "", 0, ""},
        {"http://127.0.0.1:1/x", {}, false, "", 0, ""},
        {"ftp://127.0.0.1:1/x", {}, false, "", 0, ""},
        {server.url("/ok"), [](WebRequest& r) { r.SetMaxBytes(4); }, false, "", 200, "Response is larger than 4 bytes",
         true},
        {server.url("/endless"), [](WebRequest& r) { r.SetMaxBytes(1 << 20); }, false, "", 200,
         "Response is larger than 1048576 bytes", true},
        {server.url("/stall"), {}, false, "", 200, "No data received for 2000 ms"},
        {server.url("/slow"), [](WebRequest& r) { r.SetTimeout(300ms); }, false, "", 0, "Operation timed out"},
    };
    for (const Case& c : cases) {
        const auto request = Fetch(c.url, c.setup);
        SCOPED_TRACE(c.url);
        EXPECT_EQ(request->succeeded(), c.success) << request->error();
        EXPECT_EQ(request->overLimit(), c.overLimit);
        EXPECT_EQ(std::string(request->bytes().begin(), request->bytes().end()), c.body);
        if (c.code != 0) {
            EXPECT_EQ(request->responseCode(), c.code);
        }
        if (!c.success) {
            EXPECT_FALSE(request->error().empty());
            EXPECT_EQ(request->error().rfind(c.errorStart, 0), 0u) << request->error();
        }
    }
}

// Catches a server that can send the client to a local file.
TEST_F(WebRequestTest, RedirectToAFileIsRefused) {
    { std::ofstream(dir.path() / "secret.txt") << "secret"; }
    server.Serve("/target", std::string("moved"));
    server.Redirect("/web", server.url("/target"));
    server.Redirect("/file", "file://" + (dir.path() / "secret.txt").string());
    const auto followed = Fetch(server.url("/web"));
    EXPECT_EQ(std::string(followed->bytes().begin(), followed->bytes().end()), "moved");
    const auto refused = Fetch(server.url("/file"));
    EXPECT_FALSE(refused->succeeded());
    EXPECT_TRUE(refused->bytes().empty());
}

// Catches a completion raised inside Send or in the frame that sent it, and a
// request sent from a completion handler that completes at once.
TEST_F(WebRequestTest, CompletesInALaterFrameOnly) {
    server.Serve("/a", std::string("a"));
    std::vector<std::int64_t> completedIn;
    std::shared_ptr<WebRequest> second;
    auto first = WebRequest::Get(server.url("/a"));
    first->completed.Add([&](WebRequest&) {
        completedIn.push_back(loop.time().frameCount());
        second = WebRequest::Get(server.url("/a"));
        second->completed.Add([&](WebRequest&) { completedIn.push_back(loop.time().frameCount()); });
        second->Send();
        EXPECT_FALSE(second->isDone());
    });
    first->Send();
    transfers.Pump();
    EXPECT_FALSE(first->isDone());
    ASSERT_TRUE(RunUntil([&] { return second && second->isDone(); }));
    ASSERT_EQ(completedIn.size(), 2u);
    EXPECT_GE(completedIn[0], 1);
    EXPECT_GT(completedIn[1], completedIn[0]);
    EXPECT_EQ(transfers.pendingCount(), 0u);
}

// Catches an aborted request that still completes, keeps its transfer running or
// leaves it pending, both while the answer is on its way and once it has come.
TEST_F(WebRequestTest, AnAbortedRequestEndsWithoutItsCompletion) {
    server.Stall("/stalled");
    server.Serve("/quick", std::string("q"));
    int completions = 0;
    for (const char* path : {"/stalled", "/quick"}) {
        auto request = WebRequest::Get(server.url(path));
        request->completed.Add([&](WebRequest&) { ++completions; });
        request->Send();
        // The quick answer may have come in already: it waits for its completion.
        if (std::string(path) == "/quick") {
            transfers.Wait(200ms);
            transfers.Pump();
        }
        request->Abort();
        EXPECT_TRUE(request->isDone()) << path;
        EXPECT_FALSE(request->succeeded()) << path;
        EXPECT_EQ(request->error(), "Aborted") << path;
        EXPECT_TRUE(request->bytes().empty()) << path;
        EXPECT_EQ(transfers.pendingCount(), 0u) << path;
        request->Abort();
    }
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(completions, 0);
    // Never sent, or done: nothing changes.
    auto unsent = WebRequest::Get(server.url("/quick"));
    unsent->Abort();
    EXPECT_FALSE(unsent->isDone());
    auto done = Fetch(server.url("/quick"));
    done->Abort();
    EXPECT_TRUE(done->succeeded());
}

// Catches a method sent as another, a body or header lost on the way, a DELETE
// or HEAD that downloads a body, a file URL that the web methods accept, and a result
// code that does not tell the kinds of outcome apart.
TEST_F(WebRequestTest, MethodsHeadersAndBodies) {
    server.Serve("/r", std::string("answer"));
    struct Case {
        std::string method;
        std::string body;
        std::string expectedContent;
    };
    const Case cases[] = {
        {"GET", "", "answer"}, {"POST", R"({"a":1})", "answer"}, {"PUT", R"({"b":2})", "answer"}, {"DELETE", "", ""},
        {"HEAD", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        server.ClearLog();
        auto request = WebRequest::Create(server.url("/r"), c.method);
        request->SetRequestHeader("Content-Type", "text/plain");
        request->SetRequestHeader("Content-Type", "application/json");
        request->SetRequestHeader("Authorization", "Bearer t0k");
        if (!c.body.empty()) request->SetBody(c.body);
        request->Send();
        ASSERT_TRUE(RunUntil([&] { return request->isDone(); }));
        EXPECT_TRUE(request->succeeded()) << request->error();
        EXPECT_EQ(request->result(), WebRequest::Result::Success);
        EXPECT_EQ(request->responseCode(), 200);
        EXPECT_EQ(std::string(request->bytes().begin(), request->bytes().end()), c.expectedContent);
        const auto received = server.received();
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].method, c.method);
        EXPECT_EQ(received[0].body, c.body);
        EXPECT_EQ(received[0].contentType, "application/json");
        EXPECT_EQ(received[0].authorization, "Bearer t0k");
    }
    const auto missing = WebRequest::Create(server.url("/none"), "POST");
    missing->Send();
    ASSERT_TRUE(RunUntil([&] { return missing->isDone(); }));
    EXPECT_EQ(missing->result(), WebRequest::Result::ProtocolError);
    EXPECT_EQ(missing->responseCode(), 404);

    { std::ofstream(dir.path() / "f.bin") << "local"; }
    for (const char* method : {"GET", "HEAD"}) {
        const auto file = WebRequest::Create("file://" + (dir.path() / "f.bin").string(), method);
        file->Send();
        ASSERT_TRUE(RunUntil([&] { return file->isDone(); })) << method;
        EXPECT_EQ(file->result(), WebRequest::Result::ConnectionError) << method;
        EXPECT_TRUE(file->bytes().empty()) << method;
    }

    EXPECT_THROW(WebRequest::Create(server.url("/r"), "PATCH"), EngineArgumentError);
}

// Catches a request sent twice, or sent with no transfers running, that is
// silently accepted and never completes.
TEST(WebRequestSendTest, RefusesWhatCannotComplete) {
    EXPECT_THROW(WebRequest::Get("http://127.0.0.1:1/")->Send(), EngineStateError);
    ManualClock clock;
    HostLoop loop(clock);
    WebTransfers transfers(loop);
    auto request = WebRequest::Get("http://127.0.0.1:1/");
    request->Send();
    EXPECT_THROW(request->Send(), EngineStateError);
}

}  // namespace
}  // namespace qor::engine
