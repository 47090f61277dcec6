/*
 * Turns a folder into a file URL and a file URL back into a path, but only for a regular file
 * inside a given folder. The way back checks the URL's text first, then decodes it, then compares
 * the path with the folder part by part, and last resolves links and compares again. Each step
 * relies on the one before, so their order matters.
 */
#include "platform/engine/web/content_file_url.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace qor::engine {

namespace fs = std::filesystem;

namespace {

bool Unreserved(unsigned char c) {
    return std::isalnum(c) != 0 || c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The decoded path; none for a bad escape or one that makes a NUL or a slash,
// which would change what the segments are.
std::optional<std::string> Decode(std::string_view encoded) {
    std::string out;
    out.reserve(encoded.size());
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] != '%') {
            out += encoded[i];
            continue;
        }
        // Both digits must be there: "%4" at the end is refused, while "%41" gives 4 * 16 + 1 =
        // 65, an "A".
        if (i + 2 >= encoded.size()) return std::nullopt;
        const int hi = HexValue(encoded[i + 1]);
        const int lo = HexValue(encoded[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        const char c = static_cast<char>(hi * 16 + lo);
        if (c == '\0' || c == '/' || c == '\\') return std::nullopt;
        out += c;
        i += 2;
    }
    return out;
}

// Whether `path` is `root` or below it, compared part by part.
bool Within(const fs::path& path, const fs::path& root) {
    auto p = path.begin();
    // Whole parts are compared, so "/data/web2" is not within "/data/web" although the text begins
    // alike.
    for (auto r = root.begin(); r != root.end(); ++r, ++p) {
        if (r->empty() && std::next(r) == root.end()) return true;  // a trailing separator
        if (p == path.end() || *p != *r) return false;
    }
    return true;
}

}  // namespace

std::string FileUrlOf(const fs::path& folder) {
    std::error_code ec;
    fs::path absolute = fs::weakly_canonical(fs::absolute(folder, ec), ec);
    // When links cannot be resolved, the dots are still taken out, by text alone.
    if (ec) absolute = fs::absolute(folder).lexically_normal();
    std::string path = absolute.generic_string();
    std::string url = "file://";
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const char ch : path) {
        // Unsigned, because a negative char would break both isalnum and the index into kHex. A
        // space, 0x20, becomes "%20".
        const auto c = static_cast<unsigned char>(ch);
        if (Unreserved(c)) {
            url += ch;
        } else {
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 15];
        }
    }
    if (url.back() != '/') url += '/';
    return url;
}

bool IsFileUrl(std::string_view url) {
    constexpr std::string_view scheme = "file:";
    // std::equal reads as many characters from the URL as the scheme has, so a shorter one must
    // stop here.
    if (url.size() < scheme.size()) return false;
    return std::equal(scheme.begin(), scheme.end(), url.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

std::optional<fs::path> FileInFolder(std::string_view url, const fs::path& folder) {
    if (!IsFileUrl(url)) return std::nullopt;
    std::string_view rest = url.substr(5);
    if (rest.substr(0, 2) != "//") return std::nullopt;
    rest.remove_prefix(2);
    // Removes the host but keeps its slash, so the rest still starts as an absolute path.
    if (rest.substr(0, 10) == "localhost/") rest.remove_prefix(9);
    if (rest.empty() || rest.front() != '/') return std::nullopt;
    // Looked for before decoding: a raw "?" starts a query, while "%3F" is part of a file name and
    // passes.
    if (rest.find_first_of("?#\\") != std::string_view::npos) return std::nullopt;
    const std::optional<std::string> decoded = Decode(rest);
    if (!decoded) return std::nullopt;

    const fs::path asked(*decoded);
    // Done on the decoded path, so "%2e%2e" is refused just as ".." is.
    for (const fs::path& part : asked) {
        if (part == "." || part == "..") return std::nullopt;
    }
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(fs::absolute(folder, ec), ec);
    if (ec || !Within(asked.lexically_normal(), root)) return std::nullopt;
    // Links inside the folder may point out of it.
    const fs::path real = fs::canonical(asked, ec);
    // canonical fails for a path that does not exist, which ends here as no file.
    if (ec || !Within(real, root) || !fs::is_regular_file(real, ec) || ec) return std::nullopt;
    return real;
}

}  // namespace qor::engine
