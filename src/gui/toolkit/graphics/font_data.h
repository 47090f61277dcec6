#pragma once
// The text settings of a text graphic, and the bookkeeping that tells texts
// when their font's texture was rebuilt.
#include <map>
#include <vector>

#include "platform/engine/canvas/text_generator.h"
#include "platform/engine/core/object.h"
#include "platform/engine/render/render_objects.h"

namespace qor {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
// The engine's text layout numbers its anchors the same way.
using TextAnchor = engine::TextAnchor;
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

struct FontData {
    engine::Handle<engine::Font> font;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool alignByGeometry = false;
    bool richText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1.0f;

    static FontData defaultFontData() { return {}; }
};

// What the tracker needs of a text graphic.
class ITrackedText {
public:
    virtual ~ITrackedText() = default;
    virtual const engine::Font* trackedFont() const = 0;
    virtual void FontTextureChanged() = 0;
};

// Texts by font, in the order they were tracked. While any text is tracked the
// tracker listens to the engine's font-texture notification.
class FontUpdateTracker {
public:
    static void TrackText(ITrackedText* t);
    static void UntrackText(ITrackedText* t);
    // The texts tracked for the font (none for an unknown one).
    static std::size_t TrackedCount(const engine::Font* font);
    static bool listening();
};

}  // namespace qor
