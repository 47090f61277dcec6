/*
 * Splits the source text into the string to lay out and a list of link ranges, then maps screen
 * points back to links. Parse does the splitting and is reached through links() and
 * displayedText(), so callers need not run it first. Link ranges count visible characters, the
 * same numbering the hit test reads from the text generator's quads. The parse is reused until the
 * source text changes.
 */
#include "gui/toolkit/graphics/rich_text.h"

#include <string_view>

#include "foundation/localization/localization_manager.h"
#include "platform/engine/canvas/rect_transform.h"

namespace qor {

namespace {

constexpr std::string_view kOpen = "<link=";
constexpr std::string_view kClose = "</link>";

// The identifier of an opening tag, without the quotes it may stand in.
std::string LinkId(std::string_view value) {
    // The size check keeps a lone quote from being taken as both the opening and the closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    return std::string(value);
}

}  // namespace

void RichText::Parse() {
    if (parsed_ && parsedSource_ == text()) return;
    parsedSource_ = text();
    parsed_ = true;
    displayed_.clear();
    links_.clear();
    const std::string_view source = parsedSource_;
    int visible = 0;
    bool open = false;
    std::size_t from = 0;
    // Emits the text from the end of the last link tag up to `to` and advances the visible count.
    // Other markup stays in the piece for the generator, but only its visible characters are
    // counted.
    const auto flush = [&](std::size_t to) {
        const std::string_view piece = source.substr(from, to - from);
        displayed_.append(piece);
        visible += static_cast<int>(engine::TextGenerator::VisibleCharacters(piece, supportRichText()).size());
    };
    std::size_t at = 0;
    while ((at = source.find('<', at)) != std::string_view::npos) {
        const std::string_view rest = source.substr(at);
        std::size_t length = 0;
        if (rest.starts_with(kOpen)) {
            const std::size_t close = rest.find('>');
            // An opening tag that never ends is not a link; the final flush keeps it as ordinary
            // text.
            if (close == std::string_view::npos) break;
            flush(at);
            // A link opened inside another ends that one.
            if (open) links_.back().end = visible;
            // The range starts empty and gets its end when the link closes. With two letters
            // before a link around two more, first is 2 and end becomes 4.
            links_.push_back({LinkId(rest.substr(kOpen.size(), close - kOpen.size())), visible, visible});
            open = true;
            length = close + 1;
        } else if (rest.starts_with(kClose)) {
            flush(at);
            // A closing tag with no open link changes no range, yet is still removed from the
            // text.
            if (open) links_.back().end = visible;
            open = false;
            length = kClose.size();
        } else {
            ++at;
            continue;
        }
        at += length;
        from = at;
    }
    flush(source.size());
    // A link left open runs to the end of the text.
    if (open) links_.back().end = visible;
}

const std::vector<RichText::Link>& RichText::links() {
    Parse();
    return links_;
}

const std::string& RichText::displayedText() {
    Parse();
    return displayed_;
}

bool RichText::ApplyLocalizedFont(const QorLocalizationKeyRef& key) {
    auto font = QorLocalizationManager::LocalizeRichTextFont(key);
    // Returning false leaves the current font in place.
    if (!font || !font->sourceFont) return false;
    SetFont(font->sourceFont);
    return true;
}

// Lays the text out again for the rectangle's present size, in the generator shared through
// cachedTextGenerator(). Earlier results read from it are replaced.
engine::TextGenerator& RichText::Populated() {
    const engine::Rect r = rectTransform().rect();
    engine::TextGenerator& generator = cachedTextGenerator();
    generator.Populate(displayedText(), GetGenerationSettings({r.width, r.height}));
    return generator;
}

int RichText::laidOutLineCount() { return Populated().lineCount(); }

int RichText::FindIntersectingLink(engine::Vector2 screenPoint, const engine::Camera* camera) {
    // Also brings links_ up to date, and spares the layout when there is nothing to hit.
    if (links().empty()) return -1;
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, camera, local))
        return -1;
    const engine::TextGenerator& generator = Populated();
    const std::vector<engine::TextVertex>& verts = generator.verts();
    const std::vector<int>& characters = generator.quadCharacters();
    // Generator positions are in pixels while the point is in local units: at 2 pixels per unit, a
    // vertex at 30 lies at 15.
    const float unitsPerPixel = 1.0f / pixelsPerUnit();
    // Each quad has four vertices; 0 and 2 are opposite corners, and y grows upwards. The bound
    // stops before a quad whose third vertex is absent.
    for (std::size_t q = 0; q < characters.size() && q * 4 + 2 < verts.size(); ++q) {
        const engine::Vector3& topLeft = verts[q * 4].position;
        const engine::Vector3& bottomRight = verts[q * 4 + 2].position;
        // Tags, line breaks and wrapped spaces take no room: nothing to hit.
        if (bottomRight.x <= topLeft.x) continue;
        if (local.x < topLeft.x * unitsPerPixel || local.x > bottomRight.x * unitsPerPixel ||
            local.y > topLeft.y * unitsPerPixel || local.y < bottomRight.y * unitsPerPixel)
            continue;
        for (std::size_t i = 0; i < links_.size(); ++i)
            if (characters[q] >= links_[i].first && characters[q] < links_[i].end) return static_cast<int>(i);
        // The first quad containing the point decides. If its character belongs to no link, later
        // quads are not tried.
        return -1;
    }
    return -1;
}

}  // namespace qor
