#include "services/gui/qor_fake_pay.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "gui/core/qor_gui_button.h"
#include "gui/toolkit/events/event_system.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/base/guid.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/web/web_request.h"
#include "runtime/script/qor_event_bus.h"
#include "runtime/script/qor_script_event_bus.h"
#include "runtime/script/qor_service_results.h"
#include "script/lua_fixture.h"
#include "testsupport/host_ticks.h"
#include "testsupport/loopback_server.h"

namespace qor {
namespace {

using ordered = nlohmann::ordered_json;

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// A scene with the game's own event system, web transfers and a loopback server;
// the simulator behind the payment facade, as a run holds it.
class FakePayTest : public testing::LuaTest {
protected:
    void SetUp() override {
        LuaTest::SetUp();
        previous = engine::Resources::SetCurrent(&resources);
        QorEventHelper::Initialize();
        QorScriptEventBusLibrary::Initialize();
        gameInput = scene.CreateObject("InputModule");
        gameInput->AddComponent<EventSystem>();
    }
    void TearDown() override {
        pay.reset();
        QorScriptEventBusLibrary::Shutdown();
        QorEventHelper::Shutdown();
        engine::Resources::SetCurrent(previous);
        LuaTest::TearDown();
    }
    std::vector<QorServiceResult> Results() {
        QorServiceResultList record;
        QorServiceResults::Collect(record);
        QorServiceResults::RaiseForStep(nullptr);
        return record.entries;
    }
    void Click(const std::string& name) {
        for (auto& go : scene.objects()) {
            if (go->name() != name) continue;
            if (auto button = go->GetComponent<QorGuiButton>()) {
                for (const auto& handler : button->onClick()) handler();
                return;
            }
        }
        ADD_FAILURE() << "no button " << name;
    }
    int Count(const std::string& name) {
        int n = 0;
        for (auto& go : scene.objects()) n += go->name() == name ? 1 : 0;
        return n;
    }
    bool TickUntil(const std::function<bool()>& done) {
        return test::TickUntil(
            [&] {
                transfers.Wait(std::chrono::milliseconds(20));
                loop.Tick();
            },
            done);
    }
    void Settings(const std::string& json) {
        auto settings = engine::Handle<QorFakeRedeemCodeSettings>::Make();
        const auto bytes = Bytes(json);
        settings->Read(bytes);
        // The cached settings go first, so the next use loads these.
        engine::DestroyImmediate(QorFakeRedeemCodeSettings::instance());
        resources.Add(QorFakeRedeemCodeSettings::assetName, settings);
    }

    engine::MemoryResources resources;
    engine::Resources* previous = nullptr;
    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    engine::Scene scene{"Game", &loop};
    engine::WebTransfers transfers{loop};
    test::LoopbackServer server;
    engine::Handle<engine::GameObject> gameInput;
    std::unique_ptr<QorPay<QorFakePay>> pay = std::make_unique<QorPay<QorFakePay>>();
};

// Catches Cancel reported as another status, the screen left up after its
// action, the game's input left off, and a second purchase replacing the first
// screen.
TEST_F(FakePayTest, CancelAndFailedReportAtOnceAndClearTheirScreen) {
    pay->Pay(QorPayParam{});
    EXPECT_FALSE(gameInput->activeSelf());
    EXPECT_EQ(Count("Canvas"), 1);
    EXPECT_EQ(Count("Success") + Count("Failed") + Count("Cancel") + Count("Panel"), 4);
    pay->Pay(QorPayParam{});
    EXPECT_EQ(pay->impl().screenCount(), 2u);
    Click("Cancel");
    loop.Tick();
    EXPECT_EQ(pay->impl().screenCount(), 1u);
    EXPECT_EQ(Count("Canvas"), 1);
    EXPECT_TRUE(gameInput->activeSelf());
    Click("Failed");
    loop.Tick();
    EXPECT_EQ(Count("Canvas"), 0);
    EXPECT_EQ(Count("EventSystem"), 0);
    const auto results = Results();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(std::get<QorPayEvent>(results[0]).status, QorPayResult::Status::Cancel);
    EXPECT_EQ(std::get<QorPayEvent>(results[1]).status, QorPayResult::Status::Fail);
}

// Catches the purchase body's members out of order or retyped, Success reported
// before the notification answered (or for a failed one), and the screen cleared
// before the answer.
TEST_F(FakePayTest, SuccessReportsOnceTheNotificationAnswered) {
    server.Serve("/notify", std::string("ok"), std::chrono::milliseconds(50));
    QorPayParam param{"p1", "gem.pack", "d", "600", "r1", "Rin", "12", server.url("/notify"), "o-9", "e"};
    pay->Pay(param);
    Click("Success");
    EXPECT_TRUE(Results().empty());
    EXPECT_EQ(pay->impl().screenCount(), 1u);
    ASSERT_TRUE(TickUntil([&] { return pay->impl().screenCount() == 0; }));
    const auto results = Results();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(std::get<QorPayEvent>(results[0]).status, QorPayResult::Status::Success);
    const auto received = server.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].contentType, "application/json");
    EXPECT_EQ(received[0].body,
              R"({"productId":"p1","productName":"gem.pack","productDesc":"d","price":"600","roleId":"r1",)"
              R"("roleName":"Rin","roleLevel":"12","payNotifyUrl":")" +
                  server.url("/notify") + R"(","orderId":"o-9","extension":"e"})");

    pay->Pay(QorPayParam{});
    Click("Success");
    ASSERT_TRUE(TickUntil([&] { return pay->impl().screenCount() == 0; }));
    const auto failed = Results();
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(std::get<QorPayEvent>(failed[0]).status, QorPayResult::Status::Fail);
}

