#pragma once
// Download, verification and installation of a content update, one file at a
// time in list order: every download first, then every install.
//
// Crash safety: a file is held in memory until its size, XXH64 and the signed
// manifest's SHA-256 all match; every file is written through the atomic writer;
// an item's flag is saved only once its file is durable. The new catalogue and
// then "version.json" are written last, and old-only files are deleted after
// them, so a kill at any point leaves the previous content whole and the saved
// list resumes the update at the next check (a cut file is fetched again whole).
// The raw downloads go before the catalogue; a kill between "version.json" and
// the deletes of old-only files leaves those files behind, unused.
//
// Each failed attempt raises `error` and retries the same item after a delay
// that starts at 1 s and doubles up to 60 s (host-loop time).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "assets/files/zub_catalogue_files.h"
#include "assets/files/zub_version_info.h"
#include "assets/runtime/zub_operation.h"
#include "platform/engine/base/callback_list.h"
#include "platform/engine/core/host_loop.h"

namespace qor {

namespace engine {
class WebRequest;
}

enum class ZubDownloaderState : std::int32_t {
    None = 0,
    Downloading = 1,
    ClearingUnnecessaryFiles = 2,
    Decompressing = 3
};

// Replaces the file whole through the atomic writer, creating its folder when
// missing. IoError naming the file when that fails (a full disk, a read-only folder).
void ZubWriteInstalledFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

class ZubDownloadFileOperation final : public ZubOperation {
public:
    ZubDownloadFileOperation(std::string filename, ZubDigest hash, std::int64_t size, ZubDownloadItemType type,
                             std::shared_ptr<const ZubCatalogueManifest> manifest);
    void Run() override;

    static std::string GetRemotePath(const std::string& name, ZubDownloadItemType type);
    static std::string GetUnprocessedPath(const std::string& name, ZubDownloadItemType type);
    static std::string GetProcessedPath(const std::string& name, ZubDownloadItemType type);

private:
    void OnReceived(engine::WebRequest& request);
    std::string filename_;
    ZubDigest hash_;
    std::int64_t size_;
    ZubDownloadItemType type_;
    std::shared_ptr<const ZubCatalogueManifest> manifest_;
    std::shared_ptr<engine::WebRequest> www_;
};

// Installs one file: a downloaded bundle is checked with the bounded bundle
// reader and moved to the download folder on a later tick; a downloaded resource
// is in place already; a shipped file (location Local) is copied unchanged. The
// copy streams through the atomic writer in chunks of kCopyChunk bytes, at most
// kCopyChunksPerFrame of them per host frame, so a file of any size the formats
// allow (up to 2^31-1 bytes) needs no whole-file buffer.
class ZubRecompressFileOperation final : public ZubOperation {
public:
    static constexpr std::size_t kCopyChunk = std::size_t{1} << 20;
    static constexpr int kCopyChunksPerFrame = 32;

    ZubRecompressFileOperation(std::string filename, ZubDownloadItemType type, ZubFileLocation location);
    ~ZubRecompressFileOperation() override;
    void Run() override;

private:
    class Copy;
    // `failure` is the copy's message, null when it succeeded.
    void OnCopied(const std::string* failure);
    std::string filename_;
    ZubDownloadItemType type_;
    ZubFileLocation location_;
    std::unique_ptr<Copy> copy_;
};

// Deletes the processed or unprocessed file; failures are ignored.
class ZubClearFileOperation final : public ZubOperation {
public:
    ZubClearFileOperation(std::string filename, ZubDownloadItemType type, bool isProcessed)
        : filename_(std::move(filename)), type_(type), isProcessed_(isProcessed) {}
    void Run() override;

private:
    std::string filename_;
    ZubDownloadItemType type_;
    bool isProcessed_;
};

class ZubDownloader : public std::enable_shared_from_this<ZubDownloader> {
public:
    static constexpr double kFirstRetryDelay = 1.0;
    static constexpr double kLongestRetryDelay = 60.0;

    ZubDownloader(std::shared_ptr<ZubDownloadListFile> file, ZubVersionInfo newVersion);
    ~ZubDownloader();
    ZubDownloader(const ZubDownloader&) = delete;
    ZubDownloader& operator=(const ZubDownloader&) = delete;

    engine::CallbackList<> complete;
    engine::CallbackList<const std::string&> error;

    void Start();
    void Complete() { complete.Invoke(); }

    ZubDownloaderState currentState() const { return currentState_; }
    std::int64_t totalSize() const { return totalSize_; }
    std::int64_t downloadedSize() const { return downloadedSize_; }
    // Empty unless an item is being downloaded or installed.
    std::string currentFilename() const;
    // 1 for an empty list (nothing left to do), never NaN.
    float progress() const;
    int recompressedCount() const { return file_->CalculateRecompressed(); }
    int totalCompressedCount() const;
    bool allCompressed() const { return file_->AllCompressed(); }
    // True once everything is fetched and installed, with the catalogue and version.
    bool isDone() const;

private:
    class RetryTimer;
    void HandleNextFile();
    void NextState();
    void OnFileDone(bool downloaded);
    void OnAttemptFailed(const std::string& message, bool stepBack);
    void InstallVersion();
    void ClearRawDownloads();
    // The old-only files, once the new version is in effect.
    void ClearUnnecessaryFiles();
    void SaveList();

    ZubDownloaderState currentState_ = ZubDownloaderState::None;
    std::int64_t totalSize_ = 0;
    std::int64_t downloadedSize_ = 0;
    std::shared_ptr<ZubDownloadListFile> file_;
    ZubVersionInfo newVersion_;
    int currentIndex_ = -1;
    bool installed_ = false;
    int failures_ = 0;
    ZubOperationPtr operation_;
    std::unique_ptr<RetryTimer> retry_;
};

}  // namespace qor
