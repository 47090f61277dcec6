/*
 * Turns each content delivery call into a line of text in one shared list, so a test can compare
 * what was called and in which order. The Lua state is ignored throughout, so no override runs a
 * script.
 */
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/load/qor_content_delivery.h"

namespace qor::test {

// Every call a content handle makes into the scripts, as one line each.
class RecordingDelivery final : public QorContentDelivery {
public:
    // Lines are only ever appended here, so a test interested in later calls has to clear the list
    // itself.
    std::vector<std::string> calls;
    void GenerateUnityObjectInfo(lua_State*, const std::string& guid, const std::string& name,
                                 std::int32_t id) override {
        calls.push_back("info " + guid + " " + name + " " + std::to_string(id));
    }
    void GenerateConfRef(lua_State*, const std::string& name) override { calls.push_back("ref " + name); }
    // Records the byte count, not the bytes: three bytes for "a" give "table a 3".
    void GenerateConfTable(lua_State*, const std::string& name, std::span<const std::uint8_t> data) override {
        calls.push_back("table " + name + " " + std::to_string(data.size()));
    }
    void ReleaseConfRef(lua_State*, const std::string& name) override { calls.push_back("release " + name); }
    // The load type is left out, so calls that differ only in it give equal lines.
    void CompleteConfLoad(lua_State*, const std::string& name, std::int32_t futureRef, ConfLoadType) override {
        calls.push_back("complete " + name + " " + std::to_string(futureRef));
    }
    // The map's bytes are not recorded, not even their count.
    void CreateMap(lua_State*, const std::string& name, std::span<const std::uint8_t>,
                   const std::string& parent) override {
        calls.push_back("create " + name + " under " + parent);
    }
    void CompleteMapLoad(lua_State*, const std::string& name, std::int32_t futureRef) override {
        calls.push_back("map " + name + " " + std::to_string(futureRef));
    }
    void CompleteConfPreload(lua_State*, const std::string& guid, const std::string& key) override {
        calls.push_back("preload " + guid + " " + key);
    }
    // The id comes before the future reference: "object g n 4 9" means id 4 and reference 9.
    void CompleteUnityObjectLoad(lua_State*, const std::string& guid, const std::string& name, std::int32_t id,
                                 std::int32_t futureRef) override {
        calls.push_back("object " + guid + " " + name + " " + std::to_string(id) + " " + std::to_string(futureRef));
    }
    void CompleteGuiLoad(lua_State*, int resultRef, std::int32_t futureRef) override {
        calls.push_back("gui " + std::to_string(resultRef) + " " + std::to_string(futureRef));
    }
    // Shares its first word with ReleaseConfRef, so compare whole lines and not the prefix
    // "release".
    void ReleaseRef(lua_State*, int ref) override { calls.push_back("release ref " + std::to_string(ref)); }
};

}  // namespace qor::test
