#pragma once
// The engine's immediate-mode interface, record-only. Drawers registered for the
// interface pass lay out their widgets by calling the functions below while the
// pass runs; each call is recorded in pass order, so tests read what was drawn.
// Sliders and toggles take the next control id of the pass (from 1); input queued
// for an id is applied, and consumed, when the widget with that id is next drawn.
// Main thread only.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/base/math_types.h"
#include "platform/engine/core/object.h"

namespace qor::engine {

class Texture2D;

enum class TextAnchor : int {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

enum class TextClipping : int { Overflow = 0, Clip = 1 };

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

// How a widget looks. Zero sizes mean "as the layout and the skin's font give".
struct GUIStyle {
    std::string name;
    int fontSize = 0;
    float fixedWidth = 0.0f;
    float fixedHeight = 0.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    TextClipping clipping = TextClipping::Clip;
    RectOffset border;
    Vector2 contentOffset;
    // The background of the normal state; none draws no background.
    Handle<Texture2D> background;
};

class GUISkin {
public:
    GUIStyle box;
    GUIStyle label;
    GUIStyle horizontalSlider;
    GUIStyle horizontalSliderThumb;
    GUIStyle toggle;
    // The engine's built-in skin; valid for the process, never changed.
    static const GUISkin& defaultSkin();
};

enum class GuiWidget : int {
    BeginArea,
    EndArea,
    BeginHorizontal,
    EndHorizontal,
    BeginVertical,
    EndVertical,
    Label,
    Space,
    HorizontalSlider,
    Toggle,
};

// One recorded call, with its styles as they were at the call.
struct GuiRecord {
    GuiWidget widget = GuiWidget::Label;
    std::string text;
    GUIStyle style;
    // Sliders only.
    GUIStyle thumbStyle;
    // Areas only.
    Rect rect;
    // The width asked for (0 for none); for a space, its pixels.
    float width = 0.0f;
    // What the widget returned: a slider's value, a toggle's state as 1 or 0.
    float value = 0.0f;
    float minValue = 0.0f;
    float maxValue = 0.0f;
    // Sliders and toggles; 0 for the others.
    int controlId = 0;
};

class ImmediateGui {
public:
    using Drawer = std::function<void()>;

    // Drawers run in the order added. A drawer removed during a pass (by itself or
    // another) is not called again. Returns the token to remove it by.
    static int AddDrawer(Drawer drawer);
    static void RemoveDrawer(int token);
    static std::size_t drawerCount();

    // One interface pass: the record is cleared, control ids start again, and each
    // drawer runs. A drawer that throws is logged; the others still draw.
    static void RunPass();
    // What the last pass drew; valid until the next pass or Reset.
    static const std::vector<GuiRecord>& records();

    // Input for the next pass: the slider dragged to `value` (clamped to its range),
    // or a click on a toggle (it flips).
    static void DragSlider(int controlId, float value);
    static void Click(int controlId);

    // Forgets drawers, record and input; for tests.
    static void Reset();

    static void BeginArea(const Rect& rect, const GUIStyle& style);
    static void EndArea();
    static void BeginHorizontal();
    static void EndHorizontal();
    // `width` 0 lets the layout size the column.
    static void BeginVertical(const GUIStyle& style, float width = 0.0f);
    static void EndVertical();
    static void Label(const std::string& text, const GUIStyle& style);
    static void Space(float pixels);
    static float HorizontalSlider(float value, float leftValue, float rightValue, const GUIStyle& slider,
                                  const GUIStyle& thumb);
    static bool Toggle(bool value, const std::string& text, const GUIStyle& style);
};

}  // namespace qor::engine
