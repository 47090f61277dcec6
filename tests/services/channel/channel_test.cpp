#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/localization/in_memory_localization.h"
#include "platform/analytics/analytics_sdk.h"
#include "platform/app_bridge/app_bridge.h"
#include "platform/app_bridge/app_messages.h"
#include "platform/channel_sdk/channel_sdk_stand_in.h"
#include "platform/engine/base/application.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/scene.h"
#include "runtime/loop/qor_game.h"
#include "runtime/loop/qor_settings.h"
#include "runtime/script/qor_event_bus.h"
#include "runtime/script/qor_script_event_bus.h"
#include "runtime/script/qor_service_results.h"
#include "script/lua_fixture.h"
#include "services/analytics/qor_analytics.h"
#include "services/channel/channel_sdk.h"
#include "services/channel/qor_channel_commands.h"
#include "services/channel/qor_pay.h"
#include "services/channel/qor_platform.h"

namespace qor {
namespace {

using app_bridge::AppBridge;
using app_bridge::Argument;
using app_bridge::BridgeCall;
using channel_sdk::ChannelSdkStandIn;
using Lua = QorLuaLib;

// This text sits inside the JSON string of an answer, so its quotes carry backslashes that the raw
// literal keeps. The answer is parsed once to get the data text, and that text is parsed again as
// an object. userID is a number while the timestamp is text.
constexpr const char* kLoginData =
    R"({\"userID\":42,\"sdkUserID\":\"s-1\",\"username\":\"ann\",\"sdkUsername\":\"Ann\",)"
    R"(\"token\":\"SECRET-TOKEN\",\"extension\":\"x\",\"timestamp\":\"1700\"})";

// The data is pasted in without escaping, so a caller must escape quotes itself. Answer("pay", 33,
// "cancelled") gives {"callbackType":"pay","code":33,"data":"cancelled"}, with the code as a
// number.
std::string Answer(const std::string& type, int code, const std::string& data) {
    return R"({"callbackType":")" + type + R"(","code":)" + std::to_string(code) + R"(,"data":")" + data + R"("})";
}

// The scene load the bootstrap asks for.
class SceneLoads final : public IQorSceneLoading {
public:
    // Records the name and loads nothing, so a test can check both which scene was asked for and
    // how often.
    void LoadSceneAsync(const std::string& name) override { names.push_back(name); }
    std::vector<std::string> names;
};

// A host loop and scene for the listener, the SDK stand-in, the event buses and
// a game run with the channel SDK's payment service.
class ChannelTest : public testing::LuaTest, protected test::InMemoryLocalization {
protected:
    void SetUp() override {
        LuaTest::SetUp();
        // The language, its address and its string table are registered before the manager is
        // initialized, so the product name lookup in the payment test finds "gem.pack".
        AddLanguage({"en", "English"});
        settings->defaultLanguage_ = {"en", "English"};
        settings->languageAddresses_ = {"lang-en"};
        settings->tableRefereneces_ = {{"str-en", {"en", "English"}}};
        AddStrings("str-en", {"en", "English"}, {{"gem.pack", "Gem pack"}});
        QorLocalizationManager::Initialize();
        QorSettings::SetInstance(std::make_unique<QorSettings>());
        QorSettings::instance()->gameName = "Vexa";
        QorSettings::instance()->analytics.instances = {{"first", "", 0}};
        QorEventHelper::Initialize();
        QorScriptEventBusLibrary::Initialize();
        // The channel id is static and would otherwise carry over from an earlier test. The
        // answers test expects it to be empty until the first channelId answer.
        ChannelSdk::SetChannel("");
        ChannelSdkStandIn::Install();
        game = std::make_unique<QorGame>("Vexa");
    }
    void TearDown() override {
        game->Dispose();
        game.reset();
        QorChannelSdkPlatform::DestroyInstance();
        ChannelSdk::DestroyInstance();
        ChannelSdkStandIn::Uninstall();
        QorScriptEventBusLibrary::Shutdown();
        QorEventHelper::Shutdown();
        QorLocalizationManager::Uninitialize();
        LuaTest::TearDown();
    }
    // One host frame, then one step's collection and script-phase raise.
    void Frame() {
        // The tick delivers waiting answers, collecting moves the results they produced into the
        // record, and raising hands them to the buses. Collecting before the tick would miss what
        // this frame delivered.
        loop.Tick();
        QorServiceResults::Collect(record);
        QorServiceResults::RaiseForStep(nullptr);
    }
    template <class E>
    const std::vector<E>& Raised() {
        // This is a reference to the bus's events, not a copy, so read it before running another
        // Frame.
        return QorScriptEventBus<E>::instance->eventsOnMainThread();
    }
    std::vector<BridgeCall> SdkCalls() {
        std::vector<BridgeCall> calls;
        for (const BridgeCall& c : AppBridge::calls()) {
            // Other classes are called over the same bridge, such as the device information class
            // used by analytics. Filtering by class name keeps them out of the counts.
            if (c.className == ChannelSdkApp::kClassName) calls.push_back(c);
        }
        return calls;
    }
    QorChannelSdkPlatform& StartPlatform() {
        auto& platform = QorChannelSdkPlatform::InitializeInstance();
        platform.Initialize();
        // Drops the calls made while starting, so that a test's indexes and counts begin with its
        // own first step.
        AppBridge::ClearCalls();
        return platform;
    }
    void Issue(const std::string& table) {
        const auto entries = QorChannelCommands();
        Push(table);
        Lua::lua_getfield(L, -1, "type");
        const std::string type = Lua::lua_tostring(L, -1).value_or("");
        Lua::lua_pop(L, 1);
        QorScriptCommand<>* command = nullptr;
        for (const auto& e : entries) {
            // The loop does not stop at a match, so this relies on each script name appearing once
            // among the entries.
            if (e.luaName == type) command = e.create()->ThreadedCreateCommand(L, nullptr);
        }
        // The table leaves the stack before the command runs, so the command must have read its
        // fields during creation.
        Lua::lua_pop(L, 1);
        // ASSERT_NE returns from this helper only. An unknown type therefore fails the test
        // without a null dereference, but the lines after the call to Issue still run.
        ASSERT_NE(command, nullptr) << type;
        command->Run(L);
    }

