/*
 * Keeps one process-wide state holding the registered drawers, the records of the current pass and
 * the input queued by control id. RunPass empties the records, restarts the ids and calls the
 * drawers, whose widget calls each append one record. Sliders and toggles also take an id and
 * consume the input waiting under it, so input must be queued before the pass reaches that widget.
 */
#include "platform/engine/canvas/immediate_gui.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <string>
#include <utility>

#include "platform/engine/base/engine_log.h"
#include "platform/engine/base/process_state.h"

namespace qor::engine {

namespace {

GUIStyle Style(std::string name, TextAnchor alignment, float fixedWidth, float fixedHeight, RectOffset border) {
    GUIStyle style;
    style.name = std::move(name);
    style.alignment = alignment;
    style.fixedWidth = fixedWidth;
    style.fixedHeight = fixedHeight;
    style.border = border;
    return style;
}

// Queued input for one control. DragSlider and Click each replace the whole entry, so the last
// call for an id wins and a drag never combines with a click.
struct Input {
    bool click = false;
    bool drag = false;
    float dragTo = 0.0f;
};

struct State {
    struct Entry {
        int token;
        ImmediateGui::Drawer drawer;
    };
    std::vector<Entry> drawers;
    int nextToken = 1;
    std::vector<GuiRecord> records;
    int nextControlId = 1;
    std::map<int, Input> input;
};

State& state() {
    static State s;
    return s;
}

// The reference points into the records vector, so fill it in before the next Record call, which
// may move the elements.
GuiRecord& Record(GuiWidget widget) {
    GuiRecord& r = state().records.emplace_back();
    r.widget = widget;
    return r;
}

// The next control id, with the input queued for it taken out.
int TakeControl(Input* input) {
    State& s = state();
    // Ids follow call order: a slider or toggle left out of a pass shifts the id of every later
    // one.
    const int id = s.nextControlId++;
    auto it = s.input.find(id);
    if (it != s.input.end()) {
        if (input != nullptr) *input = it->second;
        // Input for an id that no widget reaches stays queued for later passes.
        s.input.erase(it);
    }
    return id;
}

}  // namespace

const GUISkin& GUISkin::defaultSkin() {
    static const GUISkin skin = [] {
        GUISkin s;
        s.box = Style("box", TextAnchor::UpperCenter, 0.0f, 0.0f, {6, 6, 6, 6});
        s.label = Style("label", TextAnchor::UpperLeft, 0.0f, 0.0f, {});
        s.horizontalSlider = Style("horizontalslider", TextAnchor::UpperLeft, 0.0f, 12.0f, {3, 3, 0, 0});
        s.horizontalSliderThumb = Style("horizontalsliderthumb", TextAnchor::UpperLeft, 10.0f, 12.0f, {4, 4, 0, 0});
        // Border values are in the order left, right, top, bottom, so this is 14 at the left and
        // 14 at the top.
        s.toggle = Style("toggle", TextAnchor::UpperLeft, 0.0f, 0.0f, {14, 0, 14, 0});
        s.toggle.contentOffset = {14.0f, 0.0f};
        return s;
    }();
    return skin;
}

int ImmediateGui::AddDrawer(Drawer drawer) {
    State& s = state();
    s.drawers.push_back({s.nextToken, std::move(drawer)});
    return s.nextToken++;
}

void ImmediateGui::RemoveDrawer(int token) {
    std::erase_if(state().drawers, [token](const State::Entry& e) { return e.token == token; });
}

std::size_t ImmediateGui::drawerCount() { return state().drawers.size(); }

void ImmediateGui::RunPass() {
    State& s = state();
    s.records.clear();
    s.nextControlId = 1;
    // Drawers can change the list while running, which would invalidate iterators, so the pass
    // walks a snapshot of tokens and looks each one up again. A drawer added during the pass first
    // runs in the next one.
    std::vector<int> tokens;
    tokens.reserve(s.drawers.size());
    for (const State::Entry& e : s.drawers) tokens.push_back(e.token);
    for (int token : tokens) {
        auto it = std::find_if(s.drawers.begin(), s.drawers.end(),
                               [token](const State::Entry& e) { return e.token == token; });
        if (it == s.drawers.end()) continue;
        // The drawer may add or remove drawers while it runs, so it runs from a copy.
        const Drawer drawer = it->drawer;
        try {
            drawer();
        } catch (const std::exception& e) {
            // Records made before the throw stay in the list.
            LogError(std::string("Interface pass: ") + e.what());
        }
    }
}

const std::vector<GuiRecord>& ImmediateGui::records() { return state().records; }

void ImmediateGui::DragSlider(int controlId, float value) { state().input[controlId] = {false, true, value}; }

void ImmediateGui::Click(int controlId) { state().input[controlId] = {true, false, 0.0f}; }

// Token numbering also restarts at 1, so a token from before the reset may match a drawer added
// after it.
void ImmediateGui::Reset() { state() = State{}; }

void ImmediateGui::BeginArea(const Rect& rect, const GUIStyle& style) {
    GuiRecord& r = Record(GuiWidget::BeginArea);
    r.rect = rect;
    r.style = style;
}

void ImmediateGui::EndArea() { Record(GuiWidget::EndArea); }

void ImmediateGui::BeginHorizontal() { Record(GuiWidget::BeginHorizontal); }

void ImmediateGui::EndHorizontal() { Record(GuiWidget::EndHorizontal); }

void ImmediateGui::BeginVertical(const GUIStyle& style, float width) {
    GuiRecord& r = Record(GuiWidget::BeginVertical);
    r.style = style;
    r.width = width;
}

void ImmediateGui::EndVertical() { Record(GuiWidget::EndVertical); }

void ImmediateGui::Label(const std::string& text, const GUIStyle& style) {
    GuiRecord& r = Record(GuiWidget::Label);
    r.text = text;
    r.style = style;
}

void ImmediateGui::Space(float pixels) { Record(GuiWidget::Space).width = pixels; }

float ImmediateGui::HorizontalSlider(float value, float leftValue, float rightValue, const GUIStyle& slider,
                                     const GUIStyle& thumb) {
    Input input;
    const int id = TakeControl(&input);
    // std::clamp needs ordered bounds, while a slider may run backwards. With left 10, right 0 and
    // a drag to 12, the bounds become 0 and 10 and the result is 10; the record still keeps 10 and
    // 0 as given.
    const float low = std::min(leftValue, rightValue);
    const float high = std::max(leftValue, rightValue);
    // A NaN drag is consumed but leaves the caller's value in place, since clamping would let NaN
    // through.
    const float wanted = input.drag && !std::isnan(input.dragTo) ? input.dragTo : value;
    const float result = std::clamp(wanted, low, high);
    GuiRecord& r = Record(GuiWidget::HorizontalSlider);
    r.style = slider;
    r.thumbStyle = thumb;
    r.value = result;
    r.minValue = leftValue;
    r.maxValue = rightValue;
    r.controlId = id;
    return result;
}

bool ImmediateGui::Toggle(bool value, const std::string& text, const GUIStyle& style) {
    Input input;
    const int id = TakeControl(&input);
    const bool result = input.click ? !value : value;
    GuiRecord& r = Record(GuiWidget::Toggle);
    r.text = text;
    r.style = style;
    r.value = result ? 1.0f : 0.0f;
    r.controlId = id;
    return result;
}

namespace {

// Initialising this constant is what registers Reset; its value is not read here.
const int kProcessState = ProcessState::Register(&ImmediateGui::Reset);

}  // namespace

}  // namespace qor::engine
