// The catalogue difference behind a download list.
#include <string_view>
#include <unordered_set>

#include "assets/files/zub_catalogue_files.h"
#include "assets/files/zub_hash_utility.h"

namespace qor {

namespace {

// Appends an item for each entry of `fresh` that `old` lacks or holds with another digest. An
// entry with an equal digest is left out even if its size or location differs.
template <class Chunk>
void AddChanged(const ZubOrderedMap<Chunk>& fresh, const ZubOrderedMap<Chunk>& old, ZubDownloadListFile& list,
                std::unordered_set<std::string_view>& kept) {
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

// Copies each old entry whose name is not in `kept` to the delete items, with its old digest and
// size. `kept` must be complete before this runs.
template <class Chunk>
void AddDeleted(const ZubOrderedMap<Chunk>& old, const std::unordered_set<std::string_view>& kept,
                ZubDownloadListFile& list) {
    for (const auto& [name, chunk] : old) {
        if (kept.contains(name)) continue;
        ZubDownloadItemChunk item;
        item.CopyFrom(chunk);
        list.deleteItems.push_back(std::move(item));
    }
}

}  // namespace

ZubDownloadListFile ZubDownloadListFile::Create(std::shared_ptr<ZubAssetInfoFile> newInfo,
                                                std::shared_ptr<ZubAssetInfoFile> oldInfo, const std::string& version) {
    ZubDownloadListFile list;
    list.version = version;
    // Both pointers are moved into the list first, so the references below must go through the
    // list; the parameters are null by then.
    list.newInfo = std::move(newInfo);
    list.oldInfo = std::move(oldInfo);
    // Stands in for a null catalogue. Without an old one every new file becomes an item; without a
    // new one every old file becomes a delete item.
    static const ZubAssetInfoFile kNone;
    const ZubAssetInfoFile& fresh = list.newInfo ? *list.newInfo : kNone;
    const ZubAssetInfoFile& old = list.oldInfo ? *list.oldInfo : kNone;
    // One list of kept names for bundles and resources together; the names are
    // views into `newInfo`, which the list holds.
    std::unordered_set<std::string_view> kept;
    kept.reserve(fresh.bundles.size() + fresh.resources.size());
    AddChanged(fresh.bundles, old.bundles, list, kept);
    AddChanged(fresh.resources, old.resources, list, kept);
    // Runs after both AddChanged calls, since each of them adds to the names that are spared here.
    AddDeleted(old.bundles, kept, list);
    AddDeleted(old.resources, kept, list);
    return list;
}

}  // namespace qor