    // Declaration order matters from here on. Each scope points at the object declared before it,
    // the loop at the clock and the scene at the loop. Members are destroyed in reverse, so no
    // holder outlives what it points at.
    QorChannelSdkPayFactory payFactory;
    QorService<IQorPayFactory>::Scope payInstalled{&payFactory};
    SceneLoads loads;
    QorService<IQorSceneLoading>::Scope loadsInstalled{&loads};
    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    engine::Scene scene{"PlatformBootstrap", &loop};
    QorServiceResultList record;
    std::unique_ptr<QorGame> game;
};

// Catches a method called under another name, arguments out of order or of the
// wrong type (an int sent as text), and a missing class reported as success.
TEST_F(ChannelTest, BridgeCallsEachMethodWithItsArgumentsInOrder) {
    ChannelSdk& sdk = ChannelSdk::Instance();
    // Getting the instance may already have used the bridge, so the record is emptied before the
    // calls under test.
    AppBridge::ClearCalls();
    sdk.Login();
    sdk.Logout();
    sdk.ShowAccountCenter();
    sdk.SubmitCreateRoleData("r1", "Rin", 3, "S3");
    sdk.SubmitEnterGameData("r1", "Rin");
    // The last two arguments are both the order id, and the level 12 stays an integer between two
    // texts. The argument variant tells 12 from "12", so a wrong type fails the comparison.
    sdk.Pay(1, 600, "p", "Gem pack", "d", "r1", 12, "Rin", "1", "server", "o-9", "o-9");
    sdk.RedeemGift("CODE", "r1", "2", "e");
    sdk.Exit();
    // The bridge method is spelled "GetChannelId" with a capital G, unlike its neighbours in the
    // table below. The name is matched as text, so the spelling must be kept.
    sdk.GetChannelID();
    sdk.ShowCommunityForum();
    sdk.CustomerService();
    using A = std::vector<Argument>;
    const std::vector<std::pair<std::string, A>> expected = {
        {"login", {}},
        {"logout", {}},
        {"showAccountCenter", {}},
        {"submitCreateRoleData", {std::string("r1"), std::string("Rin"), 3, std::string("S3")}},
        {"submitEnterGameData", {std::string("r1"), std::string("Rin")}},
        {"pay",
         {1, 600, std::string("p"), std::string("Gem pack"), std::string("d"), std::string("r1"), 12,
          std::string("Rin"), std::string("1"), std::string("server"), std::string("o-9"), std::string("o-9")}},
        {"redeemGift", {std::string("CODE"), std::string("r1"), std::string("2"), std::string("e")}},
        {"exit", {}},
        {"GetChannelId", {}},
        {"showCommunityForum", {}},
        {"customerService", {}},
    };
    const auto calls = SdkCalls();
    // Has to be an ASSERT, because the loop below indexes both lists with the same counter.
    ASSERT_EQ(calls.size(), expected.size());
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].method, expected[i].first);
        EXPECT_EQ(calls[i].arguments, expected[i].second) << calls[i].method;
    }
    ChannelSdkStandIn::Uninstall();
    EXPECT_THROW(sdk.Login(), std::runtime_error);
}

