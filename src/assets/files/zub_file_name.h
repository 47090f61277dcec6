#pragma once
// Bundle, resource and download-item names become file paths below the library's
// folders, so only plain relative paths are accepted: parts separated by "/", none
// empty, "." or "..", and no "\" or NUL anywhere.
#include <string>
#include <string_view>

namespace qor {

bool IsSafeZubFileName(std::string_view name);
// Throws FormatError naming the file: "Unsafe <what> name '<name>': ...".
void CheckZubFileName(std::string_view name, const char* what);

}  // namespace qor
