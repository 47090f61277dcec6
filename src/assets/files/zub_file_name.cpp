/*
 * Splits a name at each "/" and refuses it at the first bad part; the throwing check wraps the
 * plain test and builds the message.
 */
#include "assets/files/zub_file_name.h"

#include "foundation/errors/errors.h"

namespace qor {

bool IsSafeZubFileName(std::string_view name) {
    if (name.empty() || name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = name.find('/', start);
        const std::string_view part = name.substr(start, end == std::string_view::npos ? name.npos : end - start);
        // A leading, trailing or doubled "/" yields an empty part, so "/a", "a/" and "a//b" all
        // fail, while "a/b" passes.
        if (part.empty() || part == "." || part == "..") return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

void CheckZubFileName(std::string_view name, const char* what) {
    if (IsSafeZubFileName(name)) return;
    std::string shown;
    // NUL is spelled out, because a raw one would cut the message short when read as a C string.
    for (char c : name) shown += c == '\0' ? std::string("\\0") : std::string(1, c);
    throw FormatError(std::string("Unsafe ") + what + " name '" + shown +
                      "': it must be parts separated by \"/\", none empty, \".\" or \"..\", without \"\\\" or NUL.");
}

}  // namespace qor
