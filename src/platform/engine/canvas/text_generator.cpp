/*
 * Turns a UTF-8 string into lines, quads and caret positions by arithmetic alone. Populate has
 * SplitUnits cut the text into units, then BreakLines group the units into lines, and last places
 * each unit by anchor and pivot. Units, widths and characters share one index, so a unit added or
 * dropped in one must be in the others too. The GetPreferred methods run the same split and break
 * on local buffers, which leaves the last populated result as it was.
 */
#include "platform/engine/canvas/text_generator.h"

#include <algorithm>
#include <cmath>

namespace qor::engine {

namespace {

// Reads the length from the high bits of the first UTF-8 byte: 0xE2 shifted right by 4 is 0xE, so
// three bytes. The bytes that follow are not checked, so callers cap the result at what remains.
std::size_t CodePointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // a stray byte stands for itself
}

// Takes the text between the angle brackets. The name ends at the first '=' or space, so
// "color=red" gives "color" and "/b" gives "b"; a name not listed is drawn as plain text.
bool IsRichTextTag(std::string_view tag) {
    if (!tag.empty() && tag.front() == '/') tag.remove_prefix(1);
    const std::size_t end = tag.find_first_of("= ");
    const std::string_view name = tag.substr(0, end);
    return name == "b" || name == "i" || name == "color" || name == "size" || name == "material" || name == "quad";
}

// NaN would pass through clamp unchanged, so non-finite values become 0 first. 0.5 gives 127.5,
// which rounds to 128.
std::uint8_t Channel(float v) {
    const float c = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
    return static_cast<std::uint8_t>(std::lround(c * 255.0f));
}

}  // namespace

std::vector<std::string> TextGenerator::VisibleCharacters(std::string_view text, bool richText) {
    std::vector<std::string> out;
    std::vector<Unit> units;
    SplitUnits(text, richText, out, units);
    return out;
}

bool TextGenerator::HasGlyph(const Font* font, char32_t c) {
    if (font == nullptr) return false;
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return false;
    if (c >= 0xD800 && c <= 0xDFFF) return false;
    return c != 0xFFFE && c != 0xFFFF && c <= 0x10FFFF;
}

void TextGenerator::SplitUnits(std::string_view text, bool richText, std::vector<std::string>& chars,
                               std::vector<Unit>& units) {
    chars.clear();
    units.clear();
    std::size_t i = 0;
    while (i < text.size()) {
        if (richText && text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos && IsRichTextTag(text.substr(i + 1, close - i - 1))) {
                // A tag is ASCII up to its value; each of its units takes no room.
                for (std::size_t t = i; t <= close;) {
                    // The cap keeps a cut-off sequence from running past the closing '>', so the
                    // units of the tag end exactly there.
                    const std::size_t n = std::min(CodePointLength(static_cast<unsigned char>(text[t])), close + 1 - t);
                    units.push_back({});
                    if (n == 4) units.push_back({});
                    t += n;
                }
                i = close + 1;
                continue;
            }
        }
        const std::size_t n = std::min(CodePointLength(static_cast<unsigned char>(text[i])), text.size() - i);
        const int visible = static_cast<int>(chars.size());
        chars.emplace_back(text.substr(i, n));
        const bool lineBreak = n == 1 && text[i] == '\n';
        units.push_back({visible, !lineBreak, lineBreak, n == 1 && text[i] == ' '});
        // Four bytes are a code point beyond the first plane: two units, one glyph.
        if (n == 4) units.push_back({visible, false, false, false});
        i += n;
    }
}

// Breaks greedily: a unit that would pass the width ends the line after the last space on it, or
// right before the unit if the line has no space. With advance 10 and width 35, "ab cd" reaches 30
// after the space and c would make 40, so the lines are units 0 to 2 and 3 to 4.
void TextGenerator::BreakLines(const std::vector<Unit>& units, float advance, float width, bool wrap,
                               std::vector<float>& widths, std::vector<Line>& lines) {
    lines.clear();
    widths.assign(units.size(), 0.0f);
    std::size_t start = 0;
    float used = 0.0f;
    std::size_t i = 0;
    while (i < units.size()) {
        if (units[i].lineBreak) {
            lines.push_back({start, i + 1});
            start = ++i;
            used = 0.0f;
            continue;
        }
        const float w = units[i].advances ? advance : 0.0f;
        // Asking for used above 0 lets a line keep its first advancing unit even when that is
        // wider than the area; otherwise the loop would break at the same unit forever.
        if (wrap && w > 0.0f && used > 0.0f && used + w > width) {
            std::size_t after = i;
            while (after > start && !units[after - 1].space) --after;
            if (after > start) {
                // The space the line wraps at stays on it, taking no room.
                widths[after - 1] = 0.0f;
                lines.push_back({start, after});
                start = after;
                used = 0.0f;
                // Units already passed since the space move to the new line, so their widths are
                // counted again before unit i is retried.
                for (std::size_t k = start; k < i; ++k) used += widths[k];
            } else {
                lines.push_back({start, i});
                start = i;
                used = 0.0f;
            }
            continue;
        }
        widths[i] = w;
        used += w;
        ++i;
    }
    // Added even when it holds no units: an empty text has one line, and a text ending in a line
    // break has an empty last line.
    lines.push_back({start, units.size()});
}

