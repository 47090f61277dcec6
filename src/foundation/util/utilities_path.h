#pragma once
// The letter case under which the file system stores a path.
#include <string>

namespace qor {

class QorPathUtility {
public:
    // An existing path as its full path with the stored names; the root comes out
    // in upper case. A path that does not exist is returned unchanged. The last
    // component of each step is matched literally (exactly, else ignoring ASCII
    // case): characters such as "*" and "?" never select another entry.
    static std::string GetExactPathName(const std::string& pathName);
};

}  // namespace qor
