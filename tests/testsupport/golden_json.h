#pragma once
// The JSON golden files of the definition catalogues: every type as it is made,
// by name, against the committed file (QOR_WRITE_GOLDEN=1 rewrites it). A type
// new to the file, one it lost and one whose value changed each fail by name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace qor::test {

inline void ExpectGoldenJson(const std::filesystem::path& path, const nlohmann::json& made) {
    if (std::getenv("QOR_WRITE_GOLDEN")) {
        std::ofstream(path) << made.dump(1) << "\n";
        return;
    }
    std::ifstream in(path);
    ASSERT_TRUE(in) << path;
    const nlohmann::json want = nlohmann::json::parse(in);
    for (const auto& [name, value] : made.items()) {
        ASSERT_TRUE(want.contains(name)) << path.filename() << ": " << name << " is new";
        EXPECT_EQ(value, want.at(name)) << path.filename() << ": " << name;
    }
    EXPECT_EQ(made.size(), want.size()) << path.filename();
}

}  // namespace qor::test