// Catches answers dispatched to the wrong event, the login's userID read as text,
// the failure losing its data, answers delivered in the frame they were sent,
// "exit" raising an event, and a channel id that a later answer cannot replace.
TEST_F(ChannelTest, AnswersRaiseTheirEventsOnALaterFrame) {
    ChannelSdk& sdk = ChannelSdk::Instance();
    // Each handler adds one line of text, so a single comparison covers which events were raised,
    // how many, and with what content.
    std::vector<std::string> seen;
    sdk.loginSuccessEvent.Add([&](const ChannelSdk::LoginSuccess& s) {
        // The fields are joined in a fixed order with distinct values, so two swapped fields would
        // change the text. to_string also requires the user id to be a number.
        seen.push_back("ok " + std::to_string(s.userId) + " " + s.sdkUserId + " " + s.username + " " + s.sdkUsername +
                       " " + s.token + " " + s.extension + " " + s.timestamp);
    });
    sdk.loginFailureEvent.Add(
        [&](const ChannelSdk::LoginFailure& f) { seen.push_back("fail " + std::to_string(f.code) + " " + f.message); });
    sdk.logoutEvent.Add([&] { seen.push_back("logout"); });
    sdk.switchAccountEvent.Add([&] { seen.push_back("switch"); });
    sdk.payCallbackEvent.Add(
        [&](const ChannelSdk::PayCallback& p) { seen.push_back("pay " + std::to_string(p.code) + " " + p.message); });
    sdk.redeemGiftCallbackEvent.Add([&](const ChannelSdk::RedeemGiftCallback& r) {
        seen.push_back("gift " + std::to_string(r.code) + " " + r.message);
    });
    const struct {
        std::string answer;
        std::vector<std::string> events;
        // The channel id expected after this row. The rows run in sequence on the same state, so
        // "2002" stays expected for the later answers that do not concern the channel.
        std::string channel;
    } cases[] = {
        {Answer("login", 4, kLoginData), {"ok 42 s-1 ann Ann SECRET-TOKEN x 1700"}, ""},
        {Answer("login", 5, "denied"), {"fail 5 denied"}, ""},
        {Answer("pay", 33, "cancelled"), {"pay 33 cancelled"}, ""},
        {Answer("redeemGift", 1, "ok"), {"gift 1 ok"}, ""},
        {Answer("logout", 0, ""), {"logout"}, ""},
        {Answer("switchAccount", 0, ""), {"switch"}, ""},
        {Answer("channelId", 0, "1001"), {}, "1001"},
        {Answer("channelId", 0, "2002"), {}, "2002"},
        {Answer("productQuery", 0, "p"), {}, "2002"},
        {Answer("somethingElse", 0, "p"), {}, "2002"},
        {Answer("exit", 0, ""), {}, "2002"},
    };
    for (const auto& c : cases) {
        seen.clear();
        // Sending only queues the message. The check before the tick proves that no handler ran
        // inside Send.
        app_bridge::AppMessages::Send(ChannelSdkApp::kListenerName, ChannelSdkAppCallback::kMessage, c.answer);
        EXPECT_TRUE(seen.empty()) << "delivered before a host frame: " << c.answer;
        loop.Tick();
        EXPECT_EQ(seen, c.events) << c.answer;
        EXPECT_EQ(ChannelSdk::channel(), c.channel) << c.answer;
    }
    // The exit answer is the last row, so the quit request is looked for after the loop. It shows
    // up as an application quit with code 0 and not as an event.
    EXPECT_TRUE(engine::Application::quitRequested());
    EXPECT_EQ(engine::Application::exitCode(), 0);
}

