#pragma once
// The first-run copy: every bundle and resource shipped in the package goes to the
// writable data folder (bundles to the download folder, resources to the resource
// folder), one after the other. It is due while the preference
// "recompressSteamingAssets" differs from the settings' `baseBundleVersion` and
// sets it on success, so a failed or interrupted copy is done again in full.
//
// The installed "version.json" and the saved download list go first: the shipped
// version, whose files are copied over an older update's, becomes the local one.
#include <memory>
#include <string>
#include <utility>

#include "assets/runtime/zub_operation.h"

namespace qor {

class ZubReadFileOperation;
class ZubReadAssetInfoFileOperation;

class ZubStreamingAssetsOperation final : public ZubOperation {
public:
    static constexpr const char* kPreferenceKey = "recompressSteamingAssets";

    // True when the shipped content of this package has not been copied yet.
    static bool IsDue();
    // Makes the copy due again (a damaged installed record was found): the preference
    // is dropped and the store saved; a store that cannot be saved is logged.
    static void MakeDue();

    void Run() override;
    // (completed copies, all copies); (0, 1) until the copies are known.
    std::pair<int, int> progress() const;

private:
    void OnVersionRead();
    void OnCatalogueRead();
    void OnCopied();
    std::shared_ptr<ZubSequenceOperation> recompressOperation_;
    std::shared_ptr<ZubReadFileOperation> checkLocalAssetOperation_;
    std::shared_ptr<ZubReadAssetInfoFileOperation> readCatalogueOperation_;
};

}  // namespace qor
