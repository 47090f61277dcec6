// What the input field draws, how its visible part follows the caret, pointer
// hit tests and drag selection, its life cycle hooks and its script contract.
#include <algorithm>
#include <cmath>

#include "foundation/engine_math/fconvert.h"
#include "foundation/util/utf16.h"
#include "gui/controls/input/qor_gui_input_field.h"
#include "gui/controls/qor_gui_dynamic_text.h"
#include "gui/controls/qor_gui_lua_fields.h"
#include "gui/toolkit/events/base_input_module.h"
#include "gui/toolkit/events/event_system.h"
#include "gui/toolkit/graphics/vertex_helper.h"
#include "gui/toolkit/layout/layout_element.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/core/screen.h"
#include "script/qor_lua_lib.h"

namespace qor {

namespace {

using Lua = QorLuaLib;

float SqrDistance(engine::Vector3 a, engine::Vector3 b) {
    const float x = a.x - b.x, y = a.y - b.y, z = a.z - b.z;
    return x * x + y * y + z * z;
}
float SqrDistance(engine::Vector2 a, engine::Vector2 b) {
    const float x = a.x - b.x, y = a.y - b.y;
    return x * x + y * y;
}

// The first character of line `line`, the index clamped into the lines.
int LineStart(const engine::TextGenerator& g, int line) {
    const int count = static_cast<int>(g.lines().size());
    if (count == 0) return 0;
    return g.lines()[static_cast<std::size_t>(std::clamp(line, 0, count - 1))].startCharIdx;
}

// The last character position of a line: before the next line's first, or the
// visible count on the last line.
int LineEnd(const engine::TextGenerator& g, int line) {
    line = std::max(line, 0);
    if (line + 1 < static_cast<int>(g.lines().size())) return LineStart(g, line + 1) - 1;
    return g.characterCountVisible();
}

// The line holding character `c`: the last whose first character is at or before it.
int LineOf(const engine::TextGenerator& g, int c) {
    // The scan assumes first characters ascend, so it can stop at the first line that starts after
    // `c`. With no lines it still returns 0, so callers that index `lines()` with the result check
    // for an empty layout first.
    int line = 0;
    for (int i = 1; i < static_cast<int>(g.lines().size()); ++i) {
        if (g.lines()[static_cast<std::size_t>(i)].startCharIdx > c) break;
        line = i;
    }
    return line;
}

// The leading is added back on the last line, as no line follows that needs the gap. With a top of
// -40, a height of 20 and a leading of 2, the bottom is -60, or -58 on the last line. There is no
// range check here: `line` must be a valid index.
float LineBottom(const engine::TextGenerator& g, int line) {
    const engine::UILineInfo& info = g.lines()[static_cast<std::size_t>(line)];
    float bottom = info.topY - info.height;
    if (line == static_cast<int>(g.lines().size()) - 1) bottom += info.leading;
    return bottom;
}

// In generator units; callers divide by pixelsPerUnit for local ones. An index outside the layout
// gives 0, so a caret in an empty label sits at x = 0.
float CharX(const engine::TextGenerator& g, int i) {
    return i >= 0 && i < g.characterCount() ? g.characters()[static_cast<std::size_t>(i)].cursorPos.x : 0.0f;
}

}  // namespace

// Without a host loop the time stays 0, which leaves the caret in the visible half of its blink.
float QorGuiInputField::UnscaledNow() const {
    const engine::HostLoop* loop = engine::HostLoop::instance();
    return loop != nullptr ? loop->time().unscaledTimeSinceStart() : 0.0f;
}

std::string QorGuiInputField::ElementName() const { return gameObject().name(); }

// ---- The label ----

void QorGuiInputField::UpdateLabel() {
    Text* t = textComponent();
    // The flag guards against recursion: SetText below can dirty the graphic's vertices, and the
    // callback set in AttachCallbacks calls this method again. Every way out past this point has
    // to clear it, or the label stops updating.
    if (t == nullptr || !t->font() || m_PreventFontCallback) return;
    m_PreventFontCallback = true;
    std::u16string full = m_Text;
    EventSystem* es = eventSystem();
    // The composition goes into a local copy only; m_Text stays as it is. The internal caret
    // positions add the composition's length, so they index this combined text.
    const std::u16string composition = compositionString();
    if (es != nullptr && es->currentSelectedGameObject().get() == &gameObject() && !composition.empty()) {
        const std::size_t at = static_cast<std::size_t>(std::clamp(m_CaretPosition, 0, static_cast<int>(full.size())));
        full.insert(at, composition);
    }
    // One mask character stands for each UTF-16 unit, so an index into the masked text is also an
    // index into the real one.
    const std::u16string processed =
        m_InputType == InputType::Password ? std::u16string(full.size(), m_AsteriskChar) : full;
    if (Graphic* p = placeholder()) p->SetEnabled(full.empty());
    // Without focus the range starts over as the whole text, dropping the scroll position left
    // from editing; FitVisibleRange then cuts it to what fits.
    if (!m_AllowInput) {
        m_DrawStart = 0;
        m_DrawEnd = static_cast<int>(m_Text.size());
    }
    std::u16string shown = processed;
    if (!full.empty()) {
        const engine::Rect r = t->rectTransform().rect();
        const engine::Vector2 extents{r.width, r.height};
        engine::TextGenerationSettings settings = t->GetGenerationSettings(extents);
        // Characters beyond the rectangle need positions too, or the caret could not be followed
        // to text that is scrolled out of view.
        settings.generateOutOfBounds = true;
        if (!m_InputTextCache) m_InputTextCache = std::make_unique<engine::TextGenerator>();
        m_InputTextCache->Populate(ToUtf8(processed), settings);
        FitVisibleRange(*m_InputTextCache, caretSelectPositionInternal(), extents);
        const int size = static_cast<int>(processed.size());
        // The range can be stale after the text got shorter, so both ends are clamped and `end` is
        // kept at or above `start`; otherwise the substr length could go negative.
        const int start = std::clamp(m_DrawStart, 0, size);
        const int end = std::clamp(std::min(m_DrawEnd, size), start, size);
        shown = processed.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
        SetCaretVisible();
    }
    t->SetText(ToUtf8(shown));
    MarkGeometryAsDirty();
    m_PreventFontCallback = false;
}

// Moves m_DrawStart and m_DrawEnd as little as is needed to keep `caretPos` in view. Both index
// the full processed text laid out in `g`, not the label's text, and the end is exclusive when the
// label is cut. The old range is an input, so the result depends on where the field was scrolled
// before.
void QorGuiInputField::FitVisibleRange(engine::TextGenerator& g, int caretPos, engine::Vector2) {
    if (g.lines().empty()) return;
    const engine::Rect extentsRect = g.rectExtents();
    const float width = extentsRect.width;
    const float height = extentsRect.height;
    const auto widthOf = [&](int i) {
        return i >= 0 && i < g.characterCount() ? g.characters()[static_cast<std::size_t>(i)].charWidth : 0.0f;
    };
    if (!multiLine()) {
        const int visible = g.characterCountVisible();
        m_DrawEnd = std::min(m_DrawEnd, visible);
        float sum = 0.0f;
        // The caret has left on the right, or sits at the right edge of scrolled text: the range
        // is rebuilt backwards from the caret. With characters 10 wide, a width of 35 and the
        // caret at 5, characters 4, 3 and 2 add up to 30 and the next would make 40, so the range
        // is 2 to 5.
        if (caretPos > m_DrawEnd || (caretPos == m_DrawEnd && m_DrawStart > 0)) {
            m_DrawEnd = caretPos;
            m_DrawStart = caretPos;
            for (int i = caretPos - 1; i >= 0; --i) {
                if (sum + widthOf(i) > width) break;
                sum += widthOf(i);
                m_DrawStart = i;
            }
        } else {
            // Here the start is kept, or pulled left to the caret, and the end is measured afresh
            // from it by the loop below.
            if (caretPos < m_DrawStart) m_DrawStart = caretPos;
            m_DrawEnd = m_DrawStart;
        }
        // `sum` already holds the width of the characters taken in the backward pass, or 0 when
        // the range restarts at m_DrawStart, so both cases fill the remaining width to the right.
        while (m_DrawEnd < visible) {
            sum += widthOf(m_DrawEnd);
            if (sum > width) break;
            ++m_DrawEnd;
        }
        return;
    }
    const int lineCount = static_cast<int>(g.lines().size());
    const int caretLine = LineOf(g, caretPos);
    const auto climb = [&](int from, float bottom) {
        int start = from;
        while (start > 0 && g.lines()[static_cast<std::size_t>(start - 1)].topY - bottom <= height) --start;
        return start;
    };
    // Scrolling down makes the caret's line the last visible one and fills the height with the
    // lines above it.
    if (caretPos > m_DrawEnd) {
        m_DrawEnd = LineEnd(g, caretLine);
        m_DrawStart = LineStart(g, climb(caretLine, LineBottom(g, caretLine)));
        return;
    }
    if (caretPos < m_DrawStart) m_DrawStart = LineStart(g, caretLine);
    const int startLine = LineOf(g, m_DrawStart);
    int endLine = startLine;
    const float top = g.lines()[static_cast<std::size_t>(startLine)].topY;
    float bottom = LineBottom(g, endLine);
    // If the loop breaks, `bottom` belongs to the line that did not fit. The climb below then
    // finds no room either and the start stays. If the lines run out instead, `bottom` is that of
    // the last line, and the climb pulls earlier lines in to fill the space left.
    while (endLine + 1 < lineCount) {
        bottom = LineBottom(g, endLine + 1);
        if (top - bottom > height) break;
        ++endLine;
    }
    m_DrawEnd = LineEnd(g, endLine);
    m_DrawStart = LineStart(g, climb(startLine, bottom));
}

int QorGuiInputField::LineUpCharacterPosition(int originalPos, bool goToFirstChar) {
    // Works on the layout of the full text that UpdateLabel cached, so positions here need no draw
    // start. Before the first layout there is none, and the answer is the start of the text.
    if (!m_InputTextCache) return 0;
    const engine::TextGenerator& g = *m_InputTextCache;
    if (originalPos >= g.characterCount() || g.lines().empty()) return 0;
    const int line = LineOf(g, originalPos);
    if (line <= 0) return goToFirstChar ? 0 : originalPos;
    // Picks the first character of the line above whose x is at or past the caret's. With lines
    // starting at 0 and 6 and characters 10 wide, position 8 has x = 20 and goes to position 2. If
    // the line above is too short, the result is its last position.
    const float x = CharX(g, originalPos);
    const int end = LineStart(g, line) - 1;
    for (int i = LineStart(g, line - 1); i < end; ++i)
        if (CharX(g, i) >= x) return i;
    return end;
}

int QorGuiInputField::LineDownCharacterPosition(int originalPos, bool goToLastChar) {
    if (!m_InputTextCache) return static_cast<int>(m_Text.size());
    const engine::TextGenerator& g = *m_InputTextCache;
    // A position at or past the visible count, such as a caret at the end of the text, goes to the
    // end of the text whatever `goToLastChar` says.
    if (originalPos >= g.characterCountVisible() || g.lines().empty()) return static_cast<int>(m_Text.size());
    const int line = LineOf(g, originalPos);
    if (line + 1 >= static_cast<int>(g.lines().size()))
        return goToLastChar ? static_cast<int>(m_Text.size()) : originalPos;
    const float x = CharX(g, originalPos);
    const int end = LineEnd(g, line + 1);
    for (int i = LineStart(g, line + 1); i < end; ++i)
        if (CharX(g, i) >= x) return i;
    return end;
}

int QorGuiInputField::GetCharacterIndexFromPosition(engine::Vector2 pos) {
    Text* t = textComponent();
    if (t == nullptr) return 0;
    // This is the label's own layout, which covers just the visible part of the text, so the
    // result is relative to m_DrawStart and callers have to add it.
    const engine::TextGenerator& g = t->cachedTextGenerator();
    if (g.lines().empty()) return 0;
    const float ppu = t->pixelsPerUnit();
    const float y = pos.y * ppu;
    int line = 0;
    if (multiLine()) {
        const int count = static_cast<int>(g.lines().size());
        float previousBottom = 0.0f;
        line = count;
        for (int i = 0; i < count; ++i) {
            const engine::UILineInfo& info = g.lines()[static_cast<std::size_t>(i)];
            if (y > info.topY) {
                // The point lies in the gap above line i and goes to the nearer line. With the
                // previous bottom at -20 and this top at -24, the middle is -22: y = -21 picks the
                // line before, y = -23 this one. Above the first line this can give -1, which
                // returns 0 below.
                line = y > info.topY - (info.topY - previousBottom) / 2.0f ? i - 1 : i;
                break;
            }
            if (y > info.topY - info.height) {
                line = i;
                break;
            }
            previousBottom = info.topY - info.height;
        }
    }
    if (line < 0) return 0;
    if (line >= static_cast<int>(g.lines().size())) return g.characterCountVisible();
    const int start = LineStart(g, line);
    const int end = LineEnd(g, line);
    for (int i = start; i < end && i < g.characterCountVisible(); ++i) {
        const engine::UICharInfo& c = g.characters()[static_cast<std::size_t>(i)];
        const float left = c.cursorPos.x / ppu;
        const float right = left + c.charWidth / ppu;
        // True while the point is in the left half of the character or before it. For a character
        // from 10 to 20, x = 14 returns its index, while x = 16 goes on to the next. A point past
        // the last character falls through to the line's end.
        if (pos.x - left < right - pos.x) return i;
    }
    return end;
}

// ---- The caret ----

void QorGuiInputField::MarkGeometryAsDirty() {
    // Queues the field so that the registry calls Rebuild, which remakes the caret mesh; nothing
    // is drawn here. An inactive field is not queued.
    if (!isActiveAndEnabled()) return;
    CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(this);
}

void QorGuiInputField::SetCaretVisible() {
    if (!m_AllowInput) return;
    // Restarting the blink from now keeps the caret solid during typing, since each label update
    // with text comes through here.
    m_CaretVisible = true;
    m_BlinkStartTime = UnscaledNow();
    SetCaretActive();
}

void QorGuiInputField::SetCaretActive() {
    if (!m_AllowInput) return;
    if (m_CaretBlinkRate > 0.0f) {
        // A routine that is already running is kept, so repeated calls never stack up several
        // blinks.
        if (!blinking()) {
            m_CaretVisible = true;
            m_BlinkRoutine = engine::Routines::instance().Start(*this, [this] { return BlinkStep(); });
        }
    } else {
        m_CaretVisible = true;
    }
}

engine::RoutineWait QorGuiInputField::BlinkStep() {
    if (!m_AllowInput || m_CaretBlinkRate <= 0.0f) {
        m_BlinkRoutine = 0;
        return engine::RoutineWait::Done();
    }
    // The rate is in blinks per second: at 0.85 a period lasts about 1.18 seconds, and the caret
    // shows for the first 0.59 of it.
    const float period = 1.0f / m_CaretBlinkRate;
    const bool visible = std::fmod(UnscaledNow() - m_BlinkStartTime, period) < period / 2.0f;
    if (visible != m_CaretVisible) {
        m_CaretVisible = visible;
        // A selection highlight does not blink, so the mesh is left alone while there is one; the
        // flag is still kept up to date.
        if (!hasSelection()) MarkGeometryAsDirty();
    }
    return engine::RoutineWait::NextFrame();
}

void QorGuiInputField::AlignCaretObject() {
    Text* t = textComponent();
    engine::RectTransform* caret = caretRectTrans.get();
    if (t == nullptr || caret == nullptr) return;
    engine::RectTransform& from = t->rectTransform();
    engine::Transform& to = caret->transform();
    const engine::Transform& source = from.transform();
    const engine::Quaternion a = to.localRotation(), b = source.localRotation();
    const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // The caret and selection corners are computed in the text's local space but drawn by the
    // caret object, so the two rectangles must match. Squared distances below 1e-10, that is
    // 0.00001 apart, count as equal, which avoids writing the transform again when nothing has
    // moved.
    const bool differs = SqrDistance(to.localPosition(), source.localPosition()) >= 1e-10f || dot <= 0.999999f ||
                         SqrDistance(to.localScale(), source.localScale()) >= 1e-10f ||
                         SqrDistance(caret->anchorMin(), from.anchorMin()) >= 1e-10f ||
                         SqrDistance(caret->anchorMax(), from.anchorMax()) >= 1e-10f ||
                         SqrDistance(caret->anchoredPosition, from.anchoredPosition) >= 1e-10f ||
                         SqrDistance(caret->sizeDelta(), from.sizeDelta()) >= 1e-10f ||
                         SqrDistance(caret->pivot(), from.pivot()) >= 1e-10f;
    if (!differs) return;
    to.SetLocalPosition(source.localPosition());
    to.SetLocalRotation(source.localRotation());
    to.SetLocalScale(source.localScale());
    caret->SetAnchorMin(from.anchorMin());
    caret->SetAnchorMax(from.anchorMax());
    caret->anchoredPosition = from.anchoredPosition;
    caret->SetSizeDelta(from.sizeDelta());
    caret->SetPivot(from.pivot());
}

void QorGuiInputField::Rebuild(CanvasUpdate update) {
    // When the platform keyboard shows its own input box, the field draws no caret or selection.
    if (update != CanvasUpdate::LatePreRender || !shouldHideMobileInput()) return;
    EnsureCaret();
    FillCaretMesh();
}

void QorGuiInputField::EnsureCaret() {
    Text* t = textComponent();
    // Runs once: the renderer handle marks the caret object as already made.
    if (m_CachedInputRenderer || t == nullptr) return;
    engine::Handle<engine::GameObject> go = gameObject().scene().CreateObject(transform().name() + " Input Caret");
    caretRectTrans = go->AddComponent<engine::RectTransform>();
    m_CachedInputRenderer = go->AddComponent<engine::CanvasRenderer>();
    go->transform().SetParent(t->transform().parent(), false);
    // As the first sibling the caret object draws before the text, so the highlight lies behind
    // the letters.
    go->transform().SetAsFirstSibling();
    go->SetLayer(gameObject().layer());
    m_CachedInputRenderer->SetMaterial(t->GetModifiedMaterial(t->defaultMaterial()), 0);
    m_CachedInputRenderer->SetTexture(engine::Canvas::whiteTexture());
    // The caret object shares the text's parent; without this, a layout group there would give it
    // a place of its own.
    go->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    AlignCaretObject();
}

void QorGuiInputField::FillCaretMesh() {
    engine::CanvasRenderer* renderer = m_CachedInputRenderer.get();
    if (renderer == nullptr) return;
    // With no focus, or in the hidden half of the blink, no corners are added, and the empty mesh
    // set below is what removes the old caret from the screen.
    VertexHelper vh;
    if (m_AllowInput && textComponent() != nullptr) {
        Text* t = textComponent();
        const engine::Vector2 snapped = t->PixelAdjustPoint({0.0f, 0.0f});
        if (!hasSelection()) {
            if (m_CaretVisible) BuildCaretQuad(snapped);
        } else {
            BuildSelection(snapped);
        }
    }
    // Each four corners are two triangles.
    for (std::size_t i = 0; i + 3 < m_Mesh.vertices.size(); i += 4) {
        for (std::size_t k = 0; k < 4; ++k) vh.AddVert(m_Mesh.vertices[i + k], ToColor32(m_Mesh.colors[i + k]), {});
        const int base = static_cast<int>(i);
        vh.AddTriangle(base, base + 1, base + 2);
        vh.AddTriangle(base + 2, base + 3, base);
    }
    engine::Mesh mesh;
    vh.FillMesh(mesh);
    renderer->SetMesh(mesh);
    // m_Mesh is only a scratch buffer between the Build methods and this one. Left uncleared, the
    // old quads would be drawn again with the next ones.
    m_Mesh.vertices.clear();
    m_Mesh.colors.clear();
}

void QorGuiInputField::BuildCaretQuad(engine::Vector2 offset) {
    Text* t = textComponent();
    const engine::TextGenerator& g = t->cachedTextGenerator();
    if (g.lines().empty()) return;
    const float ppu = t->pixelsPerUnit();
    // The generator knows only the visible text: with the caret at 7 and a draw start of 5, the
    // index is 2.
    const int index = std::max(0, caretPositionInternal() - m_DrawStart);
    const engine::Rect r = t->rectTransform().rect();
    // Text that fills the box could put the caret past its right edge, so x stops there.
    const float x = std::min(CharX(g, index) / ppu, r.xMin + r.width);
    const engine::UILineInfo& line = g.lines()[static_cast<std::size_t>(LineOf(g, index))];
    const float top = line.topY / ppu;
    const float height = line.height / ppu;
    const engine::Color color = m_CustomCaretColor ? m_CaretColor : t->color();
    const float w = static_cast<float>(m_CaretWidth);
    // Bottom left, bottom right, top right, top left: FillCaretMesh relies on four corners in
    // order around the quad.
    const engine::Vector3 corners[4] = {{x + offset.x, top - height + offset.y, 0.0f},
                                        {x + w + offset.x, top - height + offset.y, 0.0f},
                                        {x + w + offset.x, top + offset.y, 0.0f},
                                        {x + offset.x, top + offset.y, 0.0f}};
    for (const engine::Vector3& c : corners) {
        m_Mesh.vertices.push_back(c);
        m_Mesh.colors.push_back(color);
    }
    if (BaseInput* in = input(); in != nullptr && caretRectTrans) {
        const engine::Vector3 world = caretRectTrans->transform().TransformPoint(corners[0]);
        engine::Canvas* canvas = t->canvas();
        // On an overlay canvas world coordinates are already screen pixels, which a null camera
        // stands for.
        const engine::Camera* camera = canvas == nullptr || canvas->renderMode == engine::RenderMode::ScreenSpaceOverlay
                                           ? nullptr
                                           : canvas->worldCamera.get();
        engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(camera, world);
        // Flips from a bottom to a top origin: on a screen 1080 high, y = 300 becomes 780.
        screen.y = static_cast<float>(engine::Screen::height()) - screen.y;
        in->SetCompositionCursorPos(screen);
    }
}

void QorGuiInputField::BuildSelection(engine::Vector2 offset) {
    Text* t = textComponent();
    const engine::TextGenerator& g = t->cachedTextGenerator();
    if (g.lines().empty()) return;
    const float ppu = t->pixelsPerUnit();
    // Positions relative to the visible text; a selection that begins left of it is cut at 0. The
    // focus may lie before the anchor, hence the swap.
    int lo = std::max(0, caretPositionInternal() - m_DrawStart);
    int hi = std::max(0, caretSelectPositionInternal() - m_DrawStart);
    if (lo > hi) std::swap(lo, hi);
    const int last = hi - 1;
    const engine::Rect r = t->rectTransform().rect();
    const float rightEdge = r.xMin + r.width;
    int line = LineOf(g, lo);
    int end = LineEnd(g, line);
    int run = lo;
    for (int i = lo; i <= last && i < g.characterCount(); ++i) {
        // One quad is added for each line, at its end or at the last selected character. With
        // lines starting at 0 and 6 and a selection from 3 to 9, i = 5 closes characters 3 to 5
        // and i = 8 closes 6 to 8.
        if (i != end && i != last) continue;
        const engine::UICharInfo& first = g.characters()[static_cast<std::size_t>(run)];
        const engine::UICharInfo& lastChar = g.characters()[static_cast<std::size_t>(i)];
        const engine::UILineInfo& info = g.lines()[static_cast<std::size_t>(line)];
        const float left = first.cursorPos.x / ppu + offset.x;
        float right = (lastChar.cursorPos.x + lastChar.charWidth) / ppu;
        // A right side outside the rectangle on either side, as a line's closing character may
        // have, is set to the right edge.
        if (right > rightEdge || right < r.xMin) right = rightEdge;
        right += offset.x;
        const float top = info.topY / ppu + offset.y;
        const float bottom = (info.topY - info.height) / ppu + offset.y;
        for (const engine::Vector3& c : {engine::Vector3{left, bottom, 0.0f}, engine::Vector3{right, bottom, 0.0f},
                                         engine::Vector3{right, top, 0.0f}, engine::Vector3{left, top, 0.0f}}) {
            m_Mesh.vertices.push_back(c);
            m_Mesh.colors.push_back(m_SelectionColor);
        }
        run = i + 1;
        if (i == end && line + 1 < static_cast<int>(g.lines().size())) {
            ++line;
            end = LineEnd(g, line);
        }
    }
}

// ---- Dragging ----

void QorGuiInputField::OnBeginDrag(PointerEventData& eventData) {
    if (MayDrag(eventData)) m_UpdateDrag = true;
}

void QorGuiInputField::OnEndDrag(PointerEventData& eventData) {
    if (MayDrag(eventData)) m_UpdateDrag = false;
}

void QorGuiInputField::OnDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    Text* t = textComponent();
    engine::Vector2 local;
    const engine::Vector2 position = eventData.position;
    if (t == nullptr || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                            t->rectTransform(), position, eventData.pressEventCamera(), local))
        return;
    // Only the focus moves; the anchor stays, and that makes the selection.
    SetCaretSelectPositionInternal(GetCharacterIndexFromPosition(local) + m_DrawStart);
    MarkGeometryAsDirty();
    // The pointer can rest outside the box without sending more drag events, so its position and
    // camera are kept for DragStep to repeat with.
    m_DragPosition = position;
    m_DragCamera = eventData.pressEventCamera();
    m_DragPositionOutOfBounds =
        !engine::RectTransformUtility::RectangleContainsScreenPoint(t->rectTransform(), position, m_DragCamera);
    // One routine at a time. It ends by itself once the drag stops or the pointer is back inside,
    // and clears its id so that a later exit can start another.
    if (m_DragPositionOutOfBounds && !dragRoutineRunning()) {
        auto first = std::make_shared<bool>(true);
        m_DragRoutine = engine::Routines::instance().Start(*this, [this, first]() -> engine::RoutineWait {
            DragStep(*first);
            if (!m_UpdateDrag || !m_DragPositionOutOfBounds || textComponent() == nullptr) {
                m_DragRoutine = 0;
                return engine::RoutineWait::Done();
            }
            return engine::RoutineWait::WaitForSecondsRealtime(multiLine() ? kVScrollSpeed : kHScrollSpeed);
        });
    }
    eventData.Use();
}

