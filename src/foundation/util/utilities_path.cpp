#include "foundation/util/utilities_path.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace qor {
namespace {

namespace fs = std::filesystem;

bool SameIgnoringAsciiCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string Upper(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The stored name of `name` inside `dir`: the exact entry when there is one,
// otherwise the first entry equal to it ignoring ASCII case.
std::string StoredName(const fs::path& dir, const std::string& name) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(dir / name, ec))) {
        // Some file systems ignore case; only a listing tells the stored name.
        bool exact = false;
        std::string folded;
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string entry = it->path().filename().string();
            if (entry == name) {
                exact = true;
                break;
            }
            if (folded.empty() && SameIgnoringAsciiCase(entry, name)) folded = entry;
        }
        if (!exact && !folded.empty()) return folded;
    }
    return name;
}

std::string Exact(const fs::path& full) {
    const fs::path parent = full.parent_path();
    if (full == parent || !full.has_relative_path()) return Upper(full.string());
    return (fs::path(Exact(parent)) / StoredName(parent, full.filename().string())).string();
}

}  // namespace

std::string QorPathUtility::GetExactPathName(const std::string& pathName) {
    std::error_code ec;
    if (pathName.empty() || !fs::exists(pathName, ec)) return pathName;
    fs::path full = fs::absolute(pathName, ec).lexically_normal();
    if (ec) return pathName;
    if (!full.has_filename() && full.has_relative_path()) full = full.parent_path();  // "dir/" -> "dir"
    return Exact(full);
}

}  // namespace qor