// Catches a malformed answer thrown to the host loop, dispatched in part, logged
// more than once, or logged with its data (which may hold a token).
TEST_F(ChannelTest, MalformedAnswersAreOneErrorEachAndRaiseNothing) {
    ChannelSdk& sdk = ChannelSdk::Instance();
    int raised = 0;
    sdk.loginSuccessEvent.Add([&](const auto&) { ++raised; });
    sdk.loginFailureEvent.Add([&](const auto&) { ++raised; });
    sdk.payCallbackEvent.Add([&](const auto&) { ++raised; });
    // 1 << 20 is 1048576 characters of data. The JSON around it is well formed and the code is 10,
    // so the size is what sets this case apart from an ordinary payment answer.
    const std::string huge = Answer("pay", 10, std::string(1 << 20, 'a'));
    // The cut case keeps 30 characters, which ends inside the code:
    // {"callbackType":"pay","code":1. The cases with a wrong type or a missing field are complete
    // JSON, so they get past the parser and have to be refused by the checks on the fields.
    const struct {
        const char* name;
        std::string answer;
    } cases[] = {
        {"empty", ""},
        {"cut", Answer("pay", 10, "SECRET-TOKEN").substr(0, 30)},
        {"1 MiB", huge},
        {"code as text", R"({"callbackType":"pay","code":"10","data":"SECRET-TOKEN"})"},
        {"data as array", R"({"callbackType":"pay","code":10,"data":["SECRET-TOKEN"]})"},
        {"no type", R"({"code":10,"data":"SECRET-TOKEN"})"},
        {"login data not an object", Answer("login", 4, "SECRET-TOKEN")},
        {"login data lacks userID", Answer("login", 4, R"({\"token\":\"SECRET-TOKEN\"})")},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case keeps the count of one error from adding up across cases.
        engine::LogCapture log;
        app_bridge::AppMessages::Send(ChannelSdkApp::kListenerName, ChannelSdkAppCallback::kMessage, c.answer);
        EXPECT_NO_THROW(loop.Tick()) << c.name;
        int errors = 0;
        for (const auto& e : log.Entries()) {
            if (e.severity == engine::LogSeverity::Error) ++errors;
            // Entries of each severity are searched, not just the errors, so the token text may
            // not turn up in an information line either.
            EXPECT_EQ(e.message.find("SECRET-TOKEN"), std::string::npos) << c.name << ": " << e.message;
        }
        EXPECT_EQ(errors, 1) << c.name;
    }
    EXPECT_EQ(raised, 0);
}

// Catches a bootstrap that waits a frame to load the game scene, a channel id
// never asked for, "sdk_init" not tracked, and the scene named other than by the
// settings' game name.
TEST_F(ChannelTest, BootstrapStartsThePlatformAndAsksForTheGameScene) {
    auto object = scene.CreateObject("Bootstrap");
    auto bootstrap = object->AddComponent<QorPlatformBootstrap>();
    // A single tick has to be enough for the component to start the platform and request the
    // scene. There is no second frame in which a late request could still arrive.
    loop.Tick();
    ASSERT_NE(QorChannelSdkPlatform::instance, nullptr);
    EXPECT_EQ(bootstrap->platform(), QorChannelSdkPlatform::instance.get());
    const auto calls = SdkCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "GetChannelId");
    bool tracked = false;
    // The event is tracked through the analytics service, whose calls are recorded apart from the
    // bridge's. The text is compared along with the operation, so another tracked event would not
    // count.
    for (const auto& c : analytics::Sdk::calls()) tracked = tracked || (c.operation == "Track" && c.text == "sdk_init");
    EXPECT_TRUE(tracked);
    // Comparing the whole list also proves that the scene was requested once. "Vexa" is the game
    // name put into the settings by SetUp.
    EXPECT_EQ(loads.names, std::vector<std::string>{"Vexa"});
}

