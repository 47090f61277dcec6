#pragma once
// File URLs into one folder: the URL of the folder itself, which the scripts
// are given, and the file a URL names when it stays inside that folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qor::engine {

// "file://" + the folder's absolute path (percent-encoded where a URL needs it) + "/".
std::string FileUrlOf(const std::filesystem::path& folder);

// Whether the URL's scheme is "file", in any case.
bool IsFileUrl(std::string_view url);

// The regular file a file URL ("file:///abs/path" or "file://localhost/abs/path")
// names, when it lies inside `folder` once every link is followed. None for a
// URL with another host, a query or fragment, a "." or ".." segment, a
// backslash or an encoded NUL or slash, for a path outside the folder (checked
// before anything on disk is looked at, then again with links followed), and
// for anything but an existing regular file.
std::optional<std::filesystem::path> FileInFolder(std::string_view url, const std::filesystem::path& folder);

}  // namespace qor::engine
