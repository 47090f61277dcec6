#pragma once
// Shared set-up of the content update benchmarks: the loopback server's
// settings, the trusted test key and small file helpers.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "assets/files/zub_settings.h"
#include "runtime/loop/qor_settings.h"
#include "testsupport/loopback_server.h"

namespace qor::bench {

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Points the update settings at the server and trusts the test key; returns
// the private key that signs the server's manifests.
inline std::string InstallUpdateSettings(const test::LoopbackServer& server, bool rawFolder) {
    auto zub = std::make_shared<ZubSettings>();
    zub->localAssetPath = "Bundles";
    zub->localDownloadPath = "Bundles";
    if (rawFolder) zub->localUnprocessedAssetPath = "Raw";
    zub->localNetworkRemoteConfigUrl = server.url("/lan.json");
    zub->remoteConfigUrl = server.url("/config.json");
    ZubSettings::SetInstance(zub);
    const std::filesystem::path golden = std::filesystem::path(QOR_BENCH_GOLDEN);
    auto qor = std::make_unique<QorSettings>();
    qor->trustedServerPublicKeys = {ReadText(golden / "test_key_a.pub.pem")};
    QorSettings::SetInstance(std::move(qor));
    return ReadText(golden / "test_key_a.pem");
}

}  // namespace qor::bench
