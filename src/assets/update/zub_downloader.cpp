/*
 * Brings an installation to a new version in stages: fetch the listed files, copy the bundles to
 * their installed place, write the new catalogue and version file, then delete files that are no
 * longer needed. The downloader runs one operation at a time over a shared index. A completion
 * marks the item, saves the list and moves on; a failure arms a timer that tries the same item
 * again. Items already marked in the list are skipped, so finished work is not repeated. The
 * downloader and its operations must be held by shared_ptr, since callbacks reach them through
 * weak references.
 */
#include "assets/update/zub_downloader.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <fstream>

#include "assets/files/zub_file_name.h"
#include "assets/files/zub_hash_utility.h"
#include "assets/files/zub_path_helper.h"
#include "assets/files/zub_signature.h"
#include "assets/update/zub_version_check.h"
#include "foundation/errors/errors.h"
#include "platform/engine/assets/asset_bundle_file.h"
#include "platform/engine/base/application.h"
#include "platform/engine/base/engine_error.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/io/atomic_file.h"
#include "platform/engine/web/web_request.h"

namespace qor {

namespace {

const char* TypeName(ZubDownloadItemType type) { return type == ZubDownloadItemType::Bundle ? "Bundle" : "Resource"; }
const char* LocationName(ZubFileLocation location) { return location == ZubFileLocation::Local ? "Local" : "Download"; }

// The stored XXH64 digest (least significant byte first) as the value's 16 hex digits.
std::string DigestText(std::span<const std::uint8_t> digest) {
    std::string text;
    char buffer[3];
    // An 8-byte digest is printed from its last byte to its first: stored bytes 88 77 66 55 44 33
    // 22 11 give "1122334455667788".
    if (digest.size() == 8) {
        for (auto it = digest.rbegin(); it != digest.rend(); ++it) {
            std::snprintf(buffer, sizeof buffer, "%02x", *it);
            text += buffer;
        }
        return text;
    }
    // A digest of another length has no byte order to undo and is printed as stored.
    for (const std::uint8_t b : digest) {
        std::snprintf(buffer, sizeof buffer, "%02x", b);
        text += buffer;
    }
    return text;
}

// Without a host loop the time is 0, which does no harm to the retry timer: no frame would reach
// it then either.
double HostTime() {
    const engine::HostLoop* loop = engine::HostLoop::instance();
    return loop ? static_cast<double>(loop->time().unscaledTimeSinceStart()) : 0.0;
}

// The last segment of the remote catalogue URL, which names the installed copy.
std::string InstalledCatalogueName(const std::string& url) {
    // "a/b/list.json" gives "list.json"; a text without a slash is taken whole.
    const std::size_t slash = url.find_last_of('/');
    std::string name = slash == std::string::npos ? url : url.substr(slash + 1);
    // The version file and the download list are written to the same folder as the catalogue, so a
    // catalogue with either name would overwrite it.
    if (!IsSafeZubFileName(name) || name.find('/') != std::string::npos || name == "version.json" ||
        name == ZubDownloadListFile::Filename) {
        throw FormatError("Unsafe catalogue name '" + name + "'");
    }
    return name;
}

}  // namespace

void ZubWriteInstalledFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::error_code ec;
    const std::filesystem::path folder = path.parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (ec) throw IoError("Could not create folder '" + folder.string() + "': " + ec.message());
    // Engine failures are turned into IoError, so callers meet one kind of error for both the
    // folder and the file.
    try {
        engine::WriteFileAtomically(path, bytes);
    } catch (const engine::EngineError& e) {
        throw IoError(e.what());
    }
}

// ---- ZubDownloadFileOperation ----

ZubDownloadFileOperation::ZubDownloadFileOperation(std::string filename, ZubDigest hash, std::int64_t size,
                                                   ZubDownloadItemType type,
                                                   std::shared_ptr<const ZubCatalogueManifest> manifest)
    : filename_(std::move(filename)),
      hash_(std::move(hash)),
      size_(size),
      type_(type),
      manifest_(std::move(manifest)) {}

std::string ZubDownloadFileOperation::GetRemotePath(const std::string& name, ZubDownloadItemType type) {
    switch (type) {
        case ZubDownloadItemType::Bundle: return ZubPathHelper::GetRemoteAssetPath(name);
        case ZubDownloadItemType::Resource: return ZubPathHelper::GetRemoteResourcePath(name);
    }
    throw ArgumentError("");
}

