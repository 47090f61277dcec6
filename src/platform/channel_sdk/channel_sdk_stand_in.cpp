#include "platform/channel_sdk/channel_sdk_stand_in.h"

#include <deque>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/app_bridge/app_bridge.h"
#include "platform/app_bridge/app_messages.h"
#include "platform/engine/base/engine_error.h"
#include "platform/engine/base/engine_log.h"

namespace qor::channel_sdk {

namespace {

struct Answers {
    std::map<std::string, std::deque<std::string>> queued;
    std::map<std::string, std::string> standing;
};

Answers& answers() {
    static Answers a;
    return a;
}

constexpr const char* kMethods[] = {
    "login",      "logout", "showAccountCenter", "submitCreateRoleData", "submitEnterGameData", "pay",
    "redeemGift", "exit",   "GetChannelId",      "showCommunityForum",   "customerService"};

void Answer(const std::string& method) {
    Answers& a = answers();
    std::string text;
    if (auto q = a.queued.find(method); q != a.queued.end() && !q->second.empty()) {
        text = std::move(q->second.front());
        q->second.pop_front();
    } else if (auto s = a.standing.find(method); s != a.standing.end()) {
        text = s->second;
    } else {
        return;
    }
    app_bridge::AppMessages::Send(ChannelSdkStandIn::kListenerName, ChannelSdkStandIn::kMessage, std::move(text));
}

}  // namespace

void ChannelSdkStandIn::Install() {
    app_bridge::AppClass appClass;
    for (const char* method : kMethods) {
        const std::string name = method;
        appClass.methods[name] = [name](const std::vector<app_bridge::Argument>&) {
            Answer(name);
            return std::string();
        };
    }
    app_bridge::AppBridge::RegisterClass(kClassName, std::move(appClass));
}

void ChannelSdkStandIn::Uninstall() {
    app_bridge::AppBridge::UnregisterClass(kClassName);
    answers() = Answers{};
}

void ChannelSdkStandIn::QueueAnswer(const std::string& method, std::string json) {
    answers().queued[method].push_back(std::move(json));
}

void ChannelSdkStandIn::SetStandingAnswer(const std::string& method, std::string json) {
    answers().standing[method] = std::move(json);
}

bool ChannelSdkStandIn::LoadSettings(const std::string& text, std::string& error) {
    const nlohmann::json settings = nlohmann::json::parse(text, nullptr, false);
    if (settings.is_discarded() || !settings.is_object()) {
        error = "not a JSON object";
        return false;
    }
    const auto found = settings.find("answers");
    if (found == settings.end() || !found->is_object()) {
        error = "no \"answers\" object";
        return false;
    }
    for (const auto& [method, answer] : found->items()) {
        if (answer.is_string()) {
            SetStandingAnswer(method, answer.get<std::string>());
        } else if (answer.is_object()) {
            SetStandingAnswer(method, answer.dump());
        } else {
            error = "the answer of \"" + method + "\" is neither an object nor a text";
            return false;
        }
    }
    return true;
}

void ChannelSdkStandIn::InstallFromResources() {
    Install();
    engine::Resources* resources = engine::Resources::current();
    if (resources == nullptr) return;
    try {
        const auto settings = resources->Load<ChannelSdkDevelopmentSettings>(ChannelSdkDevelopmentSettings::assetName);
        if (!settings) return;
        std::string error;
        if (!LoadSettings(settings->text, error)) {
            engine::LogError(std::string(ChannelSdkDevelopmentSettings::assetName) + " refused: " + error + ".");
        }
    } catch (const engine::EngineError& e) {
        engine::LogError(std::string(ChannelSdkDevelopmentSettings::assetName) + " refused: " + e.what());
    }
}

}  // namespace qor::channel_sdk
