#pragma once
// The movie middleware's file binder: movies are opened from the folders bound
// to it. One binder is shared by the movie player (`shared`, none at start).
#include <memory>
#include <string>
#include <vector>

namespace qor::media {

class MovieFileBinder {
public:
    // The shared binder, or null; set by whoever binds the content folders.
    static const std::shared_ptr<MovieFileBinder>& shared();
    static void SetShared(std::shared_ptr<MovieFileBinder> binder);

    // Binds a folder and returns its bind id (counted from 1).
    int BindDirectory(const std::string& folder);
    // In binding order.
    const std::vector<std::string>& boundFolders() const { return folders_; }
    // Where a movie of that relative path is opened: under the first bound folder,
    // or the path itself when nothing is bound.
    std::string Resolve(const std::string& path) const;

private:
    std::vector<std::string> folders_;
};

}  // namespace qor::media
