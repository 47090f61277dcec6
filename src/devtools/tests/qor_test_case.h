#pragma once
// A replay test case and the collection of them the content ships, loaded from
// the engine's resources by the name "QorTestCaseCollection". Data form: JSON
// {"testCases": [{"name", "gameName", "testName", "replayPath", "luaPath"}, ...]},
// where "name" is the case asset's own name.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/assets/resources.h"

namespace qor {

enum class QorTestStatus { NotTested = 0, InProgress = 1, Passed = 2, Failed = 3 };

const char* QorTestStatusName(QorTestStatus status);

struct QorTestCase {
    // The case asset's name.
    std::string name;
    std::string gameName;
    std::string testName;
    // Under "TestReplays/" of the streaming assets.
    std::string replayPath;
    // Under "LuaScripts/Vexa/tests/".
    std::string luaPath;
    QorTestStatus status = QorTestStatus::NotTested;
};

class QorTestCaseCollection : public engine::DataAsset {
public:
    static constexpr const char* kResourceName = "QorTestCaseCollection";
    using DataAsset::DataAsset;
    // Throws FormatError for bytes that are not such JSON.
    void Read(std::span<const std::uint8_t> bytes) override;

    std::vector<QorTestCase> testCases;
};

}  // namespace qor
