#pragma once
// The checker's entries for one chunk, checked alone in a store of its own
// under the given path and the given registry.
#include <memory>
#include <string>
#include <vector>

#include "data/defs/def_checker.h"
#include "data/defs/def_store.h"
#include "data/defs/def_type_registry.h"

namespace qor::test {

inline std::vector<std::string> CheckEntries(const QorDefTypeRegistry& registry, std::shared_ptr<QorChunk> chunk,
                                             const std::string& path) {
    QorDefStore store;
    store.registry = &registry;
    auto file = std::make_shared<QorChunkFile>();
    file->chunk = std::move(chunk);
    store.files[path] = file;
    const auto d = QorDefChecker::GetChunkDetail(store, path);
    QorDefChecker::Clear();
    return d ? d->errorTexts : std::vector<std::string>{};
}

}  // namespace qor::test
