/*
 * Turns the JSON of a collection asset into the list of test cases that the pipeline runs, and
 * gives each status a printable name for the log.
 */
#include "devtools/tests/qor_test_case.h"

#include "foundation/errors/errors.h"
#include "platform/engine/assets/json_value.h"

namespace qor {

const char* QorTestStatusName(QorTestStatus status) {
    switch (status) {
        case QorTestStatus::NotTested: return "NotTested";
        case QorTestStatus::InProgress: return "InProgress";
        case QorTestStatus::Passed: return "Passed";
        case QorTestStatus::Failed: return "Failed";
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer.
    return "NotTested";
}

void QorTestCaseCollection::Read(std::span<const std::uint8_t> bytes) {
    // Cleared before parsing, so a failed read leaves no cases from an earlier one.
    testCases.clear();
    const std::optional<engine::JsonDocument> document = engine::JsonDocument::Parse(bytes);
    if (!document || document->root().kind() != engine::TemplateValue::Kind::Object) {
        throw FormatError("Test case collection '" + name() + "' is not valid data.");
    }
    document->root().ForEachMember([this](const std::string& key, engine::TemplateValue cases) {
        // Other keys are skipped, and an object without "testCases" gives an empty list and no
        // error.
        if (key != "testCases") return;
        for (std::size_t i = 0; i < cases.size(); ++i) {
            QorTestCase testCase;
            cases.at(i).ForEachMember([&testCase](const std::string& field, engine::TemplateValue value) {
                if (field == "name") testCase.name = value.text();
                if (field == "gameName") testCase.gameName = value.text();
                if (field == "testName") testCase.testName = value.text();
                if (field == "replayPath") testCase.replayPath = value.text();
                if (field == "luaPath") testCase.luaPath = value.text();
            });
            // Fields absent from the JSON stay empty, and the status starts as NotTested because
            // it is not read.
            testCases.push_back(std::move(testCase));
        }
    });
}

}  // namespace qor
