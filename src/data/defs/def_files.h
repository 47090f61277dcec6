#pragma once
// Definition files as the authoring side holds them: a chunk file with one
// chunk, record files with pages of rows. The running game never loads them;
// the exporter turns them into collection entries.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/defs/def_base.h"

namespace qor {

class QorChunkFile : public QorConfFile {
public:
    std::shared_ptr<QorChunk> chunk;
    QorConfType confType() const override { return QorConfType::Chunk; }
};

struct QorRecordPage {
    QorString name;
    std::vector<std::shared_ptr<QorRecord>> records;
    // The first record with that lineId, or null; valid while the page holds it.
    QorRecord* GetRecord(std::int32_t lineId) const;
};

class QorRecordFile : public QorConfFile {
public:
    QorString typeName;
    QorString assemblyQualifiedName;
    std::vector<QorRecordPage> pages;
    QorConfType confType() const override { return QorConfType::Record; }
    // The first page's records; OutOfRangeError on a file without pages.
    std::vector<std::shared_ptr<QorRecord>>& records();
};

class QorSingletonRecordFile : public QorRecordFile {
public:
    static constexpr std::string_view ValidMainPageName = "Main";
    // Position on the first page of the first record with that id, -1 for none.
    std::int32_t FindRecordIndex(std::int32_t recordId);
    QorSingletonRecord* FindRecord(std::int32_t recordId);
};

class QorInstancedRecordFile : public QorRecordFile {
public:
    // The asset name after its last ']' (all of it without one).
    std::string displayName() const;
    const QorRecordPage* GetPage(const QorString& pageName) const;
};

}  // namespace qor
