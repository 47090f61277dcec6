#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/files/zub_settings.h"
#include "foundation/errors/errors.h"
#include "platform/engine/base/engine_error.h"

namespace qor {
namespace {

// Catches the asset-library settings' failure rule lost in the shared reader: a
// value of the wrong kind or range refuses the file naming it and nothing is
// half read; an unknown key passes.
TEST(ZubSettingsReadTest, FailureRuleThroughTheReader) {
    const struct {
        const char* text;
        const char* error;  // "" when the settings are taken
    } cases[] = {
        {R"({"buildPath": "b", "localAssetPath": 3})", "Settings 'ZubSettings': 'localAssetPath' is not text."},
        {R"({"buildPath": "b", "version": {"major": 2147483648}})",
         "Settings 'ZubSettings': version 'major' is not an int."},
        {R"({"buildPath": "b", "version": {"minor": "1"}})", "Settings 'ZubSettings': version 'minor' is not an int."},
        {R"({"buildPath": "b", "version": [1, 2, 3]})", "Settings 'ZubSettings': 'version' is not an object."},
        {R"({"buildPath": "b", "odd": 1, "version": {"major": 1, "other": 2}})", ""},
        {"[1]", "Settings 'ZubSettings' are not an object of fields."},
    };
    for (const auto& c : cases) {
        ZubSettings s;
        const std::string text = c.text;
        try {
            s.Read(std::vector<std::uint8_t>(text.begin(), text.end()));
            EXPECT_STREQ(c.error, "") << c.text;
            EXPECT_EQ(s.buildPath, "b");
            EXPECT_EQ(s.version, ZubVersion(1, 0, 0));
        } catch (const FormatError& e) {
            EXPECT_STREQ(e.what(), c.error) << c.text;
            EXPECT_EQ(s.buildPath, "") << c.text;
        }
    }
}

}  // namespace
}  // namespace qor