// Catches the mail body's members out of order or retyped, items out of the
// settings' order, a uid that is no GUID, a request sent for an unknown code or
// bad ids, and a server error reported as success.
TEST_F(FakePayTest, GiftCodesAskTheMailServer) {
    server.Serve("/mail", std::string(R"({"code":1,"message":"sent"})"));
    server.ServeStatus("/broken", 500, "down");
    Settings(R"({"notifyUrl":")" + server.url("/mail") +
             R"(","mailTitle":"Gift","mailContent":"Enjoy","mailDuration":60,
                 "codes":[{"code":"TWO","items":[{"itemId":"gem","itemCount":5},{"itemId":"key","itemCount":1}]}]})");
    engine::Guid::Seed(7);
    pay->RedeemCode({"TWO", "9000000000", "3", "x"});
    ASSERT_TRUE(TickUntil([&] { return QorServiceResults::pendingCount() == 1; }));
    auto results = Results();
    EXPECT_EQ(std::get<QorRedeemCodeEvent>(results[0]).code, 1);
    EXPECT_EQ(std::get<QorRedeemCodeEvent>(results[0]).message, "sent");
    const auto received = server.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].contentType, "application/json");
    const ordered body = ordered::parse(received[0].body);
    std::vector<std::string> members;
    for (const auto& [key, value] : body.items()) members.push_back(key);
    EXPECT_EQ(members,
              (std::vector<std::string>{"uid", "title", "content", "serverId", "roleId", "duration", "attachments"}));
    EXPECT_TRUE(std::regex_match(body["uid"].get<std::string>(),
                                 std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
    EXPECT_EQ(body["serverId"], 3);
    EXPECT_EQ(body["roleId"].get<std::int64_t>(), 9000000000);
    EXPECT_EQ(body["duration"], 60);
    EXPECT_EQ(body["attachments"].dump(), R"([{"id":"gem","count":5},{"id":"key","count":1}])");

    server.ClearLog();
    const struct {
        QorRedeemCodeParam param;
        QorEventString message;
    } unsent[] = {
        {{"NONE", "1", "1", ""}, std::nullopt},
        {{"TWO", "r1", "1", ""}, std::string("roleId is not an integer")},
        {{"NONE", "1", "1.5", ""}, std::string("serverId is not an integer")},
    };
    for (const auto& c : unsent) {
        pay->RedeemCode(c.param);
        results = Results();
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(std::get<QorRedeemCodeEvent>(results[0]).code, 0);
        EXPECT_EQ(std::get<QorRedeemCodeEvent>(results[0]).message, c.message);
    }
    EXPECT_TRUE(server.received().empty());

    Settings(R"({"notifyUrl":")" + server.url("/broken") + R"(","codes":[{"code":"TWO","items":[]}]})");
    pay->RedeemCode({"TWO", "1", "1", ""});
    ASSERT_TRUE(TickUntil([&] { return QorServiceResults::pendingCount() == 1; }));
    results = Results();
    EXPECT_EQ(std::get<QorRedeemCodeEvent>(results[0]).code, 500)
        << std::get<QorRedeemCodeEvent>(results[0]).message.value_or("-");
    EXPECT_NE(std::get<QorRedeemCodeEvent>(results[0]).message.value_or("").find("500"), std::string::npos);
}

}  // namespace
}  // namespace qor