float TextGenerator::LineWidth(const std::vector<float>& widths, const Line& line) {
    float sum = 0.0f;
    for (std::size_t k = line.begin; k < line.end; ++k) sum += widths[k];
    return sum;
}

// The font is compared by pointer, so a change inside the same Font object brings no new layout
// until Invalidate is called. A repeated call without a font also returns early, with false.
bool TextGenerator::Populate(std::string_view text, const TextGenerationSettings& settings) {
    if (valid_ && settings == lastSettings_ && text == lastText_) return settings.font != nullptr;
    lastText_.assign(text);
    lastSettings_ = settings;
    valid_ = true;
    verts_.clear();
    quadCharacters_.clear();
    lineInfos_.clear();
    characters_.clear();
    lineCount_ = 0;
    characterCountVisible_ = 0;
    const Font* font = settings.font;
    if (font == nullptr) return false;
    SplitUnits(text, settings.richText, chars_, units_);

    const float lineRatio =
        font->fontSize > 0 ? static_cast<float>(font->lineHeight) / static_cast<float>(font->fontSize) : 1.0f;
    const float widthPx = settings.generationExtents.x * settings.scaleFactor;
    const float heightPx = settings.generationExtents.y * settings.scaleFactor;
    const bool wrap = settings.horizontalOverflow == 0 && widthPx > 0.0f;
    // Each call overwrites widths_ and lines_, which fits then judges, so the last size tried is
    // the one drawn. Size 20 at scale 2 gives 40 pixels and an advance of 20.
    const auto layout = [&](int size, float& px, float& advance, float& lineHeight) {
        px = static_cast<float>(size) * settings.scaleFactor;
        advance = px * 0.5f;
        lineHeight = px * lineRatio * settings.lineSpacing;
        BreakLines(units_, advance, widthPx, wrap, widths_, lines_);
    };
    const auto fits = [&](float lineHeight) {
        if (heightPx > 0.0f && static_cast<float>(lines_.size()) * lineHeight > heightPx) return false;
        if (widthPx <= 0.0f) return true;
        for (const Line& l : lines_) {
            if (LineWidth(widths_, l) > widthPx) return false;
        }
        return true;
    };

    int size = settings.fontSize > 0 ? settings.fontSize : font->fontSize;
    float px = 0.0f;
    float advance = 0.0f;
    float lineHeight = 0.0f;
    if (settings.resizeTextForBestFit && settings.resizeTextMaxSize > 0) {
        const int lowest = std::max(1, std::min(settings.resizeTextMinSize, settings.resizeTextMaxSize));
        for (size = settings.resizeTextMaxSize; size >= lowest; --size) {
            layout(size, px, advance, lineHeight);
            // Stopping at the lowest size, fitting or not, keeps size equal to the one laid out;
            // letting the loop run out would leave it one less.
            if (fits(lineHeight) || size == lowest) break;
        }
    } else {
        layout(size, px, advance, lineHeight);
    }
    fontSizeUsed_ = size;

    std::size_t shown = lines_.size();
    if (settings.verticalOverflow == 0 && heightPx > 0.0f && lineHeight > 0.0f) {
        // The small addend keeps a quotient that rounding puts just under a whole number from
        // losing a line. Height 100 with lines of 30 shows 3; height 20 shows none.
        shown = std::min(shown, static_cast<std::size_t>(std::floor(heightPx / lineHeight + 1e-4f)));
    }
    lineCount_ = static_cast<int>(shown);
    characterCountVisible_ = static_cast<int>(shown < lines_.size() ? lines_[shown].begin : units_.size());
    const int anchor = static_cast<int>(settings.textAnchor);
    // The enum runs row by row in threes: MiddleRight is 5, so column 2 and row 1.
    const int column = anchor % 3;
    const int row = anchor / 3;
    // The pivot lies at the origin and y grows upwards: width 200 and height 100 with pivot 0.5
    // put left at -100 and top at 50.
    const float left = -settings.pivot.x * widthPx;
    const float top = (1.0f - settings.pivot.y) * heightPx;
    rectExtents_ = Rect{left, top - heightPx, widthPx, heightPx};
    const float total = static_cast<float>(shown) * lineHeight;
    const float yStart = top - (row == 0 ? 0.0f : row == 1 ? (heightPx - total) / 2.0f : heightPx - total);
    const Color32 color{Channel(settings.color.r), Channel(settings.color.g), Channel(settings.color.b),
                        Channel(settings.color.a)};
    characters_.reserve(units_.size() + 1);
    float x = left;
    float yTop = yStart;
    // Hidden lines are walked too, so characters_ gets an entry for each unit, while verts_ and
    // quadCharacters_ stop with the last shown line.
    for (std::size_t li = 0; li < lines_.size(); ++li) {
        const Line& line = lines_[li];
        const float lineWidth = LineWidth(widths_, line);
        x = left + (column == 0 ? 0.0f : column == 1 ? (widthPx - lineWidth) / 2.0f : widthPx - lineWidth);
        yTop = yStart - static_cast<float>(li) * lineHeight;
        if (li < shown) lineInfos_.push_back({static_cast<int>(line.begin), lineHeight, yTop, 0.0f});
        for (std::size_t u = line.begin; u < line.end; ++u) {
            const float x1 = x + widths_[u];
            characters_.push_back({{x, yTop}, widths_[u]});
            if (li < shown) {
                const float y1 = yTop - px;
                verts_.push_back({{x, yTop, 0.0f}, color, {0.0f, 1.0f}});
                verts_.push_back({{x1, yTop, 0.0f}, color, {1.0f, 1.0f}});
                verts_.push_back({{x1, y1, 0.0f}, color, {1.0f, 0.0f}});
                verts_.push_back({{x, y1, 0.0f}, color, {0.0f, 0.0f}});
                quadCharacters_.push_back(units_[u].visible);
            }
            x = x1;
        }
    }
    // The end of the text, where a caret after the last unit stands.
    characters_.push_back({{x, yTop}, 0.0f});
    return true;
}

