#pragma once
// The game run's payment service: a facade (QorPay<T>) over an exchangeable
// implementation, the channel SDK's (QorChannelSdkPay) or a developer simulator.
// Results reach the scripts only as QorPayEvent and QorRedeemCodeEvent, through the
// recorded service results (runtime/script/qor_service_results.h).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/base/callback_list.h"
#include "runtime/loop/qor_game.h"
#include "runtime/script/qor_script_events.h"

namespace qor {

struct QorPayParam {
    std::string productId;
    std::string productName;  // a localisation key
    std::string productDesc;
    std::string price;  // an integer in text form
    std::string roleId;
    std::string roleName;
    std::string roleLevel;  // an integer in text form
    std::string payNotifyUrl;
    std::string orderId;
    std::string extension;
};

struct QorPayStatusResult {
    QorPayResult::Status status = QorPayResult::Status::Fail;
};

struct QorRedeemCodeParam {
    QorEventString code;
    QorEventString roleID;
    QorEventString serverID;
    QorEventString extension;
};

struct QorRedeemCodeResult {
    std::int32_t code = 0;
    QorEventString message;
};

// The run's service, as the commands reach it through QorGame::pay().
class IQorPay : public QorRunPart {
public:
    virtual void Pay(const QorPayParam& param) = 0;
    virtual void RedeemCode(const QorRedeemCodeParam& param) = 0;
};

class IQorPayImpl {
public:
    virtual ~IQorPayImpl() = default;
    engine::CallbackList<const QorPayStatusResult&> OnPayResult;
    virtual void Pay(const QorPayParam& param) = 0;
    engine::CallbackList<const QorRedeemCodeResult&> OnRedeemCodeResult;
    virtual void RedeemCode(const QorRedeemCodeParam& param) = 0;
};

// The facade's results, queued as recorded service results.
void RaisePay(const QorPayStatusResult& result);
void RaiseRedeemCode(const QorRedeemCodeResult& result);

// Subscribes once for its whole life, so each result becomes exactly one event
// whatever number of calls came before it.
template <class T>
class QorPay final : public IQorPay {
public:
    QorPay() {
        impl_.OnPayResult.Add([](const QorPayStatusResult& r) { RaisePay(r); });
        impl_.OnRedeemCodeResult.Add([](const QorRedeemCodeResult& r) { RaiseRedeemCode(r); });
    }
    void Pay(const QorPayParam& param) override { impl_.Pay(param); }
    void RedeemCode(const QorRedeemCodeParam& param) override { impl_.RedeemCode(param); }
    T& impl() { return impl_; }

private:
    T impl_;
};

// Hands purchases and gift codes to the channel SDK, whose answers the channel
// platform turns into events.
class QorChannelSdkPay final : public IQorPayImpl {
public:
    // A price or role level that is no integer reports Fail and asks nothing.
    void Pay(const QorPayParam& param) override;
    void RedeemCode(const QorRedeemCodeParam& param) override;
};

// Decimal digits with an optional sign, white space around; none otherwise.
std::optional<std::int32_t> QorParseInt32(const std::string& text);
std::optional<std::int64_t> QorParseInt64(const std::string& text);

// The run's facade over the channel SDK.
class QorChannelSdkPayFactory final : public IQorPayFactory {
public:
    std::unique_ptr<QorRunPart> Create() override { return std::make_unique<QorPay<QorChannelSdkPay>>(); }
};

// The run's payment service; null without one.
IQorPay* QorCurrentPay();

}  // namespace qor
