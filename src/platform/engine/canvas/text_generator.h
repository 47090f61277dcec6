#pragma once
// The host's text layout, headless and deterministic: no font file is read.
// Every character advances half the pixel size, lines are the font's line
// height scaled by the size and the spacing, words wrap at spaces, rich-text
// tags are skipped, best fit steps the size down one pixel at a time.
//
// Positions count UTF-16 units, as text editing does: each unit of the text
// is one quad of four vertices (top-left, top-right, bottom-right,
// bottom-left) and one character entry. Rich-text tags, line breaks, a space
// where a line wraps and the second half of a surrogate pair take no width,
// so a mesh effect finds a unit's quad at its index. Lines cut off below the
// extents draw no quads.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/base/math_types.h"
#include "platform/engine/render/render_objects.h"

namespace qor::engine {

// Where text sits in its area: columns left, centre, right; rows upper, middle, lower.
enum class TextAnchor : int {
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextGenerationSettings {
    const Font* font = nullptr;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    // 0 takes the font's own size.
    int fontSize = 0;
    float lineSpacing = 1.0f;
    bool richText = true;
    float scaleFactor = 1.0f;
    int fontStyle = 0;
    TextAnchor textAnchor = TextAnchor::UpperLeft;
    bool alignByGeometry = false;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 0;
    int resizeTextMaxSize = 0;
    bool updateBounds = false;
    // Truncate (0) drops lines below the extents; overflow (1) keeps them.
    int verticalOverflow = 0;
    // Wrap (0) breaks lines at the extents' width; overflow (1) never breaks.
    int horizontalOverflow = 0;
    // Width and height of the area; 0 on an axis lays out without limit.
    Vector2 generationExtents;
    Vector2 pivot{0.5f, 0.5f};
    bool generateOutOfBounds = false;
    friend bool operator==(const TextGenerationSettings&, const TextGenerationSettings&) = default;
};

// A character's caret position (x, and the top of its line) and advance, in pixels.
struct UICharInfo {
    Vector2 cursorPos;
    float charWidth = 0.0f;
};

// A laid-out line: its first character, its top and its height, in pixels.
struct UILineInfo {
    int startCharIdx = 0;
    float height = 0.0f;
    float topY = 0.0f;
    float leading = 0.0f;
};

struct TextVertex {
    Vector3 position;
    Color32 color;
    Vector2 uv;
};

class TextGenerator {
public:
    explicit TextGenerator(int initialCapacity = 50) { verts_.reserve(static_cast<std::size_t>(initialCapacity) * 4); }

    // Lays the text out; the same text and settings as last time reuse the result.
    // False (and no vertices) without a font.
    bool Populate(std::string_view text, const TextGenerationSettings& settings);
    // Forgets the last result, so the next Populate lays out again.
    void Invalidate() { valid_ = false; }
    const std::vector<TextVertex>& verts() const { return verts_; }
    int vertexCount() const { return static_cast<int>(verts_.size()); }
    // For each quad of verts(), the index of its character in VisibleCharacters;
    // -1 for the units of a rich-text tag.
    const std::vector<int>& quadCharacters() const { return quadCharacters_; }
    // The lines shown; an empty text has one.
    int lineCount() const { return lineCount_; }
    const std::vector<UILineInfo>& lines() const { return lineInfos_; }
    // One entry per UTF-16 unit, then one for the end of the text.
    const std::vector<UICharInfo>& characters() const { return characters_; }
    int characterCount() const { return static_cast<int>(characters_.size()); }
    // The units on the lines shown.
    int characterCountVisible() const { return characterCountVisible_; }
    // The area laid out in, in pixels (the generation extents about the pivot).
    Rect rectExtents() const { return rectExtents_; }
    // The pixel size the last layout used (after best fit).
    int fontSizeUsedForBestFit() const { return fontSizeUsed_; }

    // Unlimited width: the widest line; the given width: the height of the wrapped lines. In pixels.
    float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings);
    float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings);

    // The characters that draw, rich-text tags removed when asked; one entry per code point.
    static std::vector<std::string> VisibleCharacters(std::string_view text, bool richText);
    // Whether the font draws the character: every one but control characters,
    // surrogates and the non-characters U+FFFE and U+FFFF.
    static bool HasGlyph(const Font* font, char32_t c);

private:
    // One UTF-16 unit of the text.
    struct Unit {
        int visible = -1;  // index in VisibleCharacters, -1 in a tag
        bool advances = false;
        bool lineBreak = false;
        bool space = false;
    };
    // Units [begin, end) of the text.
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
    };
    static void SplitUnits(std::string_view text, bool richText, std::vector<std::string>& chars,
                           std::vector<Unit>& units);
    // Fills the widths of the units too (a space where a line wraps takes none).
    static void BreakLines(const std::vector<Unit>& units, float advance, float width, bool wrap,
                           std::vector<float>& widths, std::vector<Line>& lines);
    static float LineWidth(const std::vector<float>& widths, const Line& line);

    std::vector<TextVertex> verts_;
    std::vector<int> quadCharacters_;
    std::string lastText_;
    TextGenerationSettings lastSettings_;
    bool valid_ = false;
    int lineCount_ = 0;
    int fontSizeUsed_ = 0;
    int characterCountVisible_ = 0;
    Rect rectExtents_;
    std::vector<std::string> chars_;
    std::vector<Unit> units_;
    std::vector<float> widths_;
    std::vector<Line> lines_;
    std::vector<UILineInfo> lineInfos_;
    std::vector<UICharInfo> characters_;
};

}  // namespace qor::engine