// Resources have no separate raw place: this path and the processed one are the same, so a fetched
// resource is installed as soon as it is written. Bundles go to a raw path first and are copied by
// ZubRecompressFileOperation.
std::string ZubDownloadFileOperation::GetUnprocessedPath(const std::string& name, ZubDownloadItemType type) {
    switch (type) {
        case ZubDownloadItemType::Bundle: return ZubPathHelper::GetLocalUnprocessedAssetPath(name);
        case ZubDownloadItemType::Resource: return ZubPathHelper::GetDownloadedResourcePath(name);
    }
    throw ArgumentError("");
}

std::string ZubDownloadFileOperation::GetProcessedPath(const std::string& name, ZubDownloadItemType type) {
    switch (type) {
        case ZubDownloadItemType::Bundle: return ZubPathHelper::GetDownloadedAssetPath(name);
        case ZubDownloadItemType::Resource: return ZubPathHelper::GetDownloadedResourcePath(name);
    }
    throw ArgumentError("");
}

void ZubDownloadFileOperation::Run() {
    if (!BeginRun()) return;
    // The name is checked before it becomes part of a remote address or a local path.
    CheckZubFileName(filename_, TypeName(type_));
    www_ = engine::WebRequest::Get(GetRemotePath(filename_, type_));
    // More bytes than the catalogue names are refused as they arrive.
    www_->SetMaxBytes(static_cast<std::size_t>(std::max<std::int64_t>(size_, 0)));
    // The operation owns the request, so a strong reference in the request's listener would form a
    // cycle that keeps both alive.
    std::weak_ptr<ZubOperation> self = weak_from_this();
    www_->completed.Add([self](engine::WebRequest& request) {
        const auto op = self.lock();
        if (!op || op->finished()) return;
        auto& download = static_cast<ZubDownloadFileOperation&>(*op);
        // OnReceived writes a file and may throw. The exception becomes this operation's error, so
        // that the downloader's retry sees it, unless the operation had already finished when it
        // was thrown.
        try {
            download.OnReceived(request);
        } catch (const std::exception& e) {
            if (!download.finished()) download.Error(e.what());
        }
    });
    www_->Send();
}

// Checks go from cheap to costly: transfer result, size, XXH64, then the signed SHA-256. Nothing
// is written until all have passed, so a rejected download leaves no file behind.
void ZubDownloadFileOperation::OnReceived(engine::WebRequest& request) {
    www_.reset();
    const std::string expected = std::to_string(size_);
    if (!request.succeeded()) {
        // The transfer was cut off at the limit, so the real size is unknown and the message can
        // only say that it is more than expected.
        if (request.overLimit()) {
            Error("Downloaded " + filename_ + " size mismatch. Expected: " + expected + "B, Actual: more than " +
                  expected + "B");
            return;
        }
        engine::LogWarning("Download of '" + filename_ + "' failed: " + request.error());
        Error("Failed to download file '" + filename_ + "'");
        return;
    }
    const std::vector<std::uint8_t> bytes = request.TakeBytes();
    // The byte limit stops files that are too long; this also catches those that are too short.
    if (static_cast<std::int64_t>(bytes.size()) != size_) {
        Error("Downloaded " + filename_ + " size mismatch. Expected: " + expected +
              "B, Actual: " + std::to_string(bytes.size()) + "B");
        return;
    }
    const ZubDigest actual = ZubHashUtility::ComputeXXHash(bytes);
    if (!ZubHashUtility::AreEqual(actual, hash_)) {
        Error("Downloaded " + filename_ + " hash mismatch. Expected: " + DigestText(hash_) +
              ", Actual: " + DigestText(actual));
        return;
    }
    // XXH64 catches damage; only the signed SHA-256 says the bytes are the publisher's.
    const ZubSha256* vouched = manifest_ ? manifest_->Find(type_, filename_) : nullptr;
    // Without a manifest the lookup is null as well, so no file is accepted.
    if (vouched == nullptr) {
        Error("Downloaded " + filename_ + " is not listed by the catalogue's signature");
        return;
    }
    if (ZubSignature::Sha256(bytes) != *vouched) {
        Error("Downloaded " + filename_ + " does not match the catalogue's signature");
        return;
    }
    // Written before Complete, because the listeners mark the item as downloaded and may start the
    // next step at once.
    ZubWriteInstalledFile(GetUnprocessedPath(filename_, type_), bytes);
    Complete();
}

// ---- ZubRecompressFileOperation ----

