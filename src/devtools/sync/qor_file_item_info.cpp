/*
 * Keeps lists of files as md5 and path pairs and converts them to and from one line of
 * comma-separated text. Read splits the bytes and hands the fields to TakeFields; Write joins what
 * AppendFields gives for each item. QorDDBInfo adds a third field, the asset path, in a second
 * list that runs parallel to tempItems by index.
 */
#include "devtools/sync/qor_file_item_info.h"

#include <algorithm>

namespace qor {

// Matches whole path components: "b.txt" fits "a/b.txt" but not "a/ab.txt", where the character
// before the match is 'a'. An empty name matches nothing.
bool PathEndsWithName(std::string_view path, std::string_view name) {
    if (name.empty() || !path.ends_with(name)) return false;
    const std::size_t before = path.size() - name.size();
    // The zero test comes first and keeps path[before - 1] in range when the name is the whole
    // path.
    return before == 0 || path[before - 1] == '/' || name.front() == '/';
}

// Gives one field more than there are separators and keeps empty ones: "a,,b" split at commas is
// three fields, and empty text is one empty field. The views point into the caller's text.
std::vector<std::string_view> SplitFields(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    std::size_t at = 0;
    for (;;) {
        const std::size_t next = text.find(separator, at);
        if (next == std::string_view::npos) {
            fields.push_back(text.substr(at));
            return fields;
        }
        fields.push_back(text.substr(at, next - at));
        at = next + 1;
    }
}

void QorFileItemInfo::Remove(const QorFileItem& item) {
    // Only the first equal item goes; further duplicates stay.
    const auto it = std::find(tempItems.begin(), tempItems.end(), item);
    if (it != tempItems.end()) tempItems.erase(it);
}

bool QorFileItemInfo::Read(std::span<const std::uint8_t> bytes) {
    Clear();
    // An empty file is a valid empty list. Splitting it would yield a single empty field instead.
    if (bytes.empty()) return true;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::vector<std::string_view> fields = SplitFields(text);
    // Checked before any item is taken, so a wrong field count leaves the list empty rather than
    // half filled.
    if (fields.size() % FieldsPerItem() != 0) return false;
    TakeFields(fields);
    return true;
}

void QorFileItemInfo::TakeFields(std::span<const std::string_view> fields) {
    // Copies each field into a string of its own, as the views last only as long as the bytes
    // being read.
    for (std::size_t i = 0; i + 1 < fields.size(); i += 2) Add(std::string(fields[i]), std::string(fields[i + 1]));
}

void QorFileItemInfo::AppendFields(std::size_t index, std::string& out) const {
    out += tempItems[index].md5;
    out += ',';
    out += tempItems[index].path;
}

std::vector<std::uint8_t> QorFileItemInfo::Write() const {
    std::string text;
    for (std::size_t i = 0; i < tempItems.size(); ++i) {
        // Separators go between items only. Two items give "m1,p1,m2,p2"; a trailing comma would
        // read back as an extra empty field.
        if (i > 0) text += ',';
        AppendFields(i, text);
    }
    return {text.begin(), text.end()};
}

void QorFileItemInfo::Add(std::string md5, std::string path) { tempItems.push_back({std::move(md5), std::move(path)}); }

bool QorFileItemInfo::Contain(const std::string& md5, const std::string& path) const {
    return std::find(tempItems.begin(), tempItems.end(), QorFileItem{md5, path}) != tempItems.end();
}

// Returns the index of the first match in list order, or -1.
int QorFileItemInfo::FindWithName(std::string_view name) const {
    for (std::size_t i = 0; i < tempItems.size(); ++i) {
        if (PathEndsWithName(tempItems[i].path, name)) return static_cast<int>(i);
    }
    return -1;
}

void QorDDBInfo::Remove(const QorFileItem& item) {
    const auto it = std::find(tempItems.begin(), tempItems.end(), item);
    if (it == tempItems.end()) return;
    // The position is worked out before the erase, which invalidates the iterator, and is then
    // used to remove the same entry from assetPaths. Otherwise later items would pair with the
    // wrong asset path.
    const auto at = it - tempItems.begin();
    tempItems.erase(it);
    if (static_cast<std::size_t>(at) < assetPaths.size()) assetPaths.erase(assetPaths.begin() + at);
}

void QorDDBInfo::Add(std::string md5, std::string path, std::string assetPath) {
    QorFileItemInfo::Add(std::move(md5), std::move(path));
    // Appended right after the base list grows, which keeps both lists aligned by index.
    assetPaths.push_back(std::move(assetPath));
}

int QorDDBInfo::FindWithAssetPath(std::string_view assetPath) const {
    for (std::size_t i = 0; i < assetPaths.size(); ++i) {
        if (assetPaths[i] == assetPath) return static_cast<int>(i);
    }
    return -1;
}

void QorDDBInfo::Clear() {
    QorFileItemInfo::Clear();
    assetPaths.clear();
}

void QorDDBInfo::TakeFields(std::span<const std::string_view> fields) {
    // Takes three fields per item, in the order that AppendFields writes them: md5, path, asset
    // path.
    for (std::size_t i = 0; i + 2 < fields.size(); i += 3) {
        Add(std::string(fields[i]), std::string(fields[i + 1]), std::string(fields[i + 2]));
    }
}

void QorDDBInfo::AppendFields(std::size_t index, std::string& out) const {
    QorFileItemInfo::AppendFields(index, out);
    out += ',';
    // An item without an asset path still writes an empty third field, so the field count stays a
    // multiple of three.
    out += index < assetPaths.size() ? assetPaths[index] : std::string();
}

}  // namespace qor