void QorGuiInputField::DragStep(bool& first) {
    // The first step runs inside the drag event: the move happens on the next.
    (void)first;
    Text* t = textComponent();
    if (!m_UpdateDrag || !m_DragPositionOutOfBounds || t == nullptr) return;
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(t->rectTransform(), m_DragPosition,
                                                                          m_DragCamera, local)) {
        // Clearing this flag also ends the routine, which tests it right after this step.
        m_DragPositionOutOfBounds = false;
        return;
    }
    const engine::Rect r = t->rectTransform().rect();
    if (multiLine()) {
        // Each step moves the focus one line or one character with shift held, so the selection
        // grows towards the pointer. A multi-line field looks at the vertical position only, a
        // single-line one at the horizontal.
        if (local.y > r.yMin + r.height)
            MoveUp(true, true);
        else if (local.y < r.yMin)
            MoveDown(true, true);
    } else {
        if (local.x < r.xMin)
            MoveLeft(true, false);
        else if (local.x > r.xMin + r.width)
            MoveRight(true, false);
    }
    // Scrolls the visible part to the moved focus.
    UpdateLabel();
}

// ---- Life cycle ----

void QorGuiInputField::AttachCallbacks() {
    Text* t = textComponent();
    // Attaching twice to the same graphic does nothing, so callbacks are not doubled.
    if (t == nullptr || m_CallbackGraphic == t) return;
    DetachCallbacks();
    m_CallbackGraphic = t;
    m_VertsToken1 = t->RegisterDirtyVerticesCallback([this] { MarkGeometryAsDirty(); });
    m_VertsToken2 = t->RegisterDirtyVerticesCallback([this] { UpdateLabel(); });
    m_MaterialToken = t->RegisterDirtyMaterialCallback([this] {
        Text* g = textComponent();
        if (m_CachedInputRenderer && g != nullptr)
            m_CachedInputRenderer->SetMaterial(g->GetModifiedMaterial(g->defaultMaterial()), 0);
    });
}