// Streams one file into its installed place, a bounded number of chunks per host
// frame (all at once without a host loop). The operation owns it; the report is
// the last thing a frame does with it.
class ZubRecompressFileOperation::Copy final : public engine::FrameListener {
public:
    Copy(ZubRecompressFileOperation& owner, std::filesystem::path source, std::filesystem::path target, bool check)
        : owner_(owner),
          source_(std::move(source)),
          target_(std::move(target)),
          check_(check),
          loop_(engine::HostLoop::instance()) {
        // From here the host loop drives the copy through FrameUpdate; the constructor itself
        // reads nothing.
        if (loop_ != nullptr) loop_->AddListener(this);
    }
    ~Copy() override { StopListening(); }
    Copy(const Copy&) = delete;
    Copy& operator=(const Copy&) = delete;

    // Without a host loop nothing would ever call FrameUpdate.
    void RunNowWithoutLoop() {
        if (loop_ == nullptr) FrameUpdate();
    }

    // Runs one share of the copy and reports to the owner when it ends, whether by success or by
    // an exception from Step. A true result from Step means there is more to do next frame.
    void FrameUpdate() override {
        if (done_) return;
        // The report may end the owner's last holder; it lives until this call returns.
        const ZubOperationPtr keep = owner_.shared_from_this();
        std::string failure;
        try {
            if (Step()) return;
        } catch (const std::exception& e) {
            failure = e.what();
        }
        // The copy is marked done, unhooked and its files closed before the report, since the
        // owner's listeners may go on to delete the source file.
        done_ = true;
        StopListening();
        writer_.reset();  // an unfinished copy leaves the target as it was
        in_.close();
        owner_.OnCopied(failure.empty() ? nullptr : &failure);
    }

private:
    // One frame's share; false once the file is copied and committed.
    bool Step() {
        // The first call does the setup. The bundle check comes before the writer is made, so a
        // damaged source is found before the target is touched.
        if (!in_.is_open()) {
            if (check_) engine::AssetBundleFile::CheckFile(source_);
            in_.open(source_, std::ios::binary);
            if (!in_) throw IoError("Could not read file '" + source_.string() + "'");
            std::error_code ec;
            const std::filesystem::path folder = target_.parent_path();
            if (!folder.empty()) std::filesystem::create_directories(folder, ec);
            if (ec) throw IoError("Could not create folder '" + folder.string() + "': " + ec.message());
            try {
                writer_ = std::make_unique<engine::AtomicFileWriter>(target_);
            } catch (const engine::EngineError& e) {
                throw IoError(e.what());
            }
            buffer_.resize(kCopyChunk);
        }
        // Without a host loop the count does not matter and the loop runs until the file is
        // committed or a step throws. With one, it stops after kCopyChunksPerFrame chunks.
        for (int chunk = 0; loop_ == nullptr || chunk < kCopyChunksPerFrame; ++chunk) {
            in_.read(reinterpret_cast<char*>(buffer_.data()), static_cast<std::streamsize>(buffer_.size()));
            const auto n = static_cast<std::size_t>(in_.gcount());
            // Reading past the end also sets the stream's fail state, so only bad() is taken as a
            // real read error.
            if (in_.bad()) throw IoError("Could not read file '" + source_.string() + "'");
            try {
                if (n > 0) writer_->Write(std::span<const std::uint8_t>(buffer_.data(), n));
                // A short read marks the end of the file. A file of exactly two chunks needs a
                // third read, which yields 0 bytes and leads to the commit.
                if (n < buffer_.size()) {
                    writer_->Commit();
                    return false;
                }
            } catch (const engine::EngineError& e) {
                throw IoError(e.what());
            }
        }
        return true;
    }
    void StopListening() {
        // The loop may have been replaced or have gone since the constructor ran, so the stored
        // pointer is used only if it is still the current one. Clearing it makes the second call,
        // from the destructor, do nothing.
        if (loop_ != nullptr && engine::HostLoop::instance() == loop_) loop_->RemoveListener(this);
        loop_ = nullptr;
    }

    ZubRecompressFileOperation& owner_;
    std::filesystem::path source_;
    std::filesystem::path target_;
    bool check_;
    engine::HostLoop* loop_;
    bool done_ = false;
    std::ifstream in_;
    std::unique_ptr<engine::AtomicFileWriter> writer_;
    std::vector<std::uint8_t> buffer_;
};

