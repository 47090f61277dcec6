/*
 * Feeds JSON texts to the input settings' reader and checks the resulting values, the logged
 * errors and the exception. Each table case gets fresh settings and its own log capture, so counts
 * stay apart and one set of expected defaults fits all cases. A last text with valid values checks
 * the enum name and the exact fixed-point conversion.
 */
#include "foundation/errors/errors.h"
#include "runtime/input/qor_input_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/base/engine_error.h"
#include "platform/engine/base/engine_log.h"

namespace qor {
namespace {

// Catches the input settings' failure rule lost in the shared reader: a refused
// gesture field is an error naming it and keeps only its own default, an unknown
// one passes silently, a document that is not an object is refused, and a decimal
// reads exactly.
TEST(QorInputSettingsTest, FailureRuleThroughTheReader) {
    const struct {
        std::string text;
        std::string error;  // "" for none
        bool refused;
    } cases[] = {
        {R"({"gesture": {"maxTapDrift": "far", "simulatePinch": true}})",
         "QorInputSettings: 'gesture.maxTapDrift' has the wrong kind; the default stays.", false},
        {R"({"gesture": {"pointActionNames": ["a", 1], "simulatePinch": true}})",
         "QorInputSettings: 'gesture.pointActionNames' has the wrong kind; the default stays.", false},
        {R"({"gesture": {"nope": 1, "simulatePinch": true}, "other": 2})", "", false},
        {R"({"gesture": {"backendType": 2, "simulatePinch": true}})",
         "QorInputSettings: 'gesture.backendType' has the wrong kind; the default stays.", false},
        {R"({"gesture": {"maxTapDrift": 3e9, "simulatePinch": true}})",
         "QorInputSettings: 'gesture.maxTapDrift' has the wrong kind; the default stays.", false},
        {R"({"gesture": 4})", "QorInputSettings: 'gesture' is not an object; the defaults stay.", false},
        {"[]", "", true},
    };
    for (const auto& c : cases) {
        engine::LogCapture capture;
        QorInputSettings s;
        try {
            s.Read(std::vector<std::uint8_t>(c.text.begin(), c.text.end()));
            EXPECT_FALSE(c.refused) << c.text;
        } catch (const FormatError& e) {
            EXPECT_TRUE(c.refused) << c.text;
            EXPECT_STREQ(e.what(), "Record 'QorInputSettings' is not valid data.");
        }
        // 3e9 is a number but does not fit: times 2^32 it is about 1.29e19, above the int64 limit
        // of about 9.22e18, so the default 5 stays.
        EXPECT_EQ(s.gesture.maxTapDrift, fix(5)) << c.text;
        EXPECT_EQ(s.gesture.backendType, QorGestureBackendType::Touch) << c.text;
        // One bad element refuses the whole list: ["a", 1] leaves no names, not "a" alone.
        EXPECT_TRUE(s.gesture.pointActionNames.empty()) << c.text;
        // The expectation is derived from the text: where it contains true, the field beside the
        // refused or unknown one must still be read.
        EXPECT_EQ(s.gesture.simulatePinch, c.text.find("true") != std::string::npos) << c.text;
        EXPECT_EQ(capture.Count(engine::LogSeverity::Error), c.error.empty() ? 0u : 1u) << c.text;
        if (!c.error.empty()) {
            EXPECT_EQ(capture.Count(engine::LogSeverity::Error, c.error), 1u) << c.text;
        }
    }
    QorInputSettings s;
    const std::string text = R"({"gesture": {"maxTapDuration": 0.1, "backendType": "InputSystem"}})";
    s.Read(std::vector<std::uint8_t>(text.begin(), text.end()));
    // 0.1 * 2^32 is 429496729.6, which rounds to 429496730; a detour through float would give
    // 429496736.
    EXPECT_EQ(s.gesture.maxTapDuration.RawValue(), 429496730);
    EXPECT_EQ(s.gesture.backendType, QorGestureBackendType::InputSystem);
}

}  // namespace
}  // namespace qor
