/*
 * Walks the update flow as a small state machine whose stage is moved by callbacks, while Frame
 * only records what a progress screen would show. Start leads to the first-run copy or straight to
 * the version check, and each step begins the next one from its completion handler. Handlers are
 * added before the work they listen to is started, except for the download, whose early end is
 * tested for separately. The handlers hold `this`, and the manager and loader they are added to
 * are shared, so subscriptions are removed once answered or on destruction.
 */
#pragma once
// A headless driver of the update screens' calls, in the start-up scene's order:
// Initialize, the first-run copy when due, CheckVersion, the question, StartDownload,
// `complete` or `isDone`, ZubLoader.Initialize and InitializeSoundBanks. Each frame
// it reads what the screens show, as they would.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/update/zub_loader.h"
#include "assets/update/zub_update_manager.h"

namespace qor::test {

class ZubUpdateScreens {
public:
    // Ready, Declined and Failed are the end stages. Asking passes at once, because the answer is
    // fixed in the constructor.
    enum class Stage { Copying, Checking, Asking, Downloading, Starting, Ready, Declined, Failed };

    // What one frame showed: the stage, the downloader's state, the pair the
    // progress bar was given and the file name.
    struct Shown {
        Stage stage;
        ZubDownloaderState state;
        std::int64_t done;
        std::int64_t total;
        std::string filename;
    };

    // `accept` answers the download question.
    explicit ZubUpdateScreens(bool accept) : accept_(accept) {}
    ~ZubUpdateScreens() {
        // A token still set means that the library has not reported yet, and its event would
        // otherwise keep a handler to a destroyed object.
        if (loaderToken_) ZubLoader::initializeComplete().Remove(*loaderToken_);
        UnsubscribeCheck();
    }
    // A copy would hold the same tokens while the handlers still pointed at the first object.
    ZubUpdateScreens(const ZubUpdateScreens&) = delete;
    ZubUpdateScreens& operator=(const ZubUpdateScreens&) = delete;

    // The start step.
    void Start() {
        auto& manager = ZubUpdateManager::instance();
        manager.Initialize();
        if (!ZubStreamingAssetsOperation::IsDue()) {
            CheckVersion();
            return;
        }
        stage_ = Stage::Copying;
        copy_ = manager.CopySteamingAssets();
        // Both handlers are in place before the copy runs, so an end inside the first run is not
        // missed.
        copy_->complete.Add([this](ZubOperation&) { CheckVersion(); });
        copy_->error.Add([this](ZubOperation&, const std::string& message) { Fail(message); });
        ZubRunGuarded(*copy_);
    }

    // The frame step, after the host loop's frame.
    void Frame() {
        // The downloader is tested first because copy_ stays set after the copy has ended. Until a
        // download starts, the finished copy's pair goes on being shown, even while checking.
        if (downloader_) {
            if (downloader_->isDone()) return;
            // This pair counts files while the other one adds up sizes, so values can be compared
            // only within one state.
            if (downloader_->currentState() == ZubDownloaderState::Decompressing) {
                Show(downloader_->recompressedCount(), downloader_->totalCompressedCount());
            } else if (downloader_->currentState() == ZubDownloaderState::Downloading) {
                Show(downloader_->downloadedSize(), downloader_->totalSize());
            }
        } else if (copy_) {
            const auto [done, total] = copy_->progress();
            Show(done, total);
        }
    }

    Stage stage() const { return stage_; }
    const std::optional<ZubVersionCheckResult>& result() const { return result_; }
    const std::shared_ptr<ZubDownloader>& downloader() const { return downloader_; }
    const std::vector<std::string>& errors() const { return errors_; }
    const std::vector<Shown>& shown() const { return shown_; }

private:
    void CheckVersion() {
        stage_ = Stage::Checking;
        auto& manager = ZubUpdateManager::instance();
        checkToken_ = manager.versionCheck.Add([this](const ZubVersionCheckResult& r) { OnVersionCheck(r); });
        errorToken_ = manager.error.Add([this](const std::string& message) {
            // Either answer removes both handlers, so a later check on the shared manager does not
            // reach this object.
            UnsubscribeCheck();
            Fail(message);
        });
        manager.CheckVersion();
    }
    void UnsubscribeCheck() {
        auto& manager = ZubUpdateManager::instance();
        if (checkToken_) manager.versionCheck.Remove(*checkToken_);
        if (errorToken_) manager.error.Remove(*errorToken_);
        // Clearing the tokens lets the destructor call this again without effect.
        checkToken_.reset();
        errorToken_.reset();
    }
    void OnVersionCheck(const ZubVersionCheckResult& result) {
        UnsubscribeCheck();
        result_ = result;
        if (!result.needsUpdate) {
            LoadAssetLibrary();
            return;
        }
        stage_ = Stage::Asking;
        if (!accept_) {
            stage_ = Stage::Declined;
            return;
        }
        // Set before the download starts, because OnDownloadComplete does nothing in another
        // stage.
        stage_ = Stage::Downloading;
        downloader_ = ZubUpdateManager::instance().StartDownload();
        downloader_->complete.Add([this] { OnDownloadComplete(); });
        // An error is only noted here and the stage stays Downloading; the flow moves on through
        // completion alone.
        downloader_->error.Add([this](const std::string& message) { errors_.push_back(message); });
        // A download that ended inside StartDownload did so before the handlers existed, so its
        // end is picked up here.
        if (downloader_->isDone()) OnDownloadComplete();
    }
    void OnDownloadComplete() {
        // Once: `complete` may come from inside StartDownload and from the isDone test.
        if (stage_ != Stage::Downloading) return;
        LoadAssetLibrary();
    }
    void LoadAssetLibrary() {
        stage_ = Stage::Starting;
        // Added before Initialize, so a library that is ready at once is still heard. The handler
        // removes itself and clears the token, which leaves the destructor nothing to remove.
        loaderToken_ = ZubLoader::initializeComplete().Add([this] {
            ZubLoader::initializeComplete().Remove(*loaderToken_);
            loaderToken_.reset();
            stage_ = Stage::Ready;
        });
        ZubLoader::Initialize();
        ZubLoader::InitializeSoundBanks();
    }
    void Fail(const std::string& message) {
        errors_.push_back(message);
        stage_ = Stage::Failed;
    }
    void Show(std::int64_t done, std::int64_t total) {
        shown_.push_back({stage_, downloader_ ? downloader_->currentState() : ZubDownloaderState::None, done, total,
                          downloader_ ? downloader_->currentFilename() : std::string()});
    }

    bool accept_;
    Stage stage_ = Stage::Checking;
    std::shared_ptr<ZubStreamingAssetsOperation> copy_;
    std::shared_ptr<ZubDownloader> downloader_;
    std::optional<ZubVersionCheckResult> result_;
    std::optional<int> checkToken_;
    std::optional<int> errorToken_;
    std::optional<int> loaderToken_;
    std::vector<std::string> errors_;
    std::vector<Shown> shown_;
};

}  // namespace qor::test
