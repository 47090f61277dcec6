/*
 * Connects the channel SDK's events to the service results and starts the game once the platform
 * reports ready. The bootstrap creates the platform, listens for its ready signal and only then
 * initializes it; the signal comes back inside that same call and loads the game scene. Logout,
 * account switch, payment and gift-code handlers stay subscribed for the platform's whole life,
 * while the two login handlers are added by a login and removed by its answer. Saved tokens tie
 * each subscription to its removal.
 */
#include "services/channel/qor_platform.h"

#include "foundation/defs/def_describe.h"
#include "foundation/defs/def_template_kind.h"
#include "foundation/log/qor_logger.h"
#include "platform/engine/assets/asset_system.h"
#include "platform/engine/base/engine_log.h"
#include "runtime/loop/qor_settings.h"
#include "runtime/script/qor_service_results.h"
#include "services/analytics/qor_analytics.h"

QOR_DEF(qor::QorPlatformBootstrap, "QorPlatformBootstrap", void);

namespace qor {

namespace {

QorLogTags Tags() { return {"QOR", "Platform", "ChannelSdk"}; }

// Codes other than the two named become Fail, so an unknown code is recorded as a failed purchase.
QorPayResult::Status StatusOf(std::int32_t code) {
    switch (code) {
        case ChannelSdkAppCallback::StatusCode_PaySuccess: return QorPayResult::Status::Success;
        case ChannelSdkAppCallback::StatusCode_PayCancel: return QorPayResult::Status::Cancel;
        default: return QorPayResult::Status::Fail;
    }
}

}  // namespace

QorChannelSdkPlatform::~QorChannelSdkPlatform() {
    // A null sdk_ means Initialize never ran. The tokens belong to the instance that issued them,
    // so nothing is removed when the singleton is gone or has been replaced by another.
    if (sdk_ == nullptr || !ChannelSdk::HasInstance() || &ChannelSdk::Instance() != sdk_) return;
    sdk_->logoutEvent.Remove(logoutToken_);
    sdk_->switchAccountEvent.Remove(switchToken_);
    sdk_->payCallbackEvent.Remove(payToken_);
    sdk_->redeemGiftCallbackEvent.Remove(redeemToken_);
    UnsubscribeLogin();
}

void QorChannelSdkPlatform::Initialize() {
    sdk_ = &ChannelSdk::Instance();
    logoutToken_ = sdk_->logoutEvent.Add([this] { OnLogout(); });
    // An account switch is recorded as a logout: both events share one handler.
    switchToken_ = sdk_->switchAccountEvent.Add([this] { OnLogout(); });
    payToken_ = sdk_->payCallbackEvent.Add([this](const ChannelSdk::PayCallback& c) { OnPayCallback(c); });
    redeemToken_ =
        sdk_->redeemGiftCallbackEvent.Add([this](const ChannelSdk::RedeemGiftCallback& c) { OnRedeemGiftCallback(c); });
    sdk_->GetChannelID();
    QorAnalytics::Track("sdk_init", {});
    // Comes last because it runs the listeners at once, and the bootstrap's listener already
    // requests the game scene.
    OnInitialized();
}

void QorChannelSdkPlatform::Login() {
    sdk_->Login();
    // A nonzero token means an earlier login is still unanswered. The SDK is asked again, but no
    // second pair of handlers is added, so one answer is not recorded twice.
    if (loginSuccessToken_ != 0) return;
    loginSuccessToken_ = sdk_->loginSuccessEvent.Add([this](const ChannelSdk::LoginSuccess& d) { OnLoginSuccess(d); });
    loginFailureToken_ = sdk_->loginFailureEvent.Add([this](const ChannelSdk::LoginFailure& d) { OnLoginFailure(d); });
}

void QorChannelSdkPlatform::UnsubscribeLogin() {
    // The success token stands for the pair, as both are added and removed together. Zeroing them
    // lets the next Login subscribe again.
    if (loginSuccessToken_ == 0) return;
    sdk_->loginSuccessEvent.Remove(loginSuccessToken_);
    sdk_->loginFailureEvent.Remove(loginFailureToken_);
    loginSuccessToken_ = 0;
    loginFailureToken_ = 0;
}

void QorChannelSdkPlatform::Logout() { sdk_->Logout(); }

void QorChannelSdkPlatform::CreateRole(const std::string& roleId, const std::string& roleName, std::int32_t serverId,
                                       const std::string& serverName) {
    sdk_->SubmitCreateRoleData(roleId, roleName, serverId, serverName);
    // A new role is also reported as entering the game, so creating one needs no separate
    // EnterGame call.
    sdk_->SubmitEnterGameData(roleId, roleName);
}

void QorChannelSdkPlatform::EnterGame(const std::string& roleId, const std::string& roleName) {
    sdk_->SubmitEnterGameData(roleId, roleName);
}

void QorChannelSdkPlatform::ShowCommunityForum() { sdk_->ShowCommunityForum(); }
void QorChannelSdkPlatform::ShowAccountCenter() { sdk_->ShowAccountCenter(); }
void QorChannelSdkPlatform::CustomerService() { sdk_->CustomerService(); }

void QorChannelSdkPlatform::OnLoginSuccess(const ChannelSdk::LoginSuccess& data) {
    QorLogger::Info(Tags(), "ChannelSdk Login Success");
    // Either answer removes both login handlers before its result is recorded.
    UnsubscribeLogin();
    QorServiceResults::Add(QorChannelSdkLoginSuccessEvent{
        {}, data.userId, data.sdkUserId, data.username, data.sdkUsername, data.token, data.extension, data.timestamp});
}

void QorChannelSdkPlatform::OnLoginFailure(const ChannelSdk::LoginFailure& data) {
    QorLogger::Info(Tags(), "ChannelSdk Login Failure");
    UnsubscribeLogin();
    QorServiceResults::Add(QorChannelSdkLoginFailureEvent{{}, data.message});
}

void QorChannelSdkPlatform::OnLogout() {
    QorLogger::Info(Tags(), "ChannelSdk Logout");
    QorServiceResults::Add(QorChannelSdkLogoutEvent{});
}

void QorChannelSdkPlatform::OnPayCallback(const ChannelSdk::PayCallback& callback) {
    QorServiceResults::Add(QorPayEvent{{}, StatusOf(callback.code)});
}

void QorChannelSdkPlatform::OnRedeemGiftCallback(const ChannelSdk::RedeemGiftCallback& callback) {
    QorServiceResults::Add(QorRedeemCodeEvent{{}, callback.code, callback.message});
}

void QorEngineSceneLoading::LoadSceneAsync(const std::string& name) {
    engine::AssetSystem* system = engine::AssetSystem::current();
    // Without an asset system the request is dropped after the log line; the caller gets no sign
    // of it.
    if (system == nullptr) {
        engine::LogError("Scene '" + name + "' cannot load: the engine has no asset system.");
        return;
    }
    system->LoadSceneAsync(name, engine::LoadSceneMode::Single);
}

void QorPlatformBootstrap::OnStart() {
    platform_ = &QorChannelSdkPlatform::InitializeInstance();
    // Must come before Initialize, which raises the event before it returns; a later subscription
    // would miss it. The platform is owned by its static instance, and platform_ only borrows it.
    initializeToken_ = platform_->initialize.Add([this] { OnPlatformInitialized(); });
    platform_->Initialize();
}

void QorPlatformBootstrap::OnUpdate() {
    if (platform_ != nullptr) platform_->Update();
}

void QorPlatformBootstrap::OnPlatformInitialized() {
    // Removed before the load, because the platform outlives this behaviour and would otherwise
    // keep a callback holding its address.
    platform_->initialize.Remove(initializeToken_);
    StartGame();
}

void QorPlatformBootstrap::StartGame() {
    const QorSettings* settings = QorSettings::instance();
    // Missing settings do not stop the start: the load is still requested, with an empty name.
    QorService<IQorSceneLoading>::use().LoadSceneAsync(settings != nullptr ? settings->gameName : std::string());
}

void RegisterPlatformTemplates() { QorRegisterTemplateKind<QorPlatformBootstrap>(); }
void UnregisterPlatformTemplates() { QorUnregisterTemplateKind<QorPlatformBootstrap>(); }

}  // namespace qor
