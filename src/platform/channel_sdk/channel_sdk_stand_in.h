#pragma once
// The channel SDK's app class as a headless stand-in: it registers the class
// with the app bridge, which records every call, and answers a method with the
// JSON texts queued for it (tests) or, once those are used up, with the method's
// standing answer (a development settings asset). Answers go to the listener
// object as app messages, so they arrive on a later host frame. Main thread only.
#include <cstdint>
#include <span>
#include <string>

#include "platform/engine/assets/resources.h"

namespace qor::channel_sdk {

class ChannelSdkStandIn {
public:
    static constexpr const char* kClassName = "com.brannocgames.vexa.ChannelSdkCenter";
    static constexpr const char* kListenerName = "ChannelSdkCallbackListener";
    static constexpr const char* kMessage = "OnChannelSdkCallback";

    // Registers the class with its eleven methods; Uninstall removes it and every
    // answer.
    static void Install();
    static void Uninstall();

    static void QueueAnswer(const std::string& method, std::string json);
    static void SetStandingAnswer(const std::string& method, std::string json);

    // Reads the standing answers from a settings text: a JSON object whose
    // "answers" member maps method names to the answers' texts (an object or
    // a text each). False, with the reason, for a text of another form.
    static bool LoadSettings(const std::string& text, std::string& error);
    // Install, then the standing answers of the resources' development settings,
    // when there are any (a refused file is logged to the engine log).
    static void InstallFromResources();
};

// The development settings asset "ChannelSdkDevelopmentSettings": its text, read
// by LoadSettings.
class ChannelSdkDevelopmentSettings : public engine::DataAsset {
public:
    static constexpr const char* assetName = "ChannelSdkDevelopmentSettings";
    std::string text;
    ChannelSdkDevelopmentSettings() : DataAsset(assetName) {}
    void Read(std::span<const std::uint8_t> bytes) override { text.assign(bytes.begin(), bytes.end()); }
};

}  // namespace qor::channel_sdk
