#pragma once
// What a device holds of one kind of synchronised content: items of a content
// digest (as the development machine computed it; the device never does) and a
// path relative to the override folder. The text form, the index files' content
// and the info payload, is every field of every item joined with ',' and nothing
// else; an empty index is an empty text.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

struct QorFileItem {
    std::string md5;
    std::string path;
    bool operator==(const QorFileItem&) const = default;
};

// True when `path` is `name` or ends with '/' followed by `name`: "ui" does not
// find "gameui".
bool PathEndsWithName(std::string_view path, std::string_view name);

// The text split at every ',' (one empty field for an empty text).
std::vector<std::string_view> SplitFields(std::string_view text, char separator = ',');

class QorFileItemInfo {
public:
    virtual ~QorFileItemInfo() = default;

    // Removes the first equal item; none is fine.
    virtual void Remove(const QorFileItem& item);
    // Clears, then takes the fields in pairs; a count that is not a positive
    // multiple of the pair leaves the index empty. False then, so the caller can
    // say so; an empty text is a true empty index.
    virtual bool Read(std::span<const std::uint8_t> bytes);
    virtual std::vector<std::uint8_t> Write() const;

    // Appends; duplicates are kept.
    void Add(std::string md5, std::string path);
    bool Contain(const std::string& md5, const std::string& path) const;
    // The first item whose path ends with `name` at a '/' boundary; -1 when none.
    int FindWithName(std::string_view name) const;
    const std::string& GetPath(int index) const { return tempItems.at(static_cast<std::size_t>(index)).path; }
    std::size_t size() const { return tempItems.size(); }

    std::vector<QorFileItem> tempItems;

protected:
    virtual std::size_t FieldsPerItem() const { return 2; }
    virtual void Clear() { tempItems.clear(); }
    virtual void TakeFields(std::span<const std::string_view> fields);
    virtual void AppendFields(std::size_t index, std::string& out) const;
};

// The definition data index: one asset path beside each item.
class QorDDBInfo final : public QorFileItemInfo {
public:
    void Remove(const QorFileItem& item) override;
    void Add(std::string md5, std::string path, std::string assetPath);
    // The first exactly equal asset path; -1 when none.
    int FindWithAssetPath(std::string_view assetPath) const;

    std::vector<std::string> assetPaths;

protected:
    std::size_t FieldsPerItem() const override { return 3; }
    void Clear() override;
    void TakeFields(std::span<const std::string_view> fields) override;
    void AppendFields(std::size_t index, std::string& out) const override;
};

}  // namespace qor
