/*
 * Checks that a font's texture rebuild reaches the tracked texts of that font and no others, and
 * that the tracker listens to the engine's event only while it has texts. The tracker's state is
 * static, so the test needs it empty at the start and empties it again.
 */
#include <gtest/gtest.h>

#include "gui/toolkit/graphics/font_data.h"
#include "platform/engine/canvas/font_events.h"

namespace qor {
namespace {

class Text final : public ITrackedText {
public:
    explicit Text(const engine::Font* f) : font_(f) {}
    const engine::Font* trackedFont() const override { return font_; }
    void FontTextureChanged() override { ++changes; }
    int changes = 0;

private:
    const engine::Font* font_;
};

// Catches texts of another font told of a rebuild, and a listener kept after the last text left.
TEST(FontUpdateTrackerTest, TextsHearOnlyTheirFontWhileTracked) {
    engine::Font a("a");
    engine::Font b("b");
    Text onA(&a);
    Text alsoA(&a);
    Text onB(&b);
    Text none(nullptr);
    // A text without a font is not tracked, so it does not start the listener.
    FontUpdateTracker::TrackText(&none);
    EXPECT_FALSE(FontUpdateTracker::listening());
    for (Text* t : {&onA, &alsoA, &onB}) FontUpdateTracker::TrackText(t);
    // Tracking the same text twice counts once: the total is 2, not 3, and one rebuild gives one
    // change.
    FontUpdateTracker::TrackText(&onA);
    EXPECT_EQ(FontUpdateTracker::TrackedCount(&a), 2u);
    engine::FontEvents::textureRebuilt().Invoke(&a);
    EXPECT_EQ(onA.changes, 1);
    EXPECT_EQ(alsoA.changes, 1);
    EXPECT_EQ(onB.changes, 0);
    for (Text* t : {&onA, &alsoA}) FontUpdateTracker::UntrackText(t);
    EXPECT_EQ(FontUpdateTracker::TrackedCount(&a), 0u);
    EXPECT_TRUE(FontUpdateTracker::listening());
    FontUpdateTracker::UntrackText(&onB);
    EXPECT_FALSE(FontUpdateTracker::listening());
    EXPECT_EQ(engine::FontEvents::textureRebuilt().size(), 0u);

    const FontData d = FontData::defaultFontData();
    EXPECT_EQ(d.fontSize, 14);
    EXPECT_EQ(d.maxSize, 40);
    EXPECT_TRUE(d.richText);
}

}  // namespace
}  // namespace qor
