#pragma once
// The developer payment simulator, a payment implementation for builds without
// the channel SDK: a purchase shows a screen with "Success", "Failed" and "Cancel"
// ("Success" first reports the purchase to a development server); a gift code
// found in the local settings asks a development server to mail its items. Its
// results go through the payment facade, so they are recorded like the SDK's.
// Used only where the payment settings choose it. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/assets/resources.h"
#include "platform/engine/core/game_object.h"
#include "services/channel/qor_pay.h"

namespace qor {

struct QorFakeRedeemCodeItem {
    std::string itemId;
    std::int32_t itemCount = 0;
};

struct QorFakeRedeemCode {
    std::string code;
    std::vector<QorFakeRedeemCodeItem> items;
};

// The gift codes, from the resources' "QorFakeRedeemCodeSettings" (JSON of these
// fields; "codes" a list of {"code", "items": [{"itemId", "itemCount"}]}).
class QorFakeRedeemCodeSettings : public engine::DataAsset {
public:
    static constexpr const char* assetName = "QorFakeRedeemCodeSettings";
    std::optional<std::string> notifyUrl;
    std::optional<std::string> mailTitle;
    std::optional<std::string> mailContent;
    std::int32_t mailDuration = 31536000;
    std::vector<QorFakeRedeemCode> codes;

    QorFakeRedeemCodeSettings() : DataAsset(assetName) {}
    // Throws FormatError naming the refused field.
    void Read(std::span<const std::uint8_t> bytes) override;
    // Loaded on first use, and again once destroyed; the defaults when there is none.
    static engine::Handle<QorFakeRedeemCodeSettings> instance();
    // The first code equal to it, or null; valid while the settings live.
    const QorFakeRedeemCode* GetCode(const std::string& code) const;
};

// Which payment implementation the runs use, from the resources' "QorPaySettings"
// ({"simulator": true}); the channel SDK's unless it says so.
class QorPaySettings : public engine::DataAsset {
public:
    static constexpr const char* assetName = "QorPaySettings";
    bool simulator = false;
    QorPaySettings() : DataAsset(assetName) {}
    void Read(std::span<const std::uint8_t> bytes) override;
    static bool SimulatorChosen();
};

class QorFakePay final : public IQorPayImpl {
public:
    static constexpr int kSortingOrder = 10000;
    static constexpr int kTimeoutSeconds = 5;

    ~QorFakePay() override;
    // Shows a screen for this purchase (one more beside any that is up).
    void Pay(const QorPayParam& param) override;
    void RedeemCode(const QorRedeemCodeParam& param) override;

    // Posts the purchase to its notification address; reports Success when it
    // succeeded, else Fail, then runs `after`.
    void Success(const QorPayParam& param, std::function<void()> after);
    void Failed(const QorPayParam& param);
    void Cancel(const QorPayParam& param);

    // The screens up, oldest first (tests).
    std::size_t screenCount() const { return screens_.size(); }

    // The bodies as sent, members in order.
    static std::string PurchaseBody(const QorPayParam& param);
    static std::string MailBody(const std::string& uid, const QorFakeRedeemCodeSettings& settings,
                                std::int32_t serverId, std::int64_t roleId, const QorFakeRedeemCode& code);

private:
    struct Screen {
        engine::Handle<engine::GameObject> eventSystem;
        engine::Handle<engine::GameObject> canvas;
    };
    void Clear(const std::shared_ptr<Screen>& screen);

    std::vector<std::shared_ptr<Screen>> screens_;
    // What this simulator deactivated, to reactivate with the first screen cleared.
    engine::Handle<engine::GameObject> inputModuleObject_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The run's payment service: the simulator where the settings choose it.
class QorSelectedPayFactory final : public IQorPayFactory {
public:
    std::unique_ptr<QorRunPart> Create() override;
};

}  // namespace qor