void QorGuiInputField::DetachCallbacks() {
    if (m_CallbackGraphic == nullptr) return;
    // m_CallbackGraphic is a raw pointer, and the handle is what tells whether it is still alive.
    // The callbacks are removed only while m_TextComponent refers to that graphic, so detach
    // before changing the handle.
    if (m_TextComponent && m_TextComponent.get() == m_CallbackGraphic && !m_CallbackGraphic->destroyed()) {
        m_CallbackGraphic->UnregisterDirtyVerticesCallback(m_VertsToken1);
        m_CallbackGraphic->UnregisterDirtyVerticesCallback(m_VertsToken2);
        m_CallbackGraphic->UnregisterDirtyMaterialCallback(m_MaterialToken);
    }
    m_CallbackGraphic = nullptr;
}

void QorGuiInputField::OnCreated() {
    Selectable::OnCreated();
    if (Text* t = textComponent(); t != nullptr && !t->font()) t->AssignDefaultFont();
}

void QorGuiInputField::OnEnabled() {
    Selectable::OnEnabled();
    m_DrawStart = 0;
    m_DrawEnd = static_cast<int>(m_Text.size());
    if (m_CachedInputRenderer && textComponent() != nullptr)
        m_CachedInputRenderer->SetMaterial(textComponent()->GetModifiedMaterial(textComponent()->defaultMaterial()), 0);
    AttachCallbacks();
    EnforceTextOverflow();
    // Comes last so that the label shows the text as EnforceTextOverflow left it.
    UpdateLabel();
}

