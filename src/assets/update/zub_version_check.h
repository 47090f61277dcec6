#pragma once
// The content version check, as operations of the library's scheduler:
//
//   ZubCheckVersionOperation
//     ├─ ZubCheckLocalVersionOperation    installed "version.json", else the shipped one
//     │                                   (a damaged installed one, or its damaged
//     │                                   catalogue, is logged and counts as absent;
//     │                                   the first-run copy is then due again)
//     └─ ZubCheckRemoteVersionOperation   remote configuration (local network first),
//                                         then the signed remote "version.json"
//   ZubGenerateDownloadListOperation      saved list, both catalogues (the remote one
//                                         signed), then the difference or the resume
//
// Every file and URL is read by a ZubReadFileOperation over the engine's web
// requests, so each read completes in a later frame. A failure wraps the message
// of the read that failed: "Version check failed. \nVersion info cannot be found
// in remote asset folder. \nRead file failed: '<url>': <engine error>". A remote
// file whose signature does not hold fails its read with "'<url>': signature does
// not verify" (assets/files/zub_signature_format.md).
//
// The remote configuration is not signed: read over http or https, its content
// address ("remoteAssetUrl") must be an http or https URL too, or the configuration
// is refused (the local network one falls back to the public one, the public one
// fails the check); only a configuration that the shipped settings name as a local
// file may give a file URL.
//
// Bounds: every read fails after 30 s without a byte (the web requests' stall
// limit) and past its size limit: 1 MiB, or 256 MiB for catalogues, their ".sig"
// and the saved download list.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/files/zub_catalogue_files.h"
#include "assets/files/zub_signature.h"
#include "assets/files/zub_version_info.h"
#include "assets/runtime/zub_operation.h"

namespace qor {

namespace engine {
class WebRequest;
}

using ZubBytes = std::vector<std::uint8_t>;

class ZubReadFileOperation final : public ZubTypedOperation<ZubBytes> {
public:
    static constexpr std::size_t kSmallFileLimit = std::size_t{1} << 20;
    static constexpr std::size_t kCatalogueLimit = std::size_t{256} << 20;

    // A path without "://" is read as a file URL of its absolute form.
    explicit ZubReadFileOperation(std::string path, std::optional<int> timeoutSeconds = std::nullopt,
                                  std::size_t maxBytes = kSmallFileLimit);
    void Run() override;
    const std::string& url() const { return url_; }
    // The bytes read, without a copy; empty until complete.
    const ZubBytes& bytes() const;

private:
    std::string path_;
    std::optional<int> timeout_;
    std::size_t maxBytes_;
    std::shared_ptr<engine::WebRequest> www_;
    std::string url_;
};

// Reads and parses a catalogue. With `signedFor`, the catalogue's ".sig" is read
// too and must verify (signature, version and digest) before the bytes are parsed.
class ZubReadAssetInfoFileOperation final : public ZubTypedOperation<std::shared_ptr<ZubAssetInfoFile>> {
public:
    explicit ZubReadAssetInfoFileOperation(std::string path, std::optional<std::string> signedFor = std::nullopt);
    void Run() override;
    // The verified manifest of a signed read; null otherwise.
    const std::shared_ptr<const ZubCatalogueManifest>& manifest() const { return manifest_; }

private:
    void Fail(const std::string& message);
    void OnRead();
    std::string path_;
    std::optional<std::string> signedFor_;
    std::shared_ptr<ZubReadFileOperation> operation_;
    std::shared_ptr<ZubReadFileOperation> signature_;
    std::shared_ptr<ZubParallelOperation> reads_;
    std::shared_ptr<const ZubCatalogueManifest> manifest_;
};

class ZubCheckLocalVersionOperation final : public ZubTypedOperation<ZubVersionInfo> {
public:
    explicit ZubCheckLocalVersionOperation(bool readAssetInfoFile) : readAssetInfoFile_(readAssetInfoFile) {}
    void Run() override;

    ZubVersionInfoSource source = ZubVersionInfoSource::Local;
    // The local catalogue, when asked for; null otherwise.
    std::shared_ptr<ZubAssetInfoFile> assetInfoFile;

private:
    void OnDownloadFolderRead();
    void OnLocalAssetRead();
    void InstalledDamaged(const std::string& file, const std::string& reason);
    void Found(ZubVersionInfo info);
    std::shared_ptr<ZubReadFileOperation> checkDownloadFolderOperation_;
    std::shared_ptr<ZubReadFileOperation> checkLocalAssetOperation_;
    std::shared_ptr<ZubReadAssetInfoFileOperation> readOperation_;
    ZubVersionInfo versionInfo_;
    bool readAssetInfoFile_;
};

class ZubCheckRemoteVersionOperation final : public ZubTypedOperation<ZubVersionInfo> {
public:
    void Run() override;

private:
    void OnLocalConfigRead();
    void OnRemoteConfigRead();
    void UseConfig();
    void OnVersionInfoRead();
    std::shared_ptr<ZubReadFileOperation> readLocalConfigOperation_;
    std::shared_ptr<ZubReadFileOperation> readRemoteConfigOperation_;
    std::shared_ptr<ZubReadFileOperation> readVersionInfoOperation_;
    std::shared_ptr<ZubReadFileOperation> readSignatureOperation_;
    std::shared_ptr<ZubParallelOperation> versionReads_;
};

class ZubCheckVersionOperation final : public ZubOperation {
public:
    void Run() override;

    ZubVersionInfo localVersion;
    ZubVersionInfo remoteVersion;
    ZubVersionInfoSource localVersionSource() const;

private:
    std::shared_ptr<ZubCheckLocalVersionOperation> localVersionOperation_;
    std::shared_ptr<ZubCheckRemoteVersionOperation> remoteVersionOperation_;
    std::shared_ptr<ZubParallelOperation> parallelOperation_;
};

class ZubGenerateDownloadListOperation final : public ZubTypedOperation<std::shared_ptr<ZubDownloadListFile>> {
public:
    // `versionInfo` is the remote one: its catalogue must be signed for its version.
    ZubGenerateDownloadListOperation(std::string localAssetInfoPath, std::string remoteAssetInfoPath,
                                     ZubVersionInfo versionInfo);
    void Run() override;

private:
    void OnSavedListRead();
    void OnCataloguesRead();
    std::string localAssetInfoPath_;
    std::string remoteAssetInfoPath_;
    ZubVersionInfo versionInfo_;
    std::shared_ptr<ZubReadFileOperation> savedListOperation_;
    std::shared_ptr<ZubReadAssetInfoFileOperation> localAssetInfoOperation_;
    std::shared_ptr<ZubReadAssetInfoFileOperation> remoteAssetInfoOperation_;
    std::shared_ptr<ZubParallelOperation> parallelOperation_;
    std::optional<ZubDownloadListFile> downloadList_;
};

}  // namespace qor
