#pragma once
// The host's text layout, headless and deterministic: no font file is read.
// Every character advances half the pixel size, lines are the font's line
// height scaled by the size and the spacing, words wrap at spaces, rich-text
// tags are skipped, best fit steps the size down one pixel at a time, and each
// drawn character is one quad of four vertices (top-left, top-right,
// bottom-right, bottom-left).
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
    // For each quad of verts(), the index of its character in VisibleCharacters.
    const std::vector<int>& quadCharacters() const { return quadCharacters_; }
    int lineCount() const { return lineCount_; }
    // The pixel size the last layout used (after best fit).
    int fontSizeUsedForBestFit() const { return fontSizeUsed_; }

    // Unlimited width: the widest line; the given width: the height of the wrapped lines. In pixels.
    float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings);
    float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings);

    // The characters that draw, rich-text tags removed when asked; one entry per code point.
    static std::vector<std::string> VisibleCharacters(std::string_view text, bool richText);

private:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
    };
    static void BreakLines(const std::vector<std::string>& chars, float advance, float width, bool wrap,
                           std::vector<Line>& lines);

    std::vector<TextVertex> verts_;
    std::vector<int> quadCharacters_;
    std::string lastText_;
    TextGenerationSettings lastSettings_;
    bool valid_ = false;
    int lineCount_ = 0;
    int fontSizeUsed_ = 0;
    std::vector<std::string> chars_;
    std::vector<Line> lines_;
};

}  // namespace qor::engine
