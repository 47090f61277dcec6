#pragma once
// The program's side of the channel SDK, which lives in the app's own classes: the
// bridge calls the SDK's class by method name (ChannelSdkApp), and the SDK answers
// later with JSON texts sent as messages to the engine object
// "ChannelSdkCallbackListener" (ChannelSdkAppCallback), which raise the bridge's
// result events. Main thread only.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/app_bridge/app_bridge.h"
#include "platform/app_bridge/app_messages.h"
#include "platform/engine/base/callback_list.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/game_object.h"
#include "services/channel/qor_channel_id.h"

namespace qor {

class ChannelSdk {
public:
    struct LoginSuccess {
        std::int32_t userId = 0;
        std::string sdkUserId;
        std::string username;
        std::string sdkUsername;
        std::string token;
        std::string extension;
        std::string timestamp;
    };
    struct LoginFailure {
        std::int32_t code = 0;
        std::string message;
    };
    struct PayCallback {
        std::int32_t code = 0;
        std::string message;
    };
    struct RedeemGiftCallback {
        std::int32_t code = 0;
        std::string message;
    };

    virtual ~ChannelSdk() = default;

    // The bridge; the first use makes a ChannelSdkApp and its listener object.
    // Lives until DestroyInstance (the program's end, tests).
    static ChannelSdk& Instance();
    static bool HasInstance();
    static void DestroyInstance();
    // The channel id the SDK reported last; "" until it answered "channelId".
    static const std::string& channel();
    static void SetChannel(std::string channel);
    // While the program plays a replay back the SDK is not called at all, also
    // from before the play mode exists (the bootstrap's channel id): the record
    // holds every answer.
    static void SetPlayingBack(bool playingBack);
    static bool playingBack();

    // Handlers run in the order of subscription; the bridge never clears them.
    engine::CallbackList<const LoginSuccess&> loginSuccessEvent;
    engine::CallbackList<const LoginFailure&> loginFailureEvent;
    engine::CallbackList<> logoutEvent;
    engine::CallbackList<> switchAccountEvent;
    engine::CallbackList<const PayCallback&> payCallbackEvent;
    engine::CallbackList<const RedeemGiftCallback&> redeemGiftCallbackEvent;

    void OnLoginSuccess(const LoginSuccess& data) { loginSuccessEvent.Invoke(data); }
    void OnLoginFailure(const LoginFailure& data) { loginFailureEvent.Invoke(data); }
    void OnLogout() { logoutEvent.Invoke(); }
    void OnSwitchAccount() { switchAccountEvent.Invoke(); }
    void OnPayCallback(const PayCallback& data) { payCallbackEvent.Invoke(data); }
    void OnRedeemGiftCallback(const RedeemGiftCallback& data) { redeemGiftCallbackEvent.Invoke(data); }

    // Nothing is returned: every result comes back later as an answer. A call the
    // SDK's class cannot take throws std::runtime_error.
    virtual void Login() = 0;
    virtual void Logout() = 0;
    virtual void ShowAccountCenter() = 0;
    virtual void SubmitCreateRoleData(const std::string& roleId, const std::string& roleName, std::int32_t serverId,
                                      const std::string& serverName) = 0;
    virtual void SubmitEnterGameData(const std::string& roleId, const std::string& roleName) = 0;
    virtual void Pay(std::int32_t buyNum, std::int32_t price, const std::string& productId,
                     const std::string& productName, const std::string& productDesc, const std::string& roleId,
                     std::int32_t roleLevel, const std::string& roleName, const std::string& serverId,
                     const std::string& serverName, const std::string& extension, const std::string& orderId) = 0;
    virtual void RedeemGift(const std::string& code, const std::string& roleId, const std::string& serverId,
                            const std::string& extension) = 0;
    virtual void Exit() = 0;
    virtual void GetChannelID() = 0;
    virtual void ShowCommunityForum() = 0;
    virtual void CustomerService() = 0;
};

class ChannelSdkAppCallback;

// The bridge over the app's class "com.brannocgames.vexa.ChannelSdkCenter".
class ChannelSdkApp final : public ChannelSdk {
public:
    static constexpr const char* kClassName = "com.brannocgames.vexa.ChannelSdkCenter";
    static constexpr const char* kListenerName = "ChannelSdkCallbackListener";

    // Makes the listener object in the scene that outlives scene loads (the
    // active scene without an asset system).
    ChannelSdkApp();
    ~ChannelSdkApp() override;