void QorGuiInputField::OnDisabled() {
    if (m_BlinkRoutine != 0) engine::Routines::instance().Stop(m_BlinkRoutine);
    m_BlinkRoutine = 0;
    DeactivateInputField();
    DetachCallbacks();
    // Follows the deactivation, so that a rebuild queued on the way is dropped as well.
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this);
    if (m_CachedInputRenderer) m_CachedInputRenderer->Clear();
    m_Mesh.vertices.clear();
    m_Mesh.colors.clear();
    Selectable::OnDisabled();
}

void QorGuiInputField::OnDestroyed() {
    // The registry was given this object's address, which must not stay queued beyond its life.
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this);
    DetachCallbacks();
    Selectable::OnDestroyed();
}

// ---- Layout values ----

float QorGuiInputField::preferredWidth() {
    Text* t = textComponent();
    if (t == nullptr) return 0.0f;
    // Measures the whole of m_Text, not the visible part, and does so in the generator kept for
    // layout. The caret and hit tests read the display generator, which has to stay as the label
    // was drawn.
    return t->cachedTextGeneratorForLayout().GetPreferredWidth(ToUtf8(m_Text), t->GetGenerationSettings({})) /
           t->pixelsPerUnit();
}

float QorGuiInputField::preferredHeight() {
    Text* t = textComponent();
    if (t == nullptr) return 0.0f;
    // The current width decides where lines wrap, so the height is right only once the width has
    // been set.
    const engine::TextGenerationSettings s = t->GetGenerationSettings({t->rectTransform().rect().width, 0.0f});
    return t->cachedTextGeneratorForLayout().GetPreferredHeight(ToUtf8(m_Text), s) / t->pixelsPerUnit();
}

