/*
 * Turns plain text into Lua chunk entries and serves named collections of them from a map, so that
 * a test can fill the collections, hand them over through the source interface and afterwards read
 * which names were unloaded.
 */
#pragma once
// An in-memory chunk collection source for the loader and the manager.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/errors/errors.h"
#include "script/qor_lua_file_loader.h"

namespace qor::testing {

inline QorLuaFileEntry Chunk(const std::string& path, const std::string& text) {
    return {path, std::make_shared<const std::vector<std::uint8_t>>(text.begin(), text.end())};
}

class MemoryCollections : public IQorLuaCollectionSource {
public:
    std::map<std::string, std::shared_ptr<QorLuaFileCollection>> byName;
    std::vector<std::string> unloaded;
    std::filesystem::path streaming;

    MemoryCollections() {
        byName[QorLuaFileCollection::Name] = std::make_shared<QorLuaFileCollection>();
        byName[QorLuaFileCollection::RecyclableName] = std::make_shared<QorLuaFileCollection>();
    }
    QorLuaFileCollection& main() { return *byName[QorLuaFileCollection::Name]; }
    QorLuaFileCollection& recyclable() { return *byName[QorLuaFileCollection::RecyclableName]; }

    std::shared_ptr<const QorLuaFileCollection> LoadByName(const std::string& name) override {
        auto it = byName.find(name);
        // An unknown name throws and does not return null, so a test for a missing collection has
        // to expect KeyNotFoundError.
        if (it == byName.end()) throw KeyNotFoundError("Cannot find asset '" + name + "'");
        return it->second;
    }
    // Matches by pointer, so a collection held under two names is recorded twice and one outside
    // the map not at all. Nothing leaves byName, so a later load still succeeds.
    void UnloadAsync(const std::shared_ptr<const QorLuaFileCollection>& c) override {
        for (auto& [name, held] : byName)
            if (held == c) unloaded.push_back(name);
    }
    std::filesystem::path streamingAssetsPath() const override { return streaming; }
};

}  // namespace qor::testing
