// The content server's small text files: "version.json" with the content version
// it names, and the remote configuration. Damaged text is refused with the
// readers' documented failures only (FormatError; a version with too few parts,
// OutOfRangeError); what is accepted writes back to a form that reads the same.
#include <string>

#include "assets/files/zub_remote_config.h"
#include "assets/files/zub_version.h"
#include "assets/files/zub_version_info.h"
#include "foundation/errors/errors.h"
#include "fuzz_target.h"

namespace qor::fuzz {
namespace {

Bytes Of(const std::string& text) { return Bytes(text.begin(), text.end()); }

std::optional<Bytes> VersionInfo(std::span<const std::uint8_t> bytes) {
    ZubVersionInfo info;
    try {
        info = ZubVersionInfo::ReadFromBytes(bytes);
    } catch (const FormatError&) {
        return std::nullopt;
    }
    try {
        // The version the file names, as the update check reads it.
        const ZubVersion version = info.GetVersion();
        if (ZubVersion::Parse(version.ToString()) != version) Fail("a version does not read back from its text");
    } catch (const FormatError&) {
    } catch (const OutOfRangeError&) {
    }
    return Of(info.ToJson());
}

std::optional<Bytes> RemoteConfig(std::span<const std::uint8_t> bytes) {
    try {
        return Of(ZubRemoteConfig::ReadFromBytes(bytes).ToJson());
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

}  // namespace

std::vector<Bytes> Seeds() {
    return {Of(ZubVersionInfo{"1.0.2", "asset_info_1.0.2.zubinfo"}.ToJson()),
            Of(R"({"version": " +7. 08 .2147483647", "assetInfoFilePath": "a", "extra": [1, {"b": null}]})"),
            Of(R"({"remoteAssetUrl": "https://cdn.example.com/assets/"})"), Of("{}")};
}

}  // namespace qor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qor::fuzz::CheckRoundTrip({data, size}, qor::fuzz::VersionInfo);
    qor::fuzz::CheckRoundTrip({data, size}, qor::fuzz::RemoteConfig);
    return 0;
}