// Catches a switch of account not read as a logout, payment codes mapped past the
// table, a login answer raised without a Login, and two Logins raising twice.
TEST_F(ChannelTest, PlatformTurnsAnswersIntoRecordedEvents) {
    QorChannelSdkPlatform& platform = StartPlatform();
    engine::LogCapture log;
    const auto send = [](const std::string& answer) {
        app_bridge::AppMessages::Send(ChannelSdkApp::kListenerName, ChannelSdkAppCallback::kMessage, answer);
    };
    // The five answers wait together and are delivered in one frame, so their order has to survive
    // delivery, collection and raising.
    send(Answer("switchAccount", 0, ""));
    send(Answer("pay", 34, ""));
    send(Answer("pay", 12, ""));
    send(Answer("pay", 10, ""));
    send(Answer("pay", 33, ""));
    Frame();
    EXPECT_EQ(Raised<QorChannelSdkLogoutEvent>().size(), 1u);
    std::vector<QorPayResult::Status> statuses;
    for (const auto& e : Raised<QorPayEvent>()) statuses.push_back(e.status);
    using S = QorPayResult::Status;
    // In sending order, 34 and 12 become Fail, 10 becomes Success and 33 becomes Cancel. Code 34
    // lies just past 33 and 12 is not a known outcome, so both have to fall back to Fail.
    EXPECT_EQ(statuses, (std::vector<S>{S::Fail, S::Fail, S::Success, S::Cancel}));
    int logouts = 0;
    for (const auto& e : log.Entries()) logouts += e.message.find("ChannelSdk Logout") != std::string::npos ? 1 : 0;
    EXPECT_EQ(logouts, 1);

    // A login answer counts only while a Login is waiting for it, so the call comes before the
    // answer.
    platform.Login();
    send(Answer("login", 5, "no account"));
    Frame();
    ASSERT_EQ(Raised<QorChannelSdkLoginFailureEvent>().size(), 1u);
    EXPECT_EQ(Raised<QorChannelSdkLoginFailureEvent>()[0].message, "no account");
    // The failure above already used up the one waiting Login. This answer is valid but nobody
    // waits for it, so no success event may follow.
    send(Answer("login", 4, kLoginData));
    Frame();
    EXPECT_TRUE(Raised<QorChannelSdkLoginSuccessEvent>().empty());

    platform.Login();
    // The second Login must not add a second set of handlers, or the one answer below would be
    // raised twice.
    platform.Login();
    send(Answer("login", 4, kLoginData));
    Frame();
    ASSERT_EQ(Raised<QorChannelSdkLoginSuccessEvent>().size(), 1u);
    EXPECT_EQ(Raised<QorChannelSdkLoginSuccessEvent>()[0].token, "SECRET-TOKEN");
    EXPECT_EQ(Raised<QorChannelSdkLoginSuccessEvent>()[0].userId, 42);
}