ZubRecompressFileOperation::ZubRecompressFileOperation(std::string filename, ZubDownloadItemType type,
                                                       ZubFileLocation location)
    : filename_(std::move(filename)), type_(type), location_(location) {}

// Defined here because destroying the owned Copy needs its full definition, which only this source
// has.
ZubRecompressFileOperation::~ZubRecompressFileOperation() = default;

void ZubRecompressFileOperation::Run() {
    if (!BeginRun()) return;
    engine::Log("copy " + filename_ + " (" + TypeName(type_) + ") [" + LocationName(location_) + "]");
    CheckZubFileName(filename_, TypeName(type_));
    std::string source;
    if (location_ == ZubFileLocation::Download) {
        // A downloaded resource already lies at its installed path, so there is nothing to copy
        // and the operation completes at once.
        if (type_ == ZubDownloadItemType::Resource) {
            Complete();
            return;
        }
        source = ZubDownloadFileOperation::GetUnprocessedPath(filename_, type_);
    } else {
        source = type_ == ZubDownloadItemType::Resource ? ZubPathHelper::GetLocalResourcePath(filename_)
                                                        : ZubPathHelper::GetLocalAssetPath(filename_);
    }
    // A downloaded bundle is checked first; a shipped file is copied unchanged.
    copy_ = std::make_unique<Copy>(*this, source, ZubDownloadFileOperation::GetProcessedPath(filename_, type_),
                                   location_ == ZubFileLocation::Download);
    // With a host loop this does nothing and Run returns while the copy is still under way;
    // without one the whole file is copied before Run returns.
    copy_->RunNowWithoutLoop();
}

// Called by the Copy while it is still on the stack, so copy_ must not be reset here. An operation
// that was finished by other means in the meantime keeps its result.
void ZubRecompressFileOperation::OnCopied(const std::string* failure) {
    if (finished()) return;
    if (failure != nullptr) {
        Error("Load bundle failed: '" + filename_ + "': " + *failure);
        return;
    }
    Complete();
}

// ---- ZubClearFileOperation ----

void ZubClearFileOperation::Run() {
    if (!BeginRun()) return;
    // An unsafe name is skipped, and a failed removal is ignored through ec. The operation
    // completes in either case, so a leftover file never holds up an update.
    if (IsSafeZubFileName(filename_)) {
        const std::string path = isProcessed_ ? ZubDownloadFileOperation::GetProcessedPath(filename_, type_)
                                              : ZubDownloadFileOperation::GetUnprocessedPath(filename_, type_);
        std::error_code ec;
        engine::RemoveFile(path, ec);
    }
    Complete();
}

// ---- ZubDownloader ----

// Hands the next attempt to the host loop once its delay has passed. It listens
// for the downloader's whole life, so no listener is added or removed mid-frame.
class ZubDownloader::RetryTimer final : public engine::FrameListener {
public:
    explicit RetryTimer(ZubDownloader& owner) : owner_(owner), loop_(engine::HostLoop::instance()) {
        if (loop_) loop_->AddListener(this);
    }
    ~RetryTimer() override {
        if (loop_ && engine::HostLoop::instance() == loop_) loop_->RemoveListener(this);
    }
    RetryTimer(const RetryTimer&) = delete;
    RetryTimer& operator=(const RetryTimer&) = delete;
    // There is a single slot: arming again replaces the earlier time.
    void Arm(double at) {
        armed_ = true;
        at_ = at;
    }
    void FrameUpdate() override {
        if (!armed_ || HostTime() < at_) return;
        // Disarmed before the call, because HandleNextFile may fail at once and arm the timer
        // again; clearing the flag afterwards would lose that retry.
        armed_ = false;
        owner_.HandleNextFile();
    }

private:
    ZubDownloader& owner_;
    engine::HostLoop* loop_;
    bool armed_ = false;
    double at_ = 0.0;
};

ZubDownloader::ZubDownloader(std::shared_ptr<ZubDownloadListFile> file, ZubVersionInfo newVersion)
    : file_(std::move(file)), newVersion_(std::move(newVersion)), retry_(std::make_unique<RetryTimer>(*this)) {
    if (!file_) throw ArgumentNullError("file");
    totalSize_ = file_->CalculateTotalDownloadSize();
    // Items already marked as downloaded are skipped later and not added by OnFileDone, so their
    // bytes have to be counted here for isDone to find both sizes equal.
    downloadedSize_ = file_->CalculateDownloadedSize();
}

ZubDownloader::~ZubDownloader() = default;