    // The one road to the app's class; a missing class or method throws.
    static void CallSdkApi(const std::string& methodName, const std::vector<app_bridge::Argument>& args = {});

    void Login() override { CallSdkApi("login"); }
    void Logout() override { CallSdkApi("logout"); }
    void ShowAccountCenter() override { CallSdkApi("showAccountCenter"); }
    void SubmitCreateRoleData(const std::string& roleId, const std::string& roleName, std::int32_t serverId,
                              const std::string& serverName) override {
        CallSdkApi("submitCreateRoleData", {roleId, roleName, serverId, serverName});
    }
    void SubmitEnterGameData(const std::string& roleId, const std::string& roleName) override {
        CallSdkApi("submitEnterGameData", {roleId, roleName});
    }
    void Pay(std::int32_t buyNum, std::int32_t price, const std::string& productId, const std::string& productName,
             const std::string& productDesc, const std::string& roleId, std::int32_t roleLevel,
             const std::string& roleName, const std::string& serverId, const std::string& serverName,
             const std::string& extension, const std::string& orderId) override {
        CallSdkApi("pay", {buyNum, price, productId, productName, productDesc, roleId, roleLevel, roleName, serverId,
                           serverName, extension, orderId});
    }
    void RedeemGift(const std::string& code, const std::string& roleId, const std::string& serverId,
                    const std::string& extension) override {
        CallSdkApi("redeemGift", {code, roleId, serverId, extension});
    }
    void Exit() override { CallSdkApi("exit"); }
    void GetChannelID() override { CallSdkApi("GetChannelId"); }
    void ShowCommunityForum() override { CallSdkApi("showCommunityForum"); }
    void CustomerService() override { CallSdkApi("customerService"); }

private:
    engine::Handle<engine::GameObject> listener_;
};

// The behaviour on the listener object: the SDK's answers arrive here.
class ChannelSdkAppCallback final : public engine::Behaviour, public app_bridge::AppMessageReceiver {
public:
    static constexpr const char* kMessage = "OnChannelSdkCallback";
    // Answers longer than this are refused unread.
    static constexpr std::size_t kMaxAnswerBytes = 64 * 1024;

    static constexpr const char* CALLBACK_LOGIN = "login";
    static constexpr const char* CALLBACK_LOGOUT = "logout";
    static constexpr const char* CALLBACK_PAY = "pay";
    static constexpr const char* CALLBACK_REDEEMGIFT = "redeemGift";
    static constexpr const char* CALLBACK_SWITCHACCOUNT = "switchAccount";
    static constexpr const char* CALLBACK_PRODUCTQUERY = "productQuery";
    static constexpr const char* CALLBACK_EXIT = "exit";
    static constexpr const char* CALLBACK_CHANNELID = "channelId";
    static constexpr std::int32_t StatusCode_Success = 10010;
    static constexpr std::int32_t StatusCode_Fail = 10011;
    static constexpr std::int32_t StatusCode_LoginSuccess = 4;
    static constexpr std::int32_t StatusCode_LoginFailed = 5;
    static constexpr std::int32_t StatusCode_PaySuccess = 10;
    static constexpr std::int32_t StatusCode_PayFailed = 11;
    static constexpr std::int32_t StatusCode_PayCancel = 33;
    static constexpr std::int32_t StatusCode_PayUnknown = 34;

    void SetSdk(ChannelSdk* sdk) { sdk_ = sdk; }

    // One answer. A malformed one is logged as one error naming its type and code
    // (never its data, which may hold a token); nothing is raised or thrown.
    void OnChannelSdkCallback(const std::string& jsonstr);

    bool ReceiveAppMessage(const std::string& method, const std::string& text) override;

    void OnLoginCallback(std::int32_t code, const std::string& data);
    void OnLogoutCallback(std::int32_t code, const std::string& data);
    void OnPayCallback(std::int32_t code, const std::string& data);
    void OnRedeemGiftCallback(std::int32_t code, const std::string& data);
    void OnSwitchAccountCallback(std::int32_t code, const std::string& data);
    void OnProductQueryCallback(std::int32_t code, const std::string& data);
    void OnExitCallback(std::int32_t code, const std::string& data);
    void OnChannelIDCallback(std::int32_t code, const std::string& data);

private:
    ChannelSdk* sdk_ = nullptr;
};

// The channel the simulation sees, for the build information: the id of the
// step it was recorded on.
class ChannelSdkChannel final : public IQorChannelSdk {
public:
    std::string channel() const override;
};

}  // namespace qor
