/*
 * Carries calls out to the app's SDK class and brings its JSON answers back as events on one
 * program-wide bridge. A call goes out through CallSdkApi by method name; the answer arrives at
 * the listener component, is checked member by member and goes to a handler picked by its
 * callbackType. Login, logout, account switch, pay and gift answers raise events on the bridge,
 * while the channel id is stored and recorded, and "exit" quits the application. The bridge, the
 * channel id and the playback flag are separate statics, so the last two can be used without a
 * bridge.
 */
#include "services/channel/channel_sdk.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/engine/assets/asset_system.h"
#include "platform/engine/base/application.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/scene.h"
#include "runtime/script/qor_service_results.h"

namespace qor {

namespace {

using json = nlohmann::json;

// A static inside a function is made on first use, so code that runs during static initialisation
// can already call it.
std::unique_ptr<ChannelSdk>& instanceSlot() {
    static std::unique_ptr<ChannelSdk> sdk;
    return sdk;
}

std::string& channelSlot() {
    static std::string channel;
    return channel;
}

bool& playingBackSlot() {
    static bool playingBack = false;
    return playingBack;
}

// The result can be null when there is no asset system; the constructor turns that into an
// exception.
engine::Scene* ListenerScene() {
    if (engine::AssetSystem* assets = engine::AssetSystem::current()) return &assets->persistentScene();
    return engine::Scene::active();
}

// A member of the answer in its JSON type, or a message naming what is wrong.
template <class T>
const char* Member(const json& answer, const char* name, T& out) {
    // Gives null on success and leaves out untouched on a fault. The words returned are made to
    // stand before "member": an absent data reads "lacks member 'data'", and a code sent as the
    // text "4" reads "has a non-integer member 'code'".
    const auto found = answer.find(name);
    if (found == answer.end()) return "lacks";
    if constexpr (std::is_same_v<T, std::string>) {
        if (!found->is_string()) return "has a non-text";
        out = found->template get<std::string>();
    } else {
        if (!found->is_number_integer()) return "has a non-integer";
        const auto value = found->template get<std::int64_t>();
        // The range is tested on the 64-bit value, before the cast: 2147483648 is reported instead
        // of turning into a different 32-bit number.
        if (value < INT32_MIN || value > INT32_MAX) return "has an out-of-range";
        out = static_cast<T>(value);
    }
    return nullptr;
}

}  // namespace

ChannelSdk& ChannelSdk::Instance() {
    auto& sdk = instanceSlot();
    // If the constructor throws, the slot stays empty and the next call tries again.
    if (!sdk) sdk = std::make_unique<ChannelSdkApp>();
    return *sdk;
}

bool ChannelSdk::HasInstance() { return instanceSlot() != nullptr; }
// Subscriptions go with the bridge, since the event lists are its members; the channel id and the
// playback flag stay.
void ChannelSdk::DestroyInstance() { instanceSlot().reset(); }
const std::string& ChannelSdk::channel() { return channelSlot(); }
void ChannelSdk::SetChannel(std::string channel) { channelSlot() = std::move(channel); }
void ChannelSdk::SetPlayingBack(bool playingBack) { playingBackSlot() = playingBack; }
bool ChannelSdk::playingBack() { return playingBackSlot(); }

ChannelSdkApp::ChannelSdkApp() {
    engine::Scene* scene = ListenerScene();
    if (scene == nullptr) throw std::runtime_error("ChannelSdkApp: there is no scene for the listener object.");
    listener_ = scene->CreateObject(kListenerName);
    // The component keeps a plain pointer to this bridge, so the destructor has to clear it.
    listener_->AddComponent<ChannelSdkAppCallback>()->SetSdk(this);
    engine::Log("ChannelSdk_Android: constructor");
}

ChannelSdkApp::~ChannelSdkApp() {
    // The scene may have destroyed the listener first. Otherwise the pointer is cleared before the
    // object is destroyed, so that an answer arriving in between finds no bridge instead of a dead
    // one.
    if (listener_ && !listener_->destroyed()) {
        listener_->ForEachComponent<ChannelSdkAppCallback>(
            [](ChannelSdkAppCallback& callback, const auto&) { callback.SetSdk(nullptr); });
        engine::DestroyImmediate(listener_);
    }
}

void ChannelSdkApp::CallSdkApi(const std::string& methodName, const std::vector<app_bridge::Argument>& args) {
    // Comes before the class test, so a replay also runs where the app has no SDK class and
    // nothing is thrown.
    if (playingBack()) return;
    engine::Log("ChannelSdk_Android.CallSdkApi: " + methodName);
    if (!app_bridge::AppBridge::HasClass(kClassName)) {
        throw std::runtime_error(std::string("ChannelSdkApp: the app has no class ") + kClassName + ".");
    }
    if (!app_bridge::AppBridge::CallStatic(kClassName, methodName, args)) {
        throw std::runtime_error("ChannelSdkApp: the app's SDK class has no method " + methodName + ".");
    }
}

bool ChannelSdkAppCallback::ReceiveAppMessage(const std::string& method, const std::string& text) {
    if (method != kMessage) return false;
    OnChannelSdkCallback(text);
    return true;
}

void ChannelSdkAppCallback::OnChannelSdkCallback(const std::string& jsonstr) {
    static constexpr const char* kPrefix = "ChannelSdk_AndroidCallback.OnChannelSdkCallback: ";
    // Tested before parsing, so the size of the text to parse is bounded. 65536 bytes still pass,
    // 65537 are dropped.
    if (jsonstr.size() > kMaxAnswerBytes) {
        engine::LogError(std::string(kPrefix) + "an answer of " + std::to_string(jsonstr.size()) +
                         " bytes is over the limit; it is dropped.");
        return;
    }
    // With the last argument false, a syntax error gives a discarded value instead of an
    // exception.
    const json answer = json::parse(jsonstr, nullptr, false);
    if (answer.is_discarded() || !answer.is_object()) {
        engine::LogError(std::string(kPrefix) + "an answer that is not a JSON object is dropped.");
        return;
    }
    std::string callbackType;
    std::int32_t code = 0;
    std::string data;
    // All three members are read before a fault is reported, so the message can name what was
    // readable. For {"callbackType":"pay","data":""} it says: answer 'pay' with code ? lacks
    // member 'code'. Only the first fault is logged.
    const char* typeFault = Member(answer, "callbackType", callbackType);
    const char* codeFault = Member(answer, "code", code);
    const char* dataFault = Member(answer, "data", data);
    const std::string named = "'" + (typeFault == nullptr ? callbackType : std::string("?")) + "' with code " +
                              (codeFault == nullptr ? std::to_string(code) : std::string("?"));
    for (const auto& [fault, member] :
         {std::pair{typeFault, "callbackType"}, std::pair{codeFault, "code"}, std::pair{dataFault, "data"}}) {
        if (fault != nullptr) {
            engine::LogError(std::string(kPrefix) + "answer " + named + " " + fault + " member '" + member +
                             "'; it is dropped.");
            return;
        }
    }
    // The data is not logged: for a login it holds the account's token.
    engine::Log(std::string(kPrefix) + callbackType + " " + std::to_string(code));
    // Once the bridge has let go, an answer is logged but has no further effect. The handlers use
    // sdk_ without a test of their own and rely on this line. A callbackType that matches no
    // branch below also ends with the log line.
    if (sdk_ == nullptr) return;
    if (callbackType == CALLBACK_LOGIN) {
        OnLoginCallback(code, data);
    } else if (callbackType == CALLBACK_LOGOUT) {
        OnLogoutCallback(code, data);
    } else if (callbackType == CALLBACK_SWITCHACCOUNT) {
        OnSwitchAccountCallback(code, data);
    } else if (callbackType == CALLBACK_PAY) {
        OnPayCallback(code, data);
    } else if (callbackType == CALLBACK_REDEEMGIFT) {
        OnRedeemGiftCallback(code, data);
    } else if (callbackType == CALLBACK_PRODUCTQUERY) {
        OnProductQueryCallback(code, data);
    } else if (callbackType == CALLBACK_EXIT) {
        OnExitCallback(code, data);
    } else if (callbackType == CALLBACK_CHANNELID) {
        OnChannelIDCallback(code, data);
    }
}

void ChannelSdkAppCallback::OnLoginCallback(std::int32_t code, const std::string& data) {
    // Any code other than 4 counts as a failure, not just StatusCode_LoginFailed, and the data is
    // then passed on unparsed as the message.
    if (code != StatusCode_LoginSuccess) {
        sdk_->OnLoginFailure({code, data});
        return;
    }
    // The data is a text that holds JSON itself, hence the second parse. A discarded value is no
    // object, so the one test below covers bad syntax too.
    const json login = json::parse(data, nullptr, false);
    ChannelSdk::LoginSuccess success;
    const char* fault = login.is_object() ? nullptr : "is not a JSON object";
    if (fault == nullptr) {
        for (const auto& [member, out] :
             {std::pair{"sdkUserID", &success.sdkUserId}, std::pair{"username", &success.username},
              std::pair{"sdkUsername", &success.sdkUsername}, std::pair{"token", &success.token},
              std::pair{"extension", &success.extension}, std::pair{"timestamp", &success.timestamp}}) {
            // The loop goes on after a fault, which is harmless because a partly filled result is
            // never raised: one bad member drops the whole login. A bad userID replaces an earlier
            // fault in the message.
            if (Member(login, member, *out) != nullptr) fault = "lacks a text member";
        }
        if (Member(login, "userID", success.userId) != nullptr) fault = "lacks the integer member 'userID'";
    }
    if (fault != nullptr) {
        engine::LogError(std::string("ChannelSdk_AndroidCallback.OnChannelSdkCallback: answer 'login' with code ") +
                         std::to_string(code) + ": its data " + fault + "; it is dropped.");
        return;
    }
    sdk_->OnLoginSuccess(success);
}

void ChannelSdkAppCallback::OnLogoutCallback(std::int32_t, const std::string&) { sdk_->OnLogout(); }
void ChannelSdkAppCallback::OnSwitchAccountCallback(std::int32_t, const std::string&) { sdk_->OnSwitchAccount(); }
// The code goes on as it came; telling success from cancel is left to the subscribers.
void ChannelSdkAppCallback::OnPayCallback(std::int32_t code, const std::string& data) {
    sdk_->OnPayCallback({code, data});
}
void ChannelSdkAppCallback::OnRedeemGiftCallback(std::int32_t code, const std::string& data) {
    sdk_->OnRedeemGiftCallback({code, data});
}
void ChannelSdkAppCallback::OnProductQueryCallback(std::int32_t, const std::string&) {}
// The application quits whatever code the answer carries.
void ChannelSdkAppCallback::OnExitCallback(std::int32_t, const std::string&) { engine::Application::Quit(0); }
void ChannelSdkAppCallback::OnChannelIDCallback(std::int32_t, const std::string& data) {
    // The id is kept in two places: ChannelSdk::channel() gives this one at once, while
    // ChannelSdkChannel below reads the one in the service results.
    ChannelSdk::SetChannel(data);
    // The simulation sees the id from the step it is recorded on.
    QorServiceResults::Add(QorChannelIdResult{data});
}

std::string ChannelSdkChannel::channel() const { return QorServiceResults::channel(); }

}  // namespace qor
