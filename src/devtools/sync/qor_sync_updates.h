#pragma once
// The kinds of synchronised content and the payloads of their flows. Every
// reader raises std::invalid_argument for a malformed payload, which the flow
// drops with an error and keeps its state.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "devtools/sync/qor_file_item_info.h"

namespace qor {

struct QorSyncKind {
    const char* name;
    const char* currentIndexFile;
    const char* overrideIndexFile;
    int infoId;
    int modifiedId;
    int fileId;
    const char* startWord;
    const char* endWord;
    const char* completionLine;
    const char* refusal;
    // The definition data index carries an asset path per item.
    bool withAssetPaths;
    // The Lua and audio flows also check out a file in the frame that ends them.
    bool checkOutWhenCompleted;
};

enum class QorSyncKindId : std::size_t { Bundle = 0, Lua = 1, DDB = 2, Audio = 3 };

// By QorSyncKindId.
extern const std::array<QorSyncKind, 4> kSyncKinds;

const QorSyncKind& SyncKind(QorSyncKindId id);

// A new, empty index of the kind.
std::unique_ptr<QorFileItemInfo> NewItemInfo(const QorSyncKind& kind);

class QorUpdate {
public:
    virtual ~QorUpdate() = default;
    virtual void Read(std::span<const std::uint8_t> bytes) = 0;
    virtual std::vector<std::uint8_t> Write() const = 0;
};

// The device's index of a kind.
class QorInfoUpdate final : public QorUpdate {
public:
    explicit QorInfoUpdate(const QorSyncKind& kind) : itemInfo(NewItemInfo(kind)) {}
    // A field count that does not fit reads as an empty index, as an index file does.
    void Read(std::span<const std::uint8_t> bytes) override { itemInfo->Read(bytes); }
    std::vector<std::uint8_t> Write() const override { return itemInfo->Write(); }
    std::unique_ptr<QorFileItemInfo> itemInfo;
};

// The adds, a ';', then the removes; DDB adds carry an asset path each.
class QorModifiedUpdate final : public QorUpdate {
public:
    explicit QorModifiedUpdate(const QorSyncKind& kind) : withAssetPaths_(kind.withAssetPaths) {}
    void Read(std::span<const std::uint8_t> bytes) override;
    std::vector<std::uint8_t> Write() const override;
    int addCount() const { return static_cast<int>(addItems.size()); }
    int removeCount() const { return static_cast<int>(removeItems.size()); }

    std::vector<QorFileItem> addItems;
    std::vector<QorFileItem> removeItems;
    std::vector<std::string> addItemAssetPaths;

private:
    bool withAssetPaths_;
};

// int32 little-endian path length, the path, then the file's bytes.
class QorFileUpdate final : public QorUpdate {
public:
    void Read(std::span<const std::uint8_t> bytes) override;
    std::vector<std::uint8_t> Write() const override;

    std::string path;
    std::vector<std::uint8_t> data;
};

using QorBundleUpdate = QorFileUpdate;
using QorLuaUpdate = QorFileUpdate;
using QorDDBUpdate = QorFileUpdate;
using QorAudioUpdate = QorFileUpdate;

}  // namespace qor