// Only line breaks in the text end a line here; the extents and best fit play no part. Two lines
// of 2 and 4 letters at 20 pixels give 40.
float TextGenerator::GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings) {
    if (settings.font == nullptr) return 0.0f;
    const int size = settings.fontSize > 0 ? settings.fontSize : settings.font->fontSize;
    const float advance = static_cast<float>(size) * settings.scaleFactor * 0.5f;
    std::vector<std::string> chars;
    std::vector<Unit> units;
    SplitUnits(text, settings.richText, chars, units);
    std::vector<float> widths;
    std::vector<Line> lines;
    BreakLines(units, advance, 0.0f, false, widths, lines);
    float widest = 0.0f;
    for (const Line& l : lines) widest = std::max(widest, LineWidth(widths, l));
    return widest;
}

// A text without visible characters, such as one made of tags alone, is 0 high, although Populate
// counts one line for it. Best fit and the cut at the extents' height are not applied.
float TextGenerator::GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings) {
    const Font* font = settings.font;
    if (font == nullptr) return 0.0f;
    std::vector<std::string> chars;
    std::vector<Unit> units;
    SplitUnits(text, settings.richText, chars, units);
    if (chars.empty()) return 0.0f;
    const int size = settings.fontSize > 0 ? settings.fontSize : font->fontSize;
    const float px = static_cast<float>(size) * settings.scaleFactor;
    const float lineRatio =
        font->fontSize > 0 ? static_cast<float>(font->lineHeight) / static_cast<float>(font->fontSize) : 1.0f;
    const float widthPx = settings.generationExtents.x * settings.scaleFactor;
    std::vector<float> widths;
    std::vector<Line> lines;
    BreakLines(units, px * 0.5f, widthPx, settings.horizontalOverflow == 0 && widthPx > 0.0f, widths, lines);
    return static_cast<float>(lines.size()) * px * lineRatio * settings.lineSpacing;
}

}  // namespace qor::engine
