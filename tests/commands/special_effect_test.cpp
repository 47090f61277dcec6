/*
 * Checks a default-made special effect and the reflected description of its fields, without
 * loading any data.
 */
#include "data/defs/qor_special_effect.h"

#include <gtest/gtest.h>

#include "services/media/qor_media_comps.h"

namespace qor {
namespace {

// Catches a record whose references start set, or whose sound the definition
// check would demand.
TEST(QorSpecialEffectTest, StartsEmptyWithAnOptionalSound) {
    const QorSpecialEffect effect;
    EXPECT_TRUE(effect.visual.isNull());
    EXPECT_TRUE(effect.sound.isNull());
    // Being checked at compile time, this stops the build rather than failing a test run.
    static_assert(QorDefInlineTypeAttribute<QorSpecialEffect>);
    const auto& fields = QorReflect<QorSpecialEffect>::fields;
    // Fields are reached by position, so swapping visual and sound in the description breaks these
    // checks even if both names stay.
    EXPECT_EQ(::qor::QorGetField<0>(fields).name, "visual");
    EXPECT_EQ(::qor::QorGetField<0>(fields).marks.developerMode, QorDeveloperMode::Designer | QorDeveloperMode::Artist);
    EXPECT_FALSE(::qor::QorGetField<0>(fields).marks.checkOptional);
    EXPECT_EQ(::qor::QorGetField<1>(fields).name, "sound");
    EXPECT_EQ(::qor::QorGetField<1>(fields).marks.developerMode, QorDeveloperMode::Designer | QorDeveloperMode::Audio);
    EXPECT_TRUE(::qor::QorGetField<1>(fields).marks.checkOptional);
}

}  // namespace
}  // namespace qor
