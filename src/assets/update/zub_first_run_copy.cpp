/*
 * Copies the shipped content into the writable folders through a chain of callbacks: the shipped
 * version names the catalogue, the catalogue gives the copies, and the finished copies are
 * recorded in the preferences. Each step keeps its inner operation in a member because the next
 * step reads that operation's output, and an error in one step fails the whole operation. The
 * recorded value, compared with the configured base version, decides whether the copy is due.
 */
#include "assets/update/zub_first_run_copy.h"

#include <filesystem>

#include "assets/files/zub_catalogue_files.h"
#include "assets/files/zub_path_helper.h"
#include "assets/files/zub_settings.h"
#include "assets/files/zub_version_info.h"
#include "assets/runtime/zub_follow.h"
#include "assets/update/zub_downloader.h"
#include "assets/update/zub_version_check.h"
#include "foundation/errors/errors.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/io/atomic_file.h"

namespace qor {

namespace {

// Null while there is no host loop, since the preferences belong to it. IsDue then reads an empty
// value, MakeDue does nothing and OnCopied fails.
engine::Preferences* Store() {
    engine::HostLoop* loop = engine::HostLoop::instance();
    return loop ? &loop->preferences() : nullptr;
}

// Calls `next` on `owner` when `inner` completes, fails `owner` with `prefix` and
// the message when it fails; a throwing step fails `owner` with its text.
template <class Step>
void Then(ZubStreamingAssetsOperation& owner, ZubOperation& inner, std::string prefix, Step next) {
    Follow<ZubStreamingAssetsOperation>(
        owner, inner, next,
        [prefix](ZubStreamingAssetsOperation& self, const std::string& message) { self.Error(prefix + message); });
}

}  // namespace

// Tests for a difference, not an order: with "1.2.0" recorded and "1.1.0" in the settings the copy
// is due as well.
bool ZubStreamingAssetsOperation::IsDue() {
    const engine::Preferences* store = Store();
    const std::string copied = store ? store->GetString(kPreferenceKey) : std::string();
    return copied != ZubSettings::instance().baseBundleVersion;
}

void ZubStreamingAssetsOperation::MakeDue() {
    engine::Preferences* store = Store();
    if (store == nullptr || !store->HasKey(kPreferenceKey)) return;
    store->DeleteKey(kPreferenceKey);
    if (!store->Save()) engine::LogWarning(store->lastError());
}

std::pair<int, int> ZubStreamingAssetsOperation::progress() const {
    return recompressOperation_ ? recompressOperation_->progress() : std::pair<int, int>{0, 1};
}

// The installed record goes before the first copy, so a kill halfway cannot leave an update's
// version.json describing shipped files. A record that cannot be removed stops the run with no
// file copied.
void ZubStreamingAssetsOperation::Run() {
    if (!BeginRun()) return;
    for (const char* name : {"version.json", ZubDownloadListFile::Filename}) {
        std::error_code ec;
        engine::RemoveFile(ZubPathHelper::GetDownloadedAssetPath(name), ec);
        if (ec)
            throw IoError("Could not remove '" + ZubPathHelper::GetDownloadedAssetPath(name) + "': " + ec.message());
    }
    // Stored and given its listeners before it runs: it may finish inside ZubRunGuarded, and
    // OnVersionRead takes the bytes from this member.
    checkLocalAssetOperation_ =
        std::make_shared<ZubReadFileOperation>(ZubPathHelper::GetLocalAssetPath("version.json"));
    Then(*this, *checkLocalAssetOperation_, "Version info cannot be found in local asset folder. \n",
         [](ZubStreamingAssetsOperation& self) { self.OnVersionRead(); });
    ZubRunGuarded(*checkLocalAssetOperation_);
}

void ZubStreamingAssetsOperation::OnVersionRead() {
    const ZubVersionInfo shipped = ZubVersionInfo::ReadFromBytes(checkLocalAssetOperation_->bytes());
    readCatalogueOperation_ =
        std::make_shared<ZubReadAssetInfoFileOperation>(ZubPathHelper::GetLocalAssetPath(shipped.assetInfoFilePath));
    Then(*this, *readCatalogueOperation_,
         "localVersion检查失败:", [](ZubStreamingAssetsOperation& self) { self.OnCatalogueRead(); });
    ZubRunGuarded(*readCatalogueOperation_);
}

void ZubStreamingAssetsOperation::OnCatalogueRead() {
    const auto catalogue = readCatalogueOperation_->value();
    std::vector<ZubOperationPtr> copies;
    for (const auto& [name, bundle] : catalogue->bundles) {
        copies.push_back(std::make_shared<ZubRecompressFileOperation>(bundle.name, ZubDownloadItemType::Bundle,
                                                                      ZubFileLocation::Local));
    }
    for (const auto& [name, resource] : catalogue->resources) {
        copies.push_back(std::make_shared<ZubRecompressFileOperation>(resource.name, ZubDownloadItemType::Resource,
                                                                      ZubFileLocation::Local));
    }
    // One flat sequence, bundles first: 2 bundles and 3 resources make 5 copies, which progress()
    // counts up to (5, 5).
    recompressOperation_ = std::make_shared<ZubSequenceOperation>(std::move(copies));
    Then(*this, *recompressOperation_, "", [](ZubStreamingAssetsOperation& self) { self.OnCopied(); });
    ZubRunGuarded(*recompressOperation_);
}

void ZubStreamingAssetsOperation::OnCopied() {
    engine::Log("[HOTFIX]Streaming Copy Completed");
    engine::Preferences* store = Store();
    if (store == nullptr) throw InvalidOperationError("No preferences store to record the copy in");
    store->SetString(kPreferenceKey, ZubSettings::instance().baseBundleVersion);
    // A value that was not saved is dropped again, otherwise IsDue would report the copy as done
    // for the rest of this process.
    if (!store->Save()) {
        store->DeleteKey(kPreferenceKey);
        throw IoError(store->lastError());
    }
    Complete();
}

}  // namespace qor