void ZubDownloader::Start() {
    currentState_ = ZubDownloaderState::Downloading;
    HandleNextFile();
}

std::string ZubDownloader::currentFilename() const {
    const bool working =
        currentState_ == ZubDownloaderState::Downloading || currentState_ == ZubDownloaderState::Decompressing;
    // The index can lie outside the list: it is -1 while a failed first file waits for its retry,
    // and equals the item count once a pass is over.
    if (!working || currentIndex_ < 0 || currentIndex_ >= static_cast<int>(file_->items.size())) return {};
    return file_->items[static_cast<std::size_t>(currentIndex_)].name;
}

float ZubDownloader::progress() const {
    if (currentState_ == ZubDownloaderState::Downloading) {
        // Grows by whole files, as bytes are added only when a file is done: 30 of 120 bytes give
        // 0.25. A total of 0 counts as full progress and avoids the division.
        return totalSize_ > 0 ? static_cast<float>(downloadedSize_) / static_cast<float>(totalSize_) : 1.0f;
    }
    // Over every item, resources too: CalculateCount counts bundles only and would pass 1.
    const std::size_t count = file_->items.size();
    return count > 0 ? static_cast<float>(recompressedCount()) / static_cast<float>(count) : 1.0f;
}

// Counts every bundle in the list, whether or not it has been copied yet.
int ZubDownloader::totalCompressedCount() const {
    return static_cast<int>(std::count_if(file_->items.begin(), file_->items.end(), [](const ZubDownloadItemChunk& i) {
        return i.type == ZubDownloadItemType::Bundle;
    }));
}

// Having all files in place is not enough: installed_ is set only after the version file has been
// written.
bool ZubDownloader::isDone() const { return installed_ && totalSize_ == downloadedSize_ && allCompressed(); }

// Advances to the next unfinished item of the current stage and starts one operation for it, then
// returns. The chain goes on from the listeners or the retry timer, and passes to NextState after
// the last item.
void ZubDownloader::HandleNextFile() {
    while (true) {
        // Once the application stops playing the chain ends here, and no further operation or
        // retry is started.
        if (!engine::Application::isPlaying()) return;
        ++currentIndex_;
        if (currentIndex_ >= static_cast<int>(file_->items.size())) {
            NextState();
            return;
        }
        const ZubDownloadItemChunk& item = file_->items[static_cast<std::size_t>(currentIndex_)];
        // Lets an operation outlive the downloader without calling into it. The reference is empty
        // if no shared_ptr owns the downloader, and the chain would then stop after one file.
        std::weak_ptr<ZubDownloader> self = weak_from_this();
        if (currentState_ == ZubDownloaderState::Downloading) {
            if (item.downloaded) continue;
            operation_ =
                std::make_shared<ZubDownloadFileOperation>(item.name, item.hash, item.size, item.type, file_->manifest);
            operation_->complete.Add([self](ZubOperation&) {
                if (auto d = self.lock()) d->OnFileDone(true);
            });
        } else if (currentState_ == ZubDownloaderState::Decompressing) {
            if (item.recompressed) continue;
            operation_ = std::make_shared<ZubRecompressFileOperation>(item.name, item.type, ZubFileLocation::Download);
            operation_->complete.Add([self](ZubOperation&) {
                if (auto d = self.lock()) d->OnFileDone(false);
            });
        } else {
            return;
        }
        operation_->error.Add([self](ZubOperation&, const std::string& message) {
            if (auto d = self.lock()) d->OnAttemptFailed(message, true);
        });
        // An operation may finish inside Run, and OnFileDone then starts the next one and replaces
        // operation_. This copy keeps the running operation alive until its Run returns.
        const ZubOperationPtr running = operation_;
        ZubRunGuarded(*running);
        return;
    }
}

// Marks the current item and saves the list before moving on, so the stored list knows of each
// finished file. The index must still point at the item the operation was made for.
void ZubDownloader::OnFileDone(bool downloaded) {
    ZubDownloadItemChunk& item = file_->items[static_cast<std::size_t>(currentIndex_)];
    (downloaded ? item.downloaded : item.recompressed) = true;
    try {
        SaveList();
    } catch (const std::exception& e) {
        (downloaded ? item.downloaded : item.recompressed) = false;
        // The flag was taken back above, so the retry does not skip this item but runs its
        // operation again.
        OnAttemptFailed(e.what(), true);
        return;
    }
    // Added only after the list is saved; otherwise an item repeated because of a failed save
    // would be counted twice.
    if (downloaded) downloadedSize_ += item.size;
    // The delay depends on failures in a row, so a success returns it to its shortest value.
    failures_ = 0;
    HandleNextFile();
}