// ---- Script contract ----

std::shared_ptr<QorGuiControlRegisterData> QorGuiInputField::GetRegisterData() {
    auto data = std::make_shared<RegisterData>();
    data->CopyFrom(*Selectable::GetRegisterData());
    data->text = ToUtf8(m_Text);
    if (Text* t = textComponent()) data->color = FixedMathExtension::ToFColor(t->color());
    return data;
}

void QorGuiInputField::ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                                        const QorGuiControlRegisterData& data) {
    QorLuaStackCheck check(L, 1);
    Selectable::ThreadedRegister(L, objectId, prototypeId, data);
    // Data of another type registers the defaults: an empty text and white.
    const auto* own = dynamic_cast<const RegisterData*>(&data);
    const RegisterData defaults;
    const RegisterData& d = own != nullptr ? *own : defaults;
    Lua::lua_pushstring(L, d.text);
    // The base call leaves the control's table on top of the stack, and the stack check expects
    // that one value to remain.
    Lua::lua_setfield(L, -2, "text");
    Lua::qor_lua_setcolorfield(L, -1, "color", d.color);
}

QorGuiControlData& QorGuiInputField::GetCsharpData() {
    csharpData_.text = ToUtf8(m_Text);
    csharpData_.textChanged = false;
    if (Text* t = textComponent()) csharpData_.color = FixedMathExtension::ToFColor(t->color());
    return Selectable::GetCsharpData();
}

