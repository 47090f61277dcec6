#include "platform/engine/canvas/text_generator.h"

#include <algorithm>
#include <cmath>

namespace qor::engine {

namespace {

std::size_t CodePointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // a stray byte stands for itself
}

bool IsRichTextTag(std::string_view tag) {
    if (!tag.empty() && tag.front() == '/') tag.remove_prefix(1);
    const std::size_t end = tag.find_first_of("= ");
    const std::string_view name = tag.substr(0, end);
    return name == "b" || name == "i" || name == "color" || name == "size" || name == "material" || name == "quad";
}

std::uint8_t Channel(float v) {
    const float c = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
    return static_cast<std::uint8_t>(std::lround(c * 255.0f));
}

}  // namespace

std::vector<std::string> TextGenerator::VisibleCharacters(std::string_view text, bool richText) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (richText && text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos && IsRichTextTag(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        const std::size_t n = std::min(CodePointLength(static_cast<unsigned char>(text[i])), text.size() - i);
        out.emplace_back(text.substr(i, n));
        i += n;
    }
    return out;
}

void TextGenerator::BreakLines(const std::vector<std::string>& chars, float advance, float width, bool wrap,
                               std::vector<Line>& lines) {
    lines.clear();
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < chars.size()) {
        if (chars[i] == "\n") {
            lines.push_back({start, i});
            start = ++i;
            continue;
        }
        if (wrap && i > start && static_cast<float>(i - start + 1) * advance > width) {
            std::size_t space = i;
            while (space > start && chars[space] != " ") --space;
            if (space > start) {
                lines.push_back({start, space});
                start = space + 1;
            } else {
                lines.push_back({start, i});
                start = i;
            }
            continue;
        }
        ++i;
    }
    lines.push_back({start, chars.size()});
}

bool TextGenerator::Populate(std::string_view text, const TextGenerationSettings& settings) {
    if (valid_ && settings == lastSettings_ && text == lastText_) return settings.font != nullptr;
    lastText_.assign(text);
    lastSettings_ = settings;
    valid_ = true;
    verts_.clear();
    quadCharacters_.clear();
    lineCount_ = 0;
    const Font* font = settings.font;
    if (font == nullptr) return false;
    chars_ = VisibleCharacters(text, settings.richText);
    if (chars_.empty()) return true;

    const float lineRatio =
        font->fontSize > 0 ? static_cast<float>(font->lineHeight) / static_cast<float>(font->fontSize) : 1.0f;
    const float widthPx = settings.generationExtents.x * settings.scaleFactor;
    const float heightPx = settings.generationExtents.y * settings.scaleFactor;
    const bool wrap = settings.horizontalOverflow == 0 && widthPx > 0.0f;
    const auto layout = [&](int size, float& px, float& advance, float& lineHeight) {
        px = static_cast<float>(size) * settings.scaleFactor;
        advance = px * 0.5f;
        lineHeight = px * lineRatio * settings.lineSpacing;
        BreakLines(chars_, advance, widthPx, wrap, lines_);
    };
    const auto fits = [&](float advance, float lineHeight) {
        if (heightPx > 0.0f && static_cast<float>(lines_.size()) * lineHeight > heightPx) return false;
        if (widthPx <= 0.0f) return true;
        for (const Line& l : lines_) {
            if (static_cast<float>(l.end - l.begin) * advance > widthPx) return false;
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
            if (fits(advance, lineHeight) || size == lowest) break;
        }
    } else {
        layout(size, px, advance, lineHeight);
    }
    fontSizeUsed_ = size;

    std::size_t shown = lines_.size();
    if (settings.verticalOverflow == 0 && heightPx > 0.0f && lineHeight > 0.0f) {
        shown = std::min(shown, static_cast<std::size_t>(std::floor(heightPx / lineHeight + 1e-4f)));
    }
    lineCount_ = static_cast<int>(shown);
    const int anchor = static_cast<int>(settings.textAnchor);
    const int column = anchor % 3;
    const int row = anchor / 3;
    const float left = -settings.pivot.x * widthPx;
    const float top = (1.0f - settings.pivot.y) * heightPx;
    const float total = static_cast<float>(shown) * lineHeight;
    const float yStart = top - (row == 0 ? 0.0f : row == 1 ? (heightPx - total) / 2.0f : heightPx - total);
    const Color32 color{Channel(settings.color.r), Channel(settings.color.g), Channel(settings.color.b),
                        Channel(settings.color.a)};
    for (std::size_t li = 0; li < shown; ++li) {
        const Line& line = lines_[li];
        const float lineWidth = static_cast<float>(line.end - line.begin) * advance;
        const float xStart = left + (column == 0   ? 0.0f
                                     : column == 1 ? (widthPx - lineWidth) / 2.0f
                                                   : widthPx - lineWidth);
        const float yTop = yStart - static_cast<float>(li) * lineHeight;
        for (std::size_t c = line.begin; c < line.end; ++c) {
            const float x0 = xStart + static_cast<float>(c - line.begin) * advance;
            const float x1 = x0 + advance;
            const float y1 = yTop - px;
            verts_.push_back({{x0, yTop, 0.0f}, color, {0.0f, 1.0f}});
            verts_.push_back({{x1, yTop, 0.0f}, color, {1.0f, 1.0f}});
            verts_.push_back({{x1, y1, 0.0f}, color, {1.0f, 0.0f}});
            verts_.push_back({{x0, y1, 0.0f}, color, {0.0f, 0.0f}});
            quadCharacters_.push_back(static_cast<int>(c));
        }
    }
    return true;
}

float TextGenerator::GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings) {
    if (settings.font == nullptr) return 0.0f;
    const int size = settings.fontSize > 0 ? settings.fontSize : settings.font->fontSize;
    const float advance = static_cast<float>(size) * settings.scaleFactor * 0.5f;
    const auto chars = VisibleCharacters(text, settings.richText);
    std::vector<Line> lines;
    BreakLines(chars, advance, 0.0f, false, lines);
    std::size_t widest = 0;
    for (const Line& l : lines) widest = std::max(widest, l.end - l.begin);
    return static_cast<float>(widest) * advance;
}

float TextGenerator::GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings) {
    const Font* font = settings.font;
    if (font == nullptr) return 0.0f;
    const auto chars = VisibleCharacters(text, settings.richText);
    if (chars.empty()) return 0.0f;
    const int size = settings.fontSize > 0 ? settings.fontSize : font->fontSize;
    const float px = static_cast<float>(size) * settings.scaleFactor;
    const float lineRatio =
        font->fontSize > 0 ? static_cast<float>(font->lineHeight) / static_cast<float>(font->fontSize) : 1.0f;
    const float widthPx = settings.generationExtents.x * settings.scaleFactor;
    std::vector<Line> lines;
    BreakLines(chars, px * 0.5f, widthPx, settings.horizontalOverflow == 0 && widthPx > 0.0f, lines);
    return static_cast<float>(lines.size()) * px * lineRatio * settings.lineSpacing;
}

}  // namespace qor::engine
