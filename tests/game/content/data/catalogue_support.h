#pragma once
// What the content catalogue tests share: every registered type as it is made,
// the golden files of this folder and the checker's entries for one chunk or
// one record file.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/defs/def_checker.h"
#include "data/defs/def_store.h"
#include "data/defs/def_type_registry.h"
#include "testsupport/golden_json.h"

namespace qor::test {

using CatalogueRegister = void (*)(QorDefTypeRegistry&);

// Every registered type as it is made: its file form, or its JSON export.
inline nlohmann::json Registered(CatalogueRegister reg, bool exported = false) {
    QorDefTypeRegistry registry;
    reg(registry);
    nlohmann::json all = nlohmann::json::object();
    for (const auto* e : registry.All()) {
        const auto made = e->construct();
        all[std::string(e->schemaName)] = exported ? e->exportJson(*made) : e->toJson(*made);
    }
    return all;
}

// A type whose file form, read back, does not give and pack what it was made with.
inline void ExpectRoundTrip(const QorDefTypeEntry& type, const std::shared_ptr<QorConf>& made) {
    const std::string name(type.schemaName);
    const nlohmann::json j = type.toJson(*made);
    const auto back = type.construct();
    type.fromJson(nlohmann::json::parse(j.dump()), *back, name);
    EXPECT_EQ(type.toJson(*back), j) << name;
    EXPECT_EQ(type.pack(*back), type.pack(*made)) << name;
}

// A table that misses or repeats a type, or a type that does not round-trip.
inline void ExpectCountedAndRoundTrips(CatalogueRegister reg, std::size_t types) {
    QorDefTypeRegistry registry;
    reg(registry);
    EXPECT_EQ(registry.All().size(), types);
    for (const auto* type : registry.All()) ExpectRoundTrip(*type, type->construct());
}

// A type's file form as a new definition of it.
template <class T>
nlohmann::json Made() {
    return QorValueToJson(*QorConstruct<T>());
}

inline void ExpectCatalogueGolden(const std::string& file, const nlohmann::json& made) {
    ExpectGoldenJson(std::filesystem::path(QOR_SOURCE_DIR) / "tests/game/content/data/golden" / file, made);
}

inline std::vector<std::string> CheckerEntries(const QorDefTypeRegistry& registry, std::shared_ptr<QorChunk> chunk,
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

// The checker's entries for one instanced record file of the given pages.
inline std::vector<std::string> RecordCheckerEntries(const QorDefTypeRegistry& registry,
                                                     std::vector<QorRecordPage> pages, const std::string& path) {
    QorDefStore store;
    store.registry = &registry;
    auto file = std::make_shared<QorInstancedRecordFile>();
    file->pages = std::move(pages);
    store.files[path] = file;
    const auto d = QorDefChecker::GetRecordDetail(store, path);
    QorDefChecker::Clear();
    return d ? d->errorTexts : std::vector<std::string>{};
}

}  // namespace qor::test
