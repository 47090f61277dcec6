/*
 * Shifts finished glyph quads sideways instead of laying the text out again. ModifyMesh takes the
 * vertex stream, finds the visible lines from the text generator's line starts, and walks text and
 * stream together, six vertices per UTF-16 unit. TagAt tells it which units are markup; these
 * advance the stream index but neither move nor count towards the line's length. SetSpacing only
 * stores the value and marks the vertices dirty.
 */
#include "gui/controls/layout/qor_gui_letter_spacing.h"

#include <string>
#include <vector>

#include "foundation/log/qor_logger.h"
#include "foundation/util/utf16.h"
#include "gui/toolkit/graphics/text.h"
#include "gui/toolkit/graphics/vertex_helper.h"
#include "platform/engine/core/game_object.h"

namespace qor {

namespace {

// The length of a supported tag starting at `at`, or 0: the alternatives of
// SupportedTagRegexPattersn in order, ".*?" taking the fewest units up to '>'.
std::size_t TagAt(std::u16string_view line, std::size_t at) {
    static constexpr std::u16string_view kWhole[] = {u"<b>",     u"</b>",     u"<i>",        u"</i>",
                                                     u"</size>", u"</color>", u"</material>"};
    static constexpr std::u16string_view kValued[] = {u"<size=", u"<color=", u"<material="};
    const std::u16string_view rest = line.substr(at);
    for (std::u16string_view whole : kWhole)
        if (rest.starts_with(whole)) return whole.size();
    for (std::u16string_view valued : kValued) {
        if (!rest.starts_with(valued)) continue;
        // The search starts after the prefix, so an empty value counts too: "<size=>" gives 7 and
        // "<size=20>" gives 9. Without a '>' in the rest of the line the units stay ordinary
        // glyphs.
        const std::size_t close = rest.find(u'>', valued.size());
        if (close != std::u16string_view::npos) return close + 1;
    }
    return 0;
}

}  // namespace

void QorGuiLetterSpacing::SetSpacing(float value) {
    if (m_spacing == value) return;
    m_spacing = value;
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

void QorGuiLetterSpacing::ModifyMesh(VertexHelper& vh) {
    if (!IsActive()) return;
    Text* text = gameObject().GetComponent<Text>().get();
    if (text == nullptr) {
        QorLogger::Warning(logTags, "LetterSpacing: Missing Text component");
        return;
    }
    std::vector<UIVertex> verts;
    vh.GetUIVertexStream(verts);

    std::u16string units = ToUtf16(text->text());
    const std::vector<engine::UILineInfo>& laidOut = text->cachedTextGenerator().lines();
    for (std::size_t l = laidOut.size(); l-- > 1;) {
        // A line that starts outside the text has no unit before it to break at.
        const int before = laidOut[l].startCharIdx - 1;
        if (before >= 0 && before < static_cast<int>(units.size())) units[static_cast<std::size_t>(before)] = u'\n';
    }

    const float letterOffset = m_spacing * static_cast<float>(text->fontSize()) / 100.0f;
    // The anchors run left, centre, right within each row, so the remainder by 3 is the column.
    const int column = static_cast<int>(text->alignment()) % 3;
    const float alignmentFactor = column == 0 ? 0.0f : column == 1 ? 0.5f : 1.0f;
    const bool rich = useRichText && text->supportRichText();

    std::size_t glyph = 0;
    std::size_t lineStart = 0;
    bool complete = true;
    // The <= lets a last line run even when it is empty; lineStart then becomes size + 1 and ends
    // the loop.
    while (complete && lineStart <= units.size()) {
        std::size_t lineEnd = units.find(u'\n', lineStart);
        if (lineEnd == std::u16string::npos) lineEnd = units.size();
        const std::u16string_view line = std::u16string_view(units).substr(lineStart, lineEnd - lineStart);
        std::vector<std::size_t> tags(line.size(), 0);
        std::size_t length = line.size();
        if (rich) {
            for (std::size_t i = 0; i < line.size();) {
                const std::size_t tag = TagAt(line, i);
                if (tag == 0) {
                    ++i;
                    continue;
                }
                tags[i] = tag;
                length -= tag;
                i += tag;
            }
        }
        // Five glyphs with a letterOffset of 2, centred, give (5 - 1) * 2 * 0.5 = 4, so they move
        // by -4, -2, 0, 2 and 4 and the middle stays put.
        const float lineOffset = (static_cast<float>(length) - 1.0f) * letterOffset * alignmentFactor;
        int counter = 0;
        for (std::size_t i = 0; i < line.size();) {
            if (tags[i] != 0) {
                glyph += tags[i];
                i += tags[i];
                continue;
            }
            // A truncated text has no vertices for the rest.
            if (glyph * 6 + 5 >= verts.size()) {
                // Glyphs moved so far keep their shift, and the whole stream is still written back
                // below.
                complete = false;
                break;
            }
            const float dx = letterOffset * static_cast<float>(counter) - lineOffset;
            for (std::size_t v = glyph * 6; v < glyph * 6 + 6; ++v) verts[v].position.x += dx;
            ++glyph;
            ++counter;
            ++i;
        }
        ++glyph;  // the line break
        lineStart = lineEnd + 1;
    }
    vh.Clear();
    vh.AddUIVertexTriangleStream(verts);
}

}  // namespace qor