void ZubDownloader::OnAttemptFailed(const std::string& message, bool stepBack) {
    error.Invoke(message);
    // HandleNextFile advances before it looks, so stepping back makes it meet the same item: index
    // 4 becomes 3 now and 4 again at the retry.
    if (stepBack) --currentIndex_;
    double delay = kFirstRetryDelay;
    // The delay doubles for each earlier failure in a row: none gives the first delay, three give
    // eight times that, up to the longest delay. Stopping at the limit keeps the loop short
    // however high the count climbs, as retries have no upper number.
    for (int i = 0; i < failures_ && delay < kLongestRetryDelay; ++i) delay *= 2;
    delay = std::min(delay, kLongestRetryDelay);
    ++failures_;
    retry_->Arm(HostTime() + delay);
}

void ZubDownloader::SaveList() {
    file_->WriteToFile(ZubPathHelper::GetDownloadedAssetPath(ZubDownloadListFile::Filename));
}

void ZubDownloader::NextState() {
    if (currentState_ == ZubDownloaderState::Downloading) {
        // The index has passed every item, but the copy stage may start only if the list agrees
        // that all are downloaded.
        if (!file_->HasAllDownloaded()) throw InvalidOperationError("下载未完成");
        currentState_ = ZubDownloaderState::Decompressing;
        // HandleNextFile adds one before use, so the second pass starts at item 0.
        currentIndex_ = -1;
        HandleNextFile();
        return;
    }
    if (currentState_ != ZubDownloaderState::Decompressing) return;
    // Every file is installed: the raw downloads are of no further use, and a
    // kill after the version file can no longer leave them behind.
    ClearRawDownloads();
    try {
        InstallVersion();
    } catch (const std::exception& e) {
        // The install is tried again from its start: the index stays past the last item.
        OnAttemptFailed(e.what(), true);
        return;
    }
    // Waits until the new version file is written, since the version in effect until then may
    // still use these files.
    ClearUnnecessaryFiles();
    failures_ = 0;
    installed_ = true;
    // With no listener attached, Complete is not called here; the installed state is still visible
    // through isDone.
    if (complete.size() > 0) Complete();
}

void ZubDownloader::InstallVersion() {
    if (!file_->newInfo) throw InvalidOperationError("The download list has no catalogue to install");
    // Without an earlier catalogue there are no file locations to carry over, and the new one is
    // written as it is.
    if (file_->oldInfo) {
        file_->newInfo->UpdateBundleLocations(*file_->oldInfo);
        file_->newInfo->UpdateResourceLocations(*file_->oldInfo);
    }
    const std::string name = InstalledCatalogueName(newVersion_.assetInfoFilePath);
    // The catalogue goes first, so that the version file never names one that is not there yet.
    file_->newInfo->WriteToFile(ZubPathHelper::GetDownloadedAssetPath(name));
    ZubVersionInfo installed = newVersion_;
    // The installed version refers to the local copy by its bare name. The change is made on a
    // copy, which leaves newVersion_ as it was for another attempt.
    installed.assetInfoFilePath = name;
    // Last: until it is durable the previous version stays in effect.
    installed.WriteToFile(ZubPathHelper::GetDownloadedAssetPath("version.json"));
}

void ZubDownloader::ClearRawDownloads() {
    for (const auto& item : file_->items) {
        // Where both folders are one, the raw download is the installed bundle.
        if (item.type == ZubDownloadItemType::Bundle &&
            ZubDownloadFileOperation::GetUnprocessedPath(item.name, item.type) !=
                ZubDownloadFileOperation::GetProcessedPath(item.name, item.type)) {
            // False selects the raw path, so the installed bundle stays. The operation finishes
            // inside Run, which is why a temporary is enough to hold it.
            ZubRunGuarded(*std::make_shared<ZubClearFileOperation>(item.name, item.type, false));
        }
    }
}

void ZubDownloader::ClearUnnecessaryFiles() {
    currentState_ = ZubDownloaderState::ClearingUnnecessaryFiles;
    for (const auto& item : file_->deleteItems) {
        // True selects the installed path, as these are files of the earlier installation and not
        // fresh downloads.
        ZubRunGuarded(*std::make_shared<ZubClearFileOperation>(item.name, item.type, true));
    }
}

}  // namespace qor
