/*
 * Looks up records and pages of definition files by scanning in stored order, so the first match
 * wins. Singleton lookups go through records(), so they see the first page alone and throw when
 * there is none.
 */
#include "data/defs/def_files.h"

#include "foundation/errors/errors.h"

namespace qor {

QorRecord* QorRecordPage::GetRecord(std::int32_t lineId) const {
    for (const auto& r : records)
        if (r && r->lineId == lineId) return r.get();
    return nullptr;
}

std::vector<std::shared_ptr<QorRecord>>& QorRecordFile::records() {
    if (pages.empty()) throw OutOfRangeError("Index was out of range. The record file has no pages.");
    return pages[0].records;
}

std::int32_t QorSingletonRecordFile::FindRecordIndex(std::int32_t recordId) {
    const auto& list = records();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // A null row, or one of another type, casts to null and is skipped, yet still counts
        // towards the index.
        const auto* r = dynamic_cast<const QorSingletonRecord*>(list[i].get());
        if (r && r->id == recordId) return static_cast<std::int32_t>(i);
    }
    return -1;
}

QorSingletonRecord* QorSingletonRecordFile::FindRecord(std::int32_t recordId) {
    const std::int32_t i = FindRecordIndex(recordId);
    return i < 0 ? nullptr : dynamic_cast<QorSingletonRecord*>(records()[static_cast<std::size_t>(i)].get());
}

std::string QorInstancedRecordFile::displayName() const {
    // "[A]Wolf" gives "Wolf"; a name that ends in ']' gives an empty string.
    const auto at = name().rfind(']');
    return at == std::string::npos ? name() : name().substr(at + 1);
}

const QorRecordPage* QorInstancedRecordFile::GetPage(const QorString& pageName) const {
    for (const auto& p : pages)
        if (p.name == pageName) return &p;
    return nullptr;
}

}  // namespace qor
