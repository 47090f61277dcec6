// The channel SDK's answers as the program takes them: 10,000 mixed answers
// (logins, payments, gift codes) through the listener's callback entry, the
// platform and the recorded results into the script events of a step, against
// parsing the same texts (the login data too) with the JSON library and
// appending a plain record each.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench_ratios.h"
#include "platform/channel_sdk/channel_sdk_stand_in.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/scene.h"
#include "runtime/script/qor_event_bus.h"
#include "runtime/script/qor_script_event_bus.h"
#include "runtime/script/qor_service_results.h"
#include "services/channel/channel_sdk.h"
#include "services/channel/qor_platform.h"

namespace {

using namespace qor;

constexpr int kAnswers = 10000;

class NullSink : public engine::LogSink {
public:
    void Write(const engine::LogEntry&) override {}
};

std::vector<std::string> Answers() {
    const std::string login =
        R"({"callbackType":"login","code":4,"data":"{\"userID\":42,\"sdkUserID\":\"s-1\",\"username\":\"ann\",)"
        R"(\"sdkUsername\":\"Ann\",\"token\":\"0123456789abcdef0123456789abcdef\",\"extension\":\"\",)"
        R"(\"timestamp\":\"1700000000\"}"})";
    const std::string pay = R"({"callbackType":"pay","code":10,"data":"order o-12345 paid"})";
    const std::string gift = R"({"callbackType":"redeemGift","code":1,"data":"code redeemed"})";
    std::vector<std::string> out;
    for (int i = 0; i < kAnswers; ++i) out.push_back(i % 3 == 0 ? login : i % 3 == 1 ? pay : gift);
    return out;
}

// What a plain reader would keep of an answer.
struct PlainRecord {
    std::string type;
    int code = 0;
    std::string data;
    int userId = 0;
    std::string token;
};

void BM_ParseAndAppend(benchmark::State& state) {
    const std::vector<std::string> answers = Answers();
    std::vector<PlainRecord> records;
    for (auto _ : state) {
        records.clear();
        for (const std::string& text : answers) {
            const auto json = nlohmann::json::parse(text);
            PlainRecord r;
            r.type = json.at("callbackType").get<std::string>();
            r.code = json.at("code").get<int>();
            r.data = json.at("data").get<std::string>();
            if (r.type == "login") {
                const auto login = nlohmann::json::parse(r.data);
                r.userId = login.at("userID").get<int>();
                r.token = login.at("token").get<std::string>();
            }
            records.push_back(std::move(r));
        }
        benchmark::DoNotOptimize(records.data());
    }
}
BENCHMARK(BM_ParseAndAppend)->Unit(benchmark::kMillisecond);

void BM_AnswersToScriptEvents(benchmark::State& state) {
    NullSink sink;
    engine::LogSink* previous = engine::SetLogSink(&sink);
    engine::Scene scene("Bench");
    channel_sdk::ChannelSdkStandIn::Install();
    QorEventHelper::Initialize();
    QorServiceResults::Reset();
    auto& platform = QorChannelSdkPlatform::InitializeInstance();
    platform.Initialize();
    ChannelSdk& sdk = ChannelSdk::Instance();
    // Every login answer counts, as if each had its own Login.
    sdk.loginSuccessEvent.Add([&](const ChannelSdk::LoginSuccess& d) { platform.OnLoginSuccess(d); });
    auto* callback =
        engine::Scene::active()->Find(ChannelSdkApp::kListenerName)->GetComponent<ChannelSdkAppCallback>().get();
    const std::vector<std::string> answers = Answers();
    QorServiceResultList record;
    for (auto _ : state) {
        QorScriptEventBusLibrary::Initialize();
        for (const std::string& text : answers) {
            callback->OnChannelSdkCallback(text);
            // The pending list holds one step's worth; a step takes them as they come.
            if (QorServiceResults::pendingCount() == QorServiceResults::kMaxPending) {
                QorServiceResults::Collect(record);
                QorServiceResults::RaiseForStep(nullptr);
            }
        }
        QorServiceResults::Collect(record);
        QorServiceResults::RaiseForStep(nullptr);
        benchmark::DoNotOptimize(QorScriptEventBus<QorPayEvent>::instance->eventsOnMainThread().data());
    }
    QorScriptEventBusLibrary::Shutdown();
    QorChannelSdkPlatform::DestroyInstance();
    ChannelSdk::DestroyInstance();
    channel_sdk::ChannelSdkStandIn::Uninstall();
    QorServiceResults::Reset();
    QorEventHelper::Shutdown();
    engine::SetLogSink(previous);
}
BENCHMARK(BM_AnswersToScriptEvents)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return qor::bench::RunWithRatios(
        argc, argv, {{"answers / parse+append", "BM_AnswersToScriptEvents", "BM_ParseAndAppend", 1.5}});
}