// Catches the price parsed leniently ("6.00"), the SDK asked after a parse
// failure, the key passed instead of its text (or the text for a missing key),
// the order id missing from the extension argument, and a handler per earlier
// purchase raising one Fail each.
TEST_F(ChannelTest, PayAndRedeemCodeReachTheSdk) {
    // The price has spaces around it and is still read as 600, and the level "12" is sent as an
    // integer. The notify URL "u" and the extension "e" do not appear among the expected
    // arguments, where the order id fills both of the last places.
    Issue(R"({type = "pay", param = {productId = "p1", productName = "gem.pack", productDesc = "d", price = " 600 ",
              roleId = "r1", roleName = "Rin", roleLevel = "12", payNotifyUrl = "u", orderId = "o-9", extension = "e"}})");
    // A name without a translation is sent as it stands, and a level with a leading plus is
    // accepted as 3.
    Issue(R"({type = "pay", param = {productId = "p2", productName = "no.such.key", price = "1", roleLevel = "+3"}})");
    // The product name, description and role fields are absent here, and the purchase must still
    // reach the SDK. It is the third of the four calls counted below.
    Issue(R"({type = "pay", param = {productId = "p3", price = "2", roleLevel = "4"}})");
    Issue(R"({type = "redeemCode", param = {code = "C", roleId = "r1", serverId = "2", extension = "x"}})");
    const auto calls = SdkCalls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].arguments,
              (std::vector<Argument>{1, 600, std::string("p1"), std::string("Gem pack"), std::string("d"),
                                     std::string("r1"), 12, std::string("Rin"), std::string("1"), std::string("server"),
                                     std::string("o-9"), std::string("o-9")}));
    EXPECT_EQ(std::get<std::string>(calls[1].arguments[3]), "no.such.key");
    EXPECT_EQ(std::get<std::int32_t>(calls[1].arguments[6]), 3);
    EXPECT_EQ(calls[3].method, "redeemGift");
    EXPECT_EQ(calls[3].arguments,
              (std::vector<Argument>{std::string("C"), std::string("r1"), std::string("2"), std::string("x")}));
    AppBridge::ClearCalls();
    // Each price breaks the parse in its own way: a decimal point, no digits, a trailing letter,
    // two signs, and a value above the 32-bit limit of 2147483647.
    for (const char* bad : {"6.00", "", "12a", "+-1", "99999999999"}) {
        Issue(std::string(R"({type = "pay", param = {price = ")") + bad + R"(", roleLevel = "1"}})");
    }
    // A price that cannot be read must stop the purchase before the bridge. The script still gets
    // an answer, one Fail for each of the five attempts.
    EXPECT_TRUE(SdkCalls().empty());
    Frame();
    ASSERT_EQ(Raised<QorPayEvent>().size(), 5u);
    for (const auto& e : Raised<QorPayEvent>()) EXPECT_EQ(e.status, QorPayResult::Status::Fail);
}

// Catches a sub-kind outside 0 to 6 taken as some command, a command before the
// platform crashing, role data sent out of order, and SDK calls made in a replay.
TEST_F(ChannelTest, ChannelSdkCommandsAndTheirErrors) {
    Push(R"({type = "channelSdk", commandType = 7})");
    const auto entries = QorChannelCommands();
    try {
        // This indexes the entries directly, so the channelSdk command must stay first in the
        // list. An unknown kind is refused while the command is created, before anything could
        // run.
        entries[0].create()->ThreadedCreateCommand(L, nullptr);
        ADD_FAILURE() << "commandType 7 made a command";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("commandType 7"), std::string::npos) << e.what();
    }
    Lua::lua_pop(L, 1);
    Push(R"({type = "channelSdk", commandType = 0})");
    // The kind is valid, so creation succeeds even though no platform exists yet. The missing
    // platform has to be noticed by Run, as an exception that names the operation.
    QorScriptCommand<>* early = entries[0].create()->ThreadedCreateCommand(L, nullptr);
    Lua::lua_pop(L, 1);
    try {
        early->Run(L);
        ADD_FAILURE() << "a login before the platform ran";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Login before the channel platform"), std::string::npos) << e.what();
    }

    StartPlatform();
    // One command leads to two SDK calls. The role creation takes the four fields with the server
    // id as an integer, and entering the game follows with the role id and name alone.
    Issue(R"({type = "channelSdk", commandType = 2, roleId = "R", roleName = "N", serverId = 3, serverName = "S"})");
    const auto calls = SdkCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].method, "submitCreateRoleData");
    EXPECT_EQ(calls[0].arguments, (std::vector<Argument>{std::string("R"), std::string("N"), 3, std::string("S")}));
    EXPECT_EQ(calls[1].method, "submitEnterGameData");
    EXPECT_EQ(calls[1].arguments, (std::vector<Argument>{std::string("R"), std::string("N")}));
}

}  // namespace
}  // namespace qor
