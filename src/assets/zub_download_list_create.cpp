// The catalogue difference behind a download list.
#include <set>

#include "assets/zub_catalogue_files.h"
#include "assets/zub_hash_utility.h"

namespace qor {

namespace {

// Queues entries of fresh that are new or whose hash differs from the old one. A name found in
// both catalogues goes into kept even when its content changed, since a changed file is replaced
// and must not be deleted as well.
template <class Chunk>
void AddChanged(const ZubOrderedMap<Chunk>& fresh, const ZubOrderedMap<Chunk>& old, ZubDownloadListFile& list,
                std::set<std::string>& kept) {
    for (const auto& [name, chunk] : fresh) {
        const Chunk* before = old.Find(name);
        if (before == nullptr || !ZubHashUtility::AreEqual(before->hash, chunk.hash)) {
            ZubDownloadItemChunk item;
            item.CopyFrom(chunk);
            list.items.push_back(std::move(item));
        }
        if (before != nullptr) kept.insert(name);
    }
}

// Lists old entries whose name is not in kept, so kept must be complete before this runs.
template <class Chunk>
void AddDeleted(const ZubOrderedMap<Chunk>& old, const std::set<std::string>& kept, ZubDownloadListFile& list) {
    for (const auto& [name, chunk] : old) {
        if (kept.contains(name)) continue;
        ZubDownloadItemChunk item;
        item.CopyFrom(chunk);
        list.deleteItems.push_back(std::move(item));
    }
}

}  // namespace

// With old a:1, b:2, d:4 and new a:1, b:9, c:3, items receives b and c, deleteItems receives d,
// and a appears in neither.
ZubDownloadListFile ZubDownloadListFile::Create(std::shared_ptr<ZubAssetInfoFile> newInfo,
                                                std::shared_ptr<ZubAssetInfoFile> oldInfo, const std::string& version) {
    ZubDownloadListFile list;
    list.version = version;
    list.newInfo = std::move(newInfo);
    list.oldInfo = std::move(oldInfo);
    static const ZubAssetInfoFile kNone;
    // A null catalogue counts as empty: without an old one, everything new is downloaded and
    // nothing deleted.
    const ZubAssetInfoFile& fresh = list.newInfo ? *list.newInfo : kNone;
    const ZubAssetInfoFile& old = list.oldInfo ? *list.oldInfo : kNone;
    // One list of kept names for bundles and resources together.
    std::set<std::string> kept;
    AddChanged(fresh.bundles, old.bundles, list, kept);
    AddChanged(fresh.resources, old.resources, list, kept);
    AddDeleted(old.bundles, kept, list);
    AddDeleted(old.resources, kept, list);
    return list;
}

}  // namespace qor
