#pragma once
// The channel platform: made by the bootstrap scene "PlatformBootstrap", it outlives
// it; the scripts drive it with "channelSdk", and it turns the channel SDK's answers
// into the recorded login, logout, payment and gift-code results.
#include <memory>
#include <string>

#include "foundation/util/qor_service.h"
#include "platform/engine/base/callback_list.h"
#include "platform/engine/core/component.h"
#include "services/channel/channel_sdk.h"

namespace qor {

class QorPlatform {
public:
    virtual ~QorPlatform() = default;
    // Raised once the platform is ready.
    engine::CallbackList<> initialize;
    virtual void Initialize() = 0;
    // Called by the bootstrap every frame.
    virtual void Update() {}

protected:
    void OnInitialized() { initialize.Invoke(); }
};

// A platform kind with its one instance.
template <class T>
class QorPlatformOf : public QorPlatform {
public:
    // The instance; null before InitializeInstance and after DestroyInstance.
    static inline std::unique_ptr<T> instance;
    static T& InitializeInstance() {
        instance = std::make_unique<T>();
        return *instance;
    }
    static void DestroyInstance() { instance.reset(); }
};

// A platform without an SDK: ready at once.
class QorPlainPlatform final : public QorPlatformOf<QorPlainPlatform> {
public:
    void Initialize() override { OnInitialized(); }
};

class QorChannelSdkPlatform final : public QorPlatformOf<QorChannelSdkPlatform> {
public:
    ~QorChannelSdkPlatform() override;
    void Initialize() override;

    // Subscribes the login handlers once, however many logins wait for an answer.
    void Login();
    void Logout();
    void CreateRole(const std::string& roleId, const std::string& roleName, std::int32_t serverId,
                    const std::string& serverName);
    void EnterGame(const std::string& roleId, const std::string& roleName);
    void ShowCommunityForum();
    void ShowAccountCenter();
    void CustomerService();

    void OnLoginSuccess(const ChannelSdk::LoginSuccess& data);
    void OnLoginFailure(const ChannelSdk::LoginFailure& data);
    void OnLogout();
    void OnPayCallback(const ChannelSdk::PayCallback& callback);
    void OnRedeemGiftCallback(const ChannelSdk::RedeemGiftCallback& callback);

    ChannelSdk* sdk() const { return sdk_; }

private:
    void UnsubscribeLogin();

    ChannelSdk* sdk_ = nullptr;
    int logoutToken_ = 0;
    int switchToken_ = 0;
    int payToken_ = 0;
    int redeemToken_ = 0;
    int loginSuccessToken_ = 0;
    int loginFailureToken_ = 0;
};

// How the bootstrap loads the game scene by name, asynchronously.
class IQorSceneLoading {
public:
    static constexpr const char* kServiceName = "IQorSceneLoading";
    virtual ~IQorSceneLoading() = default;
    // Replaces the loaded scenes by the one of that name on a later host frame.
    virtual void LoadSceneAsync(const std::string&) {}
};

// Through the engine's scenes of the build (the current asset system).
class QorEngineSceneLoading final : public IQorSceneLoading {
public:
    void LoadSceneAsync(const std::string& name) override;
};

// The behaviour of the scene "PlatformBootstrap".
class QorPlatformBootstrap final : public engine::Behaviour {
public:
    static constexpr const char* kSceneName = "PlatformBootstrap";
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<QorPlatformBootstrap>(QorPlatformBootstrap());
    }
    QorPlatform* platform() const { return platform_; }
    // Loads the scene of the framework setting gameName.
    void StartGame();

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void OnPlatformInitialized();
    QorPlatform* platform_ = nullptr;
    int initializeToken_ = 0;
};

// The object template kind "QorPlatformBootstrap" of the bootstrap scene's template.
void RegisterPlatformTemplates();
void UnregisterPlatformTemplates();

}  // namespace qor
