#pragma once
// A folder of new definition files, each as `qor defs new` writes it, made in
// the temporary folder for one benchmark run and removed with it; and the
// baseline that parses every one of its files with nlohmann-json alone.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/defs/def_checker.h"
#include "data/defs/def_store.h"
#include "data/defs/def_type_registry.h"

namespace qor::bench {

// The types of `registry` that the create menu offers, in schema-name order.
inline std::vector<const QorDefTypeEntry*> CreatableTypes(const QorDefTypeRegistry& registry) {
    std::vector<const QorDefTypeEntry*> creatable;
    for (const auto* e : registry.All())
        if (!e->marks.gameName.empty()) creatable.push_back(e);
    return creatable;
}

// A store in memory of `count` new chunk definitions, the creatable types taken
// in turn, the n-th with GUID and id `prefix` + n at "Vexa/<folder>/<prefix>NNNN.json".
inline QorDefStore NewDefStore(const QorDefTypeRegistry& registry, int count, const std::string& folder,
                               const std::string& prefix) {
    const auto creatable = CreatableTypes(registry);
    QorDefStore store;
    store.registry = &registry;
    for (int n = 0; n < count; ++n) {
        const auto* type = creatable[static_cast<std::size_t>(n) % creatable.size()];
        auto file = std::make_shared<QorChunkFile>();
        file->guid = prefix + std::to_string(n);
        file->chunk = std::dynamic_pointer_cast<QorChunk>(type->construct());
        file->chunk->id = file->guid;
        char number[16];
        std::snprintf(number, sizeof number, "%04d", n);
        store.files["Vexa/" + folder + "/" + prefix + number + ".json"] = file;
    }
    return store;
}

class DefFolder {
public:
    // `count` files, the creatable types of `registry` taken in turn; 0 makes one per type.
    DefFolder(const QorDefTypeRegistry& registry, const std::string& name, std::size_t count) {
        dir_ = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_ / "Vexa");
        const auto creatable = CreatableTypes(registry);
        if (count == 0) count = creatable.size();
        for (std::size_t n = 0; n < count; ++n) {
            const auto* type = creatable[n % creatable.size()];
            QorChunkFile file;
            file.guid = "new" + std::to_string(n);
            file.chunk = std::dynamic_pointer_cast<QorChunk>(type->construct());
            files_.push_back(dir_ / "Vexa" / ("D" + std::to_string(n) + ".json"));
            std::ofstream(files_.back()) << QorDefFileToJson(file, registry).dump(2) << "\n";
        }
    }
    ~DefFolder() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    DefFolder(const DefFolder&) = delete;
    DefFolder& operator=(const DefFolder&) = delete;

    const std::filesystem::path& dir() const { return dir_; }
    const std::vector<std::filesystem::path>& files() const { return files_; }

    // The baseline: every file read and parsed, nothing more.
    std::size_t ParseAll() const {
        std::size_t keys = 0;
        for (const auto& p : files_) {
            std::ifstream in(p, std::ios::binary);
            keys += nlohmann::json::parse(in).size();
        }
        return keys;
    }

private:
    std::filesystem::path dir_;
    std::vector<std::filesystem::path> files_;
};

// What `qor defs check` does with a folder, but for printing the findings:
// the files read and the entries found.
inline std::size_t CheckFolder(const std::filesystem::path& dir, const QorDefTypeRegistry& registry) {
    const QorDefStore store = QorLoadDefStore(dir, registry);
    QorDefChecker::CheckChunks(store, "");
    QorDefChecker::CheckRecords(store, "");
    std::size_t entries = store.unreadable.size();
    for (const auto* tree : QorDefChecker::GetErrorDetailTrees())
        if (tree)
            for (const auto* d : tree->GetRootNode().GetErrorDetailsIncludingChildren())
                entries += d->errorTexts.size();
    QorDefChecker::Clear();
    return entries + store.files.size();
}

}  // namespace qor::bench
