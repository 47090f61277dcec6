/*
 * Turns payment requests into channel SDK calls, and payment results into recorded script events.
 * QorChannelSdkPay converts the text fields and calls the bridge, which returns nothing; the only
 * result it raises itself is the Fail for a request it refuses. RaisePay and RaiseRedeemCode are
 * the receiving end, which the QorPay facade subscribes to its implementation's results.
 */
#include "services/channel/qor_pay.h"

#include <charconv>

#include "foundation/localization/localization_manager.h"
#include "runtime/script/qor_service_results.h"
#include "services/channel/channel_sdk.h"

namespace qor {

namespace {

template <class Int>
std::optional<Int> ParseInteger(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (begin < end && space(text[begin])) ++begin;
    while (end > begin && space(text[end - 1])) --end;
    // std::from_chars takes a minus but no plus, so the plus is skipped by hand. "+-5" has to be
    // refused here, since the rest would parse as -5.
    if (begin < end && text[begin] == '+') {
        ++begin;
        if (begin < end && text[begin] == '-') return std::nullopt;
    }
    Int value{};
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    if (first == last) return std::nullopt;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    // The second test refuses trailing characters, as in "12a". A number too large sets ec:
    // "2147483648" gives none for 32 bits but parses for 64.
    if (ec != std::errc() || ptr != last) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::int32_t> QorParseInt32(const std::string& text) { return ParseInteger<std::int32_t>(text); }
std::optional<std::int64_t> QorParseInt64(const std::string& text) { return ParseInteger<std::int64_t>(text); }

void RaisePay(const QorPayStatusResult& result) { QorServiceResults::Add(QorPayEvent{{}, result.status}); }

void RaiseRedeemCode(const QorRedeemCodeResult& result) {
    QorServiceResults::Add(QorRedeemCodeEvent{{}, result.code, result.message});
}

void QorChannelSdkPay::Pay(const QorPayParam& param) {
    const std::optional<std::int32_t> price = QorParseInt32(param.price);
    const std::optional<std::int32_t> roleLevel = QorParseInt32(param.roleLevel);
    if (!price || !roleLevel) {
        OnPayResult.Invoke(QorPayStatusResult{QorPayResult::Status::Fail});
        return;
    }
    // The SDK is given the localised text, not the key.
    const std::string productName = QorLocalizationManager::LocalizeString(QorLocalizationKeyRef{param.productName});
    // The extension argument carries the order id; the parameter's own extension
    // and notification address are not passed.
    ChannelSdk::Instance().Pay(1, *price, param.productId, productName, param.productDesc, param.roleId, *roleLevel,
                               param.roleName, "1", "server", param.orderId, param.orderId);
}

// Fields the script left out go to the SDK as "", so the call always has its four arguments.
void QorChannelSdkPay::RedeemCode(const QorRedeemCodeParam& param) {
    ChannelSdk::Instance().RedeemGift(param.code.value_or(""), param.roleID.value_or(""), param.serverID.value_or(""),
                                      param.extension.value_or(""));
}

IQorPay* QorCurrentPay() {
    // Null when there is no game, no payment service, or one that is not an IQorPay.
    return QorGame::instance != nullptr ? dynamic_cast<IQorPay*>(QorGame::instance->pay()) : nullptr;
}

}  // namespace qor