void QorGuiInputField::ThreadedPushToLua(lua_State* L, QorGuiControlData& data) {
    QorLuaStackCheck check(L);
    Selectable::ThreadedPushToLua(L, data);
    if (!PushTable(L)) return;
    // `data` must be this class's Data; the cast is not checked.
    const auto& own = static_cast<Data&>(data);
    Lua::lua_pushstring(L, own.text);
    Lua::lua_setfield(L, -2, "text");
    Lua::qor_lua_setcolorfield(L, -1, "color", own.color);
    Lua::lua_pop(L, 1);
}

QorGuiControlData& QorGuiInputField::ThreadedPopFromLua(lua_State* L) {
    QorLuaStackCheck check(L);
    const std::string owner = ObjectName();
    QorReadLuaField(L, "text", Lua::LUA_TSTRING, owner, [&] { luaData_.text = Lua::lua_tostring(L, -1).value_or(""); });
    // Reset first, so that a table without the field counts as unchanged.
    luaData_.textChanged = false;
    QorReadLuaField(L, "textChanged", Lua::LUA_TBOOLEAN, owner,
                    [&] { luaData_.textChanged = Lua::lua_toboolean(L, -1) != 0; });
    // The flag is taken back in the Lua table too, so one change by a script is applied once and
    // not again at each later read.
    Lua::lua_pushboolean(L, false);
    Lua::lua_setfield(L, -2, "textChanged");
    QorReadLuaField(L, "color", kQorLuaAnyValue, owner, [&] { luaData_.color = Lua::qor_lua_tocolor(L, -1); });
    return Selectable::ThreadedPopFromLua(L);
}

void QorGuiInputField::SetLuaData(QorGuiControlData& data) {
    Selectable::SetLuaData(data);
    auto& own = static_cast<Data&>(data);
    // The text is written only when the script marked it as changed, so the table's older copy
    // does not overwrite what the user types. Editing ends first, and the value listeners are not
    // told of a change the script made itself.
    if (own.textChanged) {
        DeactivateInputField();
        SetTextWithoutNotify(ToUtf16(own.text));
        UpdateLabel();
    }
    Text* t = textComponent();
    if (t == nullptr) return;
    const engine::Color wanted = FixedMathExtension::ToColor(own.color);
    const engine::Color& shown = t->color();
    const float r = shown.r - wanted.r, g = shown.g - wanted.g, b = shown.b - wanted.b, a = shown.a - wanted.a;
    // The colour arrives with every call; setting it only when it differs spares the text graphic
    // needless updates.
    if (r * r + g * g + b * b + a * a >= 1e-10f) t->SetColor(wanted);
}

}  // namespace qor
