#include "platform/engine/canvas/text_generator.h"

#include <gtest/gtest.h>

namespace qor::engine {
namespace {

// A 20 pixel font: glyphs advance 10, lines are 20 high.
TextGenerationSettings Settings(const Font& font, float width, float height, int overflow = 0) {
    TextGenerationSettings s;
    s.font = &font;
    s.fontSize = 20;
    s.generationExtents = {width, height};
    s.pivot = {0.0f, 1.0f};
    s.horizontalOverflow = overflow;
    return s;
}

// Catches quads dropped for tags, line breaks or a wrapped space (a mesh effect
// would then take a later unit's vertices), a pair beyond the first plane
// counted as one unit, caret positions that skip the end of the text, and lines
// that start at the wrong unit.
TEST(TextGeneratorTest, OneQuadAndOneCharacterPerUnit) {
    Font font("font");
    font.fontSize = 20;
    font.lineHeight = 20;
    TextGenerator g;
    struct Case {
        const char* text;
        float width;
        int units;
        std::vector<int> lineStarts;
        std::vector<float> cursorX;  // of every unit, then the end
    };
    const Case cases[] = {
        {"ab", 0, 2, {0}, {0, 10, 20}},
        {"<b>a</b>", 0, 8, {0}, {0, 0, 0, 0, 10, 10, 10, 10, 10}},
        {"a\nb", 0, 3, {0, 2}, {0, 10, 0, 10}},
        // Wraps at the space, which stays on the first line without width.
        {"ab cd", 40, 5, {0, 3}, {0, 10, 20, 0, 10, 20}},
        // U+1F600: two units, one glyph.
        {"\xF0\x9F\x98\x80x", 0, 3, {0}, {0, 10, 10, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(g.Populate(c.text, Settings(font, c.width, 100)));
        EXPECT_EQ(g.vertexCount(), c.units * 4);
        EXPECT_EQ(g.characterCount(), c.units + 1);
        EXPECT_EQ(g.characterCountVisible(), c.units);
        std::vector<int> starts;
        for (const UILineInfo& l : g.lines()) starts.push_back(l.startCharIdx);
        EXPECT_EQ(starts, c.lineStarts);
        std::vector<float> xs;
        for (const UICharInfo& ch : g.characters()) xs.push_back(ch.cursorPos.x);
        EXPECT_EQ(xs, c.cursorX);
    }
    // Tag units map to no visible character.
    g.Populate("<i>a</i>", Settings(font, 0, 100));
    EXPECT_EQ(g.quadCharacters()[0], -1);
    EXPECT_EQ(g.quadCharacters()[3], 0);
}

// Catches an empty text without a line (no caret could stand in an empty
// field), lines cut off below the extents still counted as visible, and wrong
// line tops and extents.
TEST(TextGeneratorTest, LinesExtentsAndTruncation) {
    Font font("font");
    font.fontSize = 20;
    font.lineHeight = 20;
    TextGenerator g;
    g.Populate("", Settings(font, 100, 50));
    EXPECT_EQ(g.lineCount(), 1);
    EXPECT_EQ(g.characterCount(), 1);
    EXPECT_EQ(g.vertexCount(), 0);

    // Three lines in room for two: the third draws nothing and is not visible.
    g.Populate("a\nb\nc", Settings(font, 100, 40));
    EXPECT_EQ(g.lineCount(), 2);
    EXPECT_EQ(g.characterCountVisible(), 4);
    EXPECT_EQ(g.vertexCount(), 4 * 4);
    EXPECT_EQ(g.lines()[1].topY, -20);
    EXPECT_EQ(g.lines()[1].height, 20);
    EXPECT_EQ(g.rectExtents(), (Rect{0, -40, 100, 40}));
    EXPECT_EQ(g.GetPreferredWidth("ab\nabc", Settings(font, 0, 0)), 30);
}

// Catches a glyph test that lets control characters, surrogate halves or
// non-characters through, or refuses ordinary letters.
TEST(TextGeneratorTest, GlyphTest) {
    Font font("font");
    for (char32_t c : {U'a', U' ', U'\u00E9', U'\u4E2D', U'\U0001F600'}) EXPECT_TRUE(TextGenerator::HasGlyph(&font, c));
    for (char32_t c : {U'\0', U'\t', U'\n', U'\x7F', U'\x85', char32_t(0xD800), char32_t(0xFFFF)})
        EXPECT_FALSE(TextGenerator::HasGlyph(&font, c));
    EXPECT_FALSE(TextGenerator::HasGlyph(nullptr, U'a'));
}

}  // namespace
}  // namespace qor::engine
