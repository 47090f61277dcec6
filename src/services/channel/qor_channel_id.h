#pragma once
// The channel the build is distributed through, as the simulation sees it: the id
// the channel SDK reported, from the step it was recorded on. Without the SDK
// there is no channel: "".
#include <string>

namespace qor {

class IQorChannelSdk {
public:
    static constexpr const char* kServiceName = "IQorChannelSdk";
    virtual ~IQorChannelSdk() = default;
    virtual std::string channel() const { return {}; }
};

}  // namespace qor
