/*
 * Runs a text entry field: it holds the text, an anchor caret and a focus caret, and turns key
 * events, pointer presses or an on-screen keyboard's text into edits. Activation is requested
 * first and carried out in the late update, which sets m_AllowInput; ending the edit clears it and
 * sends the end-edit event. Typed and pasted units go through TypeUnit, validation and Insert,
 * while text set from code or read from the on-screen keyboard is validated again from its first
 * unit. InPlaceEditing decides which of the two input paths is live. Methods that change m_Text
 * must also keep the carets in range and m_Keyboard's text equal to it.
 */
#include "gui/controls/input/qor_gui_input_field.h"

#include <algorithm>

#include "foundation/util/utf16.h"
#include "gui/core/qor_gui_control_events.h"
#include "gui/toolkit/events/base_input_module.h"
#include "gui/toolkit/events/event_system.h"
#include "platform/engine/base/application.h"
#include "platform/engine/base/gui_events.h"
#include "platform/engine/core/game_object.h"
#include "runtime/input/qor_input_event_info.h"

namespace qor {

namespace {

// Word steps stop at these units alone, so "a-b" counts as one word and "a.b" as two.
constexpr char16_t kSeparators[] = {u' ', u'.', u',', u'\t', u'\r', u'\n'};
// '@' and '.' are left out because the email rule tests them separately, with conditions on the
// text already present.
constexpr std::u16string_view kEmailSpecialCharacters = u"!#$%&'*+-/=?^_`{|}~";

bool IsSeparator(char16_t c) {
    return std::find(std::begin(kSeparators), std::end(kSeparators), c) != std::end(kSeparators);
}

// Bit values, combined in an event's modifiers and tested with a mask in KeyPressed.
enum Modifier : std::int32_t { kShift = 1, kControl = 2, kAlt = 4, kCommand = 8 };

}  // namespace

// Copies settings, listeners and text but not the state of a running edit: m_AllowInput, the
// carets, m_Keyboard and m_OriginalText are not taken over. A clone therefore does not share the
// source's on-screen keyboard.
QorGuiInputField::QorGuiInputField(const QorGuiInputField& other)
    : Selectable(other),
      m_TextComponent(other.m_TextComponent),
      m_Placeholder(other.m_Placeholder),
      m_ContentType(other.m_ContentType),
      m_InputType(other.m_InputType),
      m_AsteriskChar(other.m_AsteriskChar),
      m_KeyboardType(other.m_KeyboardType),
      m_LineType(other.m_LineType),
      m_HideMobileInput(other.m_HideMobileInput),
      m_CharacterValidation(other.m_CharacterValidation),
      m_CharacterLimit(other.m_CharacterLimit),
      m_OnEndEdit(other.m_OnEndEdit),
      m_OnValueChanged(other.m_OnValueChanged),
      m_OnValidateInput(other.m_OnValidateInput),
      m_CaretColor(other.m_CaretColor),
      m_CustomCaretColor(other.m_CustomCaretColor),
      m_SelectionColor(other.m_SelectionColor),
      m_Text(other.m_Text),
      m_CaretBlinkRate(other.m_CaretBlinkRate),
      m_CaretWidth(other.m_CaretWidth),
      m_ReadOnly(other.m_ReadOnly) {}

// The copy constructor takes both handles over unchanged, so they have to be passed through the
// remap here. A new handle field needs a line here as well as in the constructor.
void QorGuiInputField::RemapReferences(const engine::ObjectRemap& remap) {
    Selectable::RemapReferences(remap);
    remap(m_TextComponent);
    remap(m_Placeholder);
}

EventSystem* QorGuiInputField::eventSystem() const { return EventSystem::current(); }

// Null when there is no event system or it has no current module; callers test the result before
// using it.
BaseInput* QorGuiInputField::input() const {
    EventSystem* es = eventSystem();
    if (es == nullptr || es->currentInputModule() == nullptr) return nullptr;
    return &es->currentInputModule()->input();
}

// Without an input the result is empty, which the caret setters read as no composition running, so
// they still work.
std::u16string QorGuiInputField::compositionString() const {
    if (BaseInput* in = input()) return ToUtf16(in->compositionString());
    return {};
}

// The m_HideMobileInput setting counts on a mobile player; on other platforms the answer is true
// whatever the setting.
bool QorGuiInputField::shouldHideMobileInput() const {
    return engine::Application::platform().mobilePlayer ? m_HideMobileInput : true;
}

// Where this is false, being selected does not start an edit; a left click or a submit still does.
bool QorGuiInputField::shouldActivateOnSelect() const { return !engine::Application::platform().tvOS; }

// True when edits are applied directly to m_Text, either because the platform has no on-screen
// keyboard or because the one opened allows it. TypeUnit and Append do nothing when it is false,
// and ServeKeyboard does nothing when it is true, so the two paths don't both write the text.
bool QorGuiInputField::InPlaceEditing() const {
    return !engine::TouchScreenKeyboard::isSupported() || m_TouchKeyboardAllowsInPlaceEditing;
}

// Both ends are valid: the size itself is the place after the last unit. With "abc", 9 becomes 3
// and -1 becomes 0.
void QorGuiInputField::ClampPos(int& pos) const { pos = std::clamp(pos, 0, static_cast<int>(m_Text.size())); }

// Moving both ends to the same place leaves no selection.
void QorGuiInputField::SetCaretPosition(int value) {
    SetSelectionAnchorPosition(value);
    SetSelectionFocusPosition(value);
}

// Ignored while a composition is running, as is the focus setter, so a caller can't count on the
// position having changed.
void QorGuiInputField::SetSelectionAnchorPosition(int value) {
    if (!compositionString().empty()) return;
    m_CaretPosition = value;
    ClampPos(m_CaretPosition);
}

void QorGuiInputField::SetSelectionFocusPosition(int value) {
    if (!compositionString().empty()) return;
    m_CaretSelectPosition = value;
    ClampPos(m_CaretSelectPosition);
}

// ---- Settings ----

void QorGuiInputField::SetTextComponent(Text* value) {
    if (m_TextComponent.get() == value) return;
    // Detaching comes before the handle is replaced, while m_TextComponent still refers to the old
    // text. Attaching waits until the field is active and enabled.
    DetachCallbacks();
    m_TextComponent = value != nullptr ? engine::Handle<Text>::Of(*value) : engine::Handle<Text>();
    if (isActiveAndEnabled()) AttachCallbacks();
    EnforceTextOverflow();
}

void QorGuiInputField::SetPlaceholder(Graphic* value) {
    m_Placeholder = value != nullptr ? engine::Handle<Graphic>::Of(*value) : engine::Handle<Graphic>();
}

void QorGuiInputField::SetContentType(ContentType value) {
    if (m_ContentType == value) return;
    m_ContentType = value;
    EnforceContentType();
}

// Standard and Autocorrected leave the line type free, so they survive the change; any other
// content type turns into Custom.
void QorGuiInputField::SetLineType(LineType value) {
    if (m_LineType == value) return;
    m_LineType = value;
    SetToCustomIfContentTypeIsNot(ContentType::Standard, ContentType::Autocorrected);
    EnforceTextOverflow();
}

void QorGuiInputField::SetInputType(InputType value) {
    if (m_InputType == value) return;
    m_InputType = value;
    SetToCustomIfContentTypeIsNot(ContentType::Custom);
}

void QorGuiInputField::SetKeyboardType(int value) {
    if (m_KeyboardType == value) return;
    m_KeyboardType = value;
    SetToCustomIfContentTypeIsNot(ContentType::Custom);
}

void QorGuiInputField::SetCharacterValidation(CharacterValidation value) {
    if (m_CharacterValidation == value) return;
    m_CharacterValidation = value;
    SetToCustomIfContentTypeIsNot(ContentType::Custom);
}

// Called after a single setting is changed by hand, so that m_ContentType doesn't go on naming a
// preset whose values no longer hold. Changing the input type of a Pin field, for example, makes
// it Custom.
void QorGuiInputField::SetToCustomIfContentTypeIsNot(ContentType a, ContentType b) {
    if (m_ContentType == a || m_ContentType == b) return;
    m_ContentType = ContentType::Custom;
}

void QorGuiInputField::SetCharacterLimit(int value) {
    // Negative limits become 0, and 0 means no limit, since each use tests for a value above 0.
    // Text already stored is not cut here.
    const int limit = std::max(0, value);
    if (m_CharacterLimit == limit) return;
    m_CharacterLimit = limit;
    UpdateLabel();
    if (m_Keyboard) m_Keyboard->characterLimit = limit;
}

void QorGuiInputField::SetAsteriskChar(char16_t value) {
    if (m_AsteriskChar == value) return;
    m_AsteriskChar = value;
    UpdateLabel();
}

void QorGuiInputField::SetCaretBlinkRate(float value) {
    if (m_CaretBlinkRate == value) return;
    m_CaretBlinkRate = value;
    if (m_AllowInput) SetCaretActive();
}

// Width and colours affect just the drawn caret and selection, so these setters ask for new
// geometry and leave the label text alone.
void QorGuiInputField::SetCaretWidth(int value) {
    if (m_CaretWidth == value) return;
    m_CaretWidth = value;
    MarkGeometryAsDirty();
}

void QorGuiInputField::SetCaretColor(const engine::Color& value) {
    if (m_CaretColor == value) return;
    m_CaretColor = value;
    MarkGeometryAsDirty();
}

void QorGuiInputField::SetCustomCaretColor(bool value) {
    if (m_CustomCaretColor == value) return;
    m_CustomCaretColor = value;
    MarkGeometryAsDirty();
}

void QorGuiInputField::SetSelectionColor(const engine::Color& value) {
    if (m_SelectionColor == value) return;
    m_SelectionColor = value;
    MarkGeometryAsDirty();
}

// Expands the content type into line type, input type, keyboard and validation. The fields are
// written directly because the setters would call SetToCustomIfContentTypeIsNot and lose the
// content type being applied.
void QorGuiInputField::EnforceContentType() {
    struct Row {
        bool singleLine;
        InputType input;
        int keyboard;
        CharacterValidation validation;
    };
    using CV = CharacterValidation;
    Row row{};
    switch (m_ContentType) {
        case ContentType::Standard: row = {false, InputType::Standard, 0, CV::None}; break;
        case ContentType::Autocorrected: row = {false, InputType::AutoCorrect, 0, CV::None}; break;
        case ContentType::IntegerNumber: row = {true, InputType::Standard, 4, CV::Integer}; break;
        case ContentType::DecimalNumber: row = {true, InputType::Standard, 2, CV::Decimal}; break;
        case ContentType::Alphanumeric: row = {true, InputType::Standard, 1, CV::Alphanumeric}; break;
        case ContentType::Name: row = {true, InputType::Standard, 6, CV::Name}; break;
        case ContentType::EmailAddress: row = {true, InputType::Standard, 7, CV::EmailAddress}; break;
        case ContentType::Password: row = {true, InputType::Password, 0, CV::None}; break;
        case ContentType::Pin: row = {true, InputType::Password, 4, CV::Integer}; break;
        // Custom returns before any write, which keeps the values set one by one.
        case ContentType::Custom: return;
    }
    // Rows without singleLine leave the line type as it was, so a Standard field may be
    // single-line or multi-line.
    if (row.singleLine) m_LineType = LineType::SingleLine;
    m_InputType = row.input;
    m_KeyboardType = row.keyboard;
    m_CharacterValidation = row.validation;
    EnforceTextOverflow();
}

// Has to run again whenever the line type or the text component changes, because the wrap mode
// lives on the text component.
void QorGuiInputField::EnforceTextOverflow() {
    if (Text* t = textComponent())
        t->SetHorizontalOverflow(multiLine() ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow);
}

// ---- Text ----

void QorGuiInputField::SetTextInternal(const std::u16string& value, bool notify) {
    // The comparison uses the value before filtering, so a value that filters down to the present
    // text still goes through the whole method and can notify.
    if (m_Text == value) return;
    SetDataDirty();
    std::u16string v;
    v.reserve(value.size());
    for (char16_t c : value) {
        if (c == 0) continue;
        if (m_LineType == LineType::SingleLine && (c == u'\n' || c == u'\t')) continue;
        v += c;
    }
    const int length = static_cast<int>(v.size());
    if (m_OnValidateInput || m_CharacterValidation != CharacterValidation::None) {
        m_Text.clear();
        // The carets go to the end before validation because the number rule accepts '-' when
        // either caret is at 0. With "12-3" and a caret left at 0, the minus would pass in the
        // middle; with both at 4 it is refused and the text becomes "123".
        m_CaretPosition = m_CaretSelectPosition = length;
        // The limit counts units offered, not units accepted. With limit 3 and the alphanumeric
        // rule, "a-b-c" offers 'a', '-' and 'b', and the result is "ab".
        const int count = m_CharacterLimit > 0 ? std::min(m_CharacterLimit, length) : length;
        for (int i = 0; i < count; ++i) {
            const char16_t c = ValidateWith(m_Text, static_cast<int>(m_Text.size()), v[static_cast<std::size_t>(i)]);
            if (c != 0) m_Text += c;
        }
    } else {
        m_Text = m_CharacterLimit > 0 && length > m_CharacterLimit
                     ? v.substr(0, static_cast<std::size_t>(m_CharacterLimit))
                     : v;
    }
    // Keeps ServeKeyboard from seeing a difference on its next run and putting the keyboard's
    // older text back.
    if (m_Keyboard) m_Keyboard->text = m_Text;
    const int size = static_cast<int>(m_Text.size());
    // An anchor past the end collapses the selection; otherwise just the focus is pulled in. For a
    // new size of 3, anchor 5 and focus 1 both become 3, while anchor 1 and focus 5 become 1 and
    // 3.
    if (m_CaretPosition > size) {
        m_CaretPosition = m_CaretSelectPosition = size;
    } else if (m_CaretSelectPosition > size) {
        m_CaretSelectPosition = size;
    }
    // Listeners run before the label update, so if one of them sets the text again, the label is
    // still built from the latest value.
    if (notify) SendOnValueChanged();
    UpdateLabel();
}

// A custom validator replaces the built-in rules entirely. Either one may return a different unit
// to store instead, or 0 to refuse it.
char16_t QorGuiInputField::ValidateWith(const std::u16string& text, int pos, char16_t ch) const {
    if (m_OnValidateInput) return m_OnValidateInput(text, pos, ch);
    return Validate(text, pos, ch);
}

// Judges one unit for insertion at pos in text, which the caller passes without any selected part.
// A disabled component accepts everything unchanged.
char16_t QorGuiInputField::Validate(const std::u16string& text, int pos, char16_t ch) const {
    if (m_CharacterValidation == CharacterValidation::None || !enabled()) return ch;
    const auto at = [&](int i) { return text[static_cast<std::size_t>(i)]; };
    const int length = static_cast<int>(text.size());
    switch (m_CharacterValidation) {
        case CharacterValidation::Integer:
        case CharacterValidation::Decimal: {
            const bool leadingMinus = length > 0 && text[0] == u'-';
            const int anchor = caretPositionInternal();
            const int focus = caretSelectPositionInternal();
            const bool minusSelected = leadingMinus && ((anchor == 0 && focus > 0) || (focus == 0 && anchor > 0));
            // Nothing may go in front of an existing minus unless the selection covers it. For
            // "-5" with both carets at 0, typing 3 is refused; with carets at 0 and 1 it is
            // allowed.
            if (pos != 0 || !leadingMinus || minusSelected) {
                if (ch >= u'0' && ch <= u'9') return ch;
                if (ch == u'-' && (pos == 0 || anchor == 0 || focus == 0)) return ch;
                // One decimal mark per text, with point and comma counted together: "1.5" refuses
                // a further ',' as well as a further '.'.
                if ((ch == u'.' || ch == u',') && m_CharacterValidation == CharacterValidation::Decimal &&
                    text.find_first_of(u".,") == std::u16string::npos)
                    return ch;
            }
            return 0;
        }
        case CharacterValidation::Alphanumeric:
            if ((ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z') || (ch >= u'0' && ch <= u'9')) return ch;
            return 0;
        case CharacterValidation::Name: {
            const bool isLower = ch >= u'a' && ch <= u'z';
            const bool isUpper = ch >= u'A' && ch <= u'Z';
            if (isLower || isUpper) {
                // The first letter and a letter after a space become capitals and later capitals
                // become small, so "jOHN smith" is stored as "John Smith".
                if (isLower && (pos == 0 || at(pos - 1) == u' ')) return static_cast<char16_t>(ch - u'a' + u'A');
                // A capital after an apostrophe is kept, so "O'Brien" stays as typed; a small
                // letter there is kept too.
                if (isUpper && pos > 0 && at(pos - 1) != u' ' && at(pos - 1) != u'\'')
                    return static_cast<char16_t>(ch - u'A' + u'a');
                return ch;
            }
            const bool before = pos > 0 && (at(pos - 1) == u' ' || at(pos - 1) == u'\'');
            const bool after = pos < length && (at(pos) == u' ' || at(pos) == u'\'');
            if (ch == u'\'') {
                // At most one apostrophe in the whole text, and not next to a space.
                if (text.find(u'\'') == std::u16string::npos && !before && !after) return ch;
                return 0;
            }
            if (ch == u' ') {
                // A space can't come first or touch another space or an apostrophe.
                if (pos > 0 && !before && !after) return ch;
                return 0;
            }
            return 0;
        }
        case CharacterValidation::EmailAddress: {
            if ((ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z') || (ch >= u'0' && ch <= u'9')) return ch;
            if (ch == u'@') return text.find(u'@') == std::u16string::npos ? ch : char16_t(0);
            if (kEmailSpecialCharacters.find(ch) != std::u16string_view::npos) return ch;
            if (ch == u'.') {
                if (length == 0) return ch;
                // The clamps keep both reads inside the text. When appending, both land on the
                // last unit, so "a." refuses another dot and "a.b" accepts one. The empty text has
                // returned already, since it has no unit to read.
                const char16_t here = at(std::clamp(pos, 0, length - 1));
                const char16_t next = at(std::clamp(pos + 1, 0, length - 1));
                return here != u'.' && next != u'.' ? ch : char16_t(0);
            }
            return 0;
        }
        case CharacterValidation::None: break;
    }
    return ch;
}

// ---- Editing operations ----

void QorGuiInputField::TypeUnit(char16_t c) {
    if (IsSurrogate(c) || m_ReadOnly || static_cast<int>(m_Text.size()) >= k_MaxTextLength || !InPlaceEditing()) return;
    const int pos = std::min(selectionFocusPosition(), selectionAnchorPosition());
    // Validation sees the text as it will be once the selection is gone. Otherwise, replacing the
    // selected '.' in "1.5" with ',' would be refused because a decimal mark is still present.
    std::u16string seen = m_Text;
    if (hasSelection()) {
        const int lo = std::min(caretPositionInternal(), caretSelectPositionInternal());
        const int hi = std::max(caretPositionInternal(), caretSelectPositionInternal());
        seen.erase(static_cast<std::size_t>(std::clamp(lo, 0, static_cast<int>(seen.size()))),
                   static_cast<std::size_t>(std::clamp(hi - lo, 0, static_cast<int>(seen.size()))));
    }
    c = ValidateWith(seen, pos, c);
    if (c == 0) return;
    Insert(c);
}

// Puts one validated unit at the caret and notifies. It doesn't refresh the label; KeyPressed does
// that after TypeUnit, and the paste branches do it after Append.
void QorGuiInputField::Insert(char16_t c) {
    if (m_ReadOnly) return;
    const bool deleted = hasSelection();
    // The selection goes before the limit is tested, so a full field can still be overtyped: with
    // limit 3 and 'b' selected in "abc", typing 'x' gives "axc".
    DeleteSelection();
    if (m_CharacterLimit > 0 && static_cast<int>(m_Text.size()) >= m_CharacterLimit) {
        // The selection is gone even though nothing fits: the scripts must see that.
        if (deleted) SendOnValueChanged();
        return;
    }
    const int at = std::clamp(m_CaretPosition, 0, static_cast<int>(m_Text.size()));
    m_Text.insert(static_cast<std::size_t>(at), 1, c);
    const int next = caretPositionInternal() + 1;
    SetCaretPositionInternal(next);
    SetCaretSelectPositionInternal(next);
    if (InPlaceEditing() && m_Keyboard) m_Keyboard->text = m_Text;
    SendOnValueChanged();
}

// Feeds the units one at a time, so a paste meets the same validation and limit as typing and
// notifies once for each unit inserted. Control units other than tab, return and newline are
// skipped.
void QorGuiInputField::Append(const std::u16string& input) {
    if (m_ReadOnly || !InPlaceEditing()) return;
    for (char16_t c : input) {
        if (c >= u' ' || c == u'\t' || c == u'\r' || c == u'\n') TypeUnit(c);
    }
}

// Removes the units from the lower caret up to, but not including, the higher one, and puts both
// carets at the lower: "hello" with 1 and 4 becomes "ho" with the caret at 1. It sends no event
// and leaves the keyboard text and label to the caller.
void QorGuiInputField::DeleteSelection() {
    if (m_ReadOnly || !hasSelection()) return;
    const int size = static_cast<int>(m_Text.size());
    const int lo = std::clamp(std::min(caretPositionInternal(), caretSelectPositionInternal()), 0, size);
    const int hi = std::clamp(std::max(caretPositionInternal(), caretSelectPositionInternal()), 0, size);
    m_Text.erase(static_cast<std::size_t>(lo), static_cast<std::size_t>(hi - lo));
    SetCaretPositionInternal(lo);
    SetCaretSelectPositionInternal(lo);
}

void QorGuiInputField::Backspace() {
    if (m_ReadOnly) return;
    if (hasSelection()) {
        DeleteSelection();
    } else {
        const int at = caretPositionInternal();
        // With nothing before the caret, it returns without an event or a label update.
        if (at <= 0 || at > static_cast<int>(m_Text.size())) return;
        m_Text.erase(static_cast<std::size_t>(at - 1), 1);
        SetCaretPositionInternal(at - 1);
        SetCaretSelectPositionInternal(at - 1);
    }
    UpdateKeyboardText();
    SendOnValueChangedAndUpdateLabel();
}

// Removes the unit after the caret, so the carets stay where they are: "abc" with the caret at 1
// becomes "ac", still at 1.
void QorGuiInputField::ForwardDelete() {
    if (m_ReadOnly) return;
    if (hasSelection()) {
        DeleteSelection();
    } else {
        const int at = caretPositionInternal();
        if (at < 0 || at >= static_cast<int>(m_Text.size())) return;
        m_Text.erase(static_cast<std::size_t>(at), 1);
    }
    UpdateKeyboardText();
    SendOnValueChangedAndUpdateLabel();
}

void QorGuiInputField::UpdateKeyboardText() {
    if (InPlaceEditing() && m_Keyboard) m_Keyboard->text = m_Text;
}

int QorGuiInputField::FindPrevWordBegin() const {
    // Starting two back skips the separator just before the caret, so repeated steps keep moving.
    // In "one two", a caret at 7 goes to 4, and one at 4 goes to 0.
    const int from = caretSelectPositionInternal() - 2;
    if (from < 0) return 0;
    for (int i = std::min(from, static_cast<int>(m_Text.size()) - 1); i >= 0; --i)
        if (IsSeparator(m_Text[static_cast<std::size_t>(i)])) return i + 1;
    return 0;
}

int QorGuiInputField::FindNextWordBegin() const {
    const int size = static_cast<int>(m_Text.size());
    // The unit at the caret itself is skipped. In "one two", a caret at 0 finds the space at 3 and
    // goes to 4; from 4 no separator follows, so it goes to the end, 7.
    const int from = caretSelectPositionInternal() + 1;
    if (from >= size) return size;
    for (int i = std::max(from, 0); i < size; ++i)
        if (IsSeparator(m_Text[static_cast<std::size_t>(i)])) return i + 1;
    return size;
}

void QorGuiInputField::CollapseSelection(bool toLower) {
    const int a = caretPositionInternal(), b = caretSelectPositionInternal();
    const int to = toLower ? std::min(a, b) : std::max(a, b);
    SetCaretPositionInternal(to);
    SetCaretSelectPositionInternal(to);
}

// The focus always moves; with shift the anchor stays behind, which is what creates or extends the
// selection.
void QorGuiInputField::MoveCaretTo(int target, bool shift) {
    if (!shift) SetCaretPositionInternal(target);
    SetCaretSelectPositionInternal(target);
}

void QorGuiInputField::MoveLeft(bool shift, bool ctrl) {
    // With a selection and no shift, the key just drops the selection at its lower end and takes
    // no further step. MoveRight does the same at the upper end: for carets 2 and 5, left gives 2
    // and right gives 5.
    if (hasSelection() && !shift) return CollapseSelection(true);
    MoveCaretTo(ctrl ? FindPrevWordBegin() : caretSelectPositionInternal() - 1, shift);
}

void QorGuiInputField::MoveRight(bool shift, bool ctrl) {
    if (hasSelection() && !shift) return CollapseSelection(false);
    MoveCaretTo(ctrl ? FindNextWordBegin() : caretSelectPositionInternal() + 1, shift);
}

// Unlike MoveLeft, this collapses the selection and then still moves. In a single-line field, up
// goes to the start and down goes to the end.
void QorGuiInputField::MoveUp(bool shift, bool goToFirstChar) {
    if (hasSelection() && !shift) CollapseSelection(true);
    MoveCaretTo(multiLine() ? LineUpCharacterPosition(caretSelectPositionInternal(), goToFirstChar) : 0, shift);
}

void QorGuiInputField::MoveDown(bool shift, bool goToLastChar) {
    if (hasSelection() && !shift) CollapseSelection(false);
    MoveCaretTo(multiLine() ? LineDownCharacterPosition(caretSelectPositionInternal(), goToLastChar)
                            : static_cast<int>(m_Text.size()),
                shift);
}

// With shift the anchor stays, so everything between it and the start is selected; without shift
// both carets go to 0.
void QorGuiInputField::MoveTextStart(bool shift) {
    if (shift) {
        SetCaretSelectPositionInternal(0);
    } else {
        SetCaretPositionInternal(0);
        SetCaretSelectPositionInternal(caretPositionInternal());
    }
    UpdateLabel();
}

void QorGuiInputField::MoveTextEnd(bool shift) {
    const int end = static_cast<int>(m_Text.size());
    if (shift) {
        SetCaretSelectPositionInternal(end);
    } else {
        SetCaretPositionInternal(end);
        SetCaretSelectPositionInternal(caretPositionInternal());
    }
    UpdateLabel();
}

// The anchor goes to the end and the focus to the start, so a following shift movement changes the
// selection from its start.
void QorGuiInputField::SelectAll() {
    SetCaretPositionInternal(static_cast<int>(m_Text.size()));
    SetCaretSelectPositionInternal(0);
}

// Works for a selection made in either direction, since the carets are sorted first. The clamps
// keep the range inside the text.
std::u16string QorGuiInputField::SelectedText() const {
    if (!hasSelection()) return {};
    const int size = static_cast<int>(m_Text.size());
    const int lo = std::clamp(std::min(caretPositionInternal(), caretSelectPositionInternal()), 0, size);
    const int hi = std::clamp(std::max(caretPositionInternal(), caretSelectPositionInternal()), 0, size);
    return m_Text.substr(static_cast<std::size_t>(lo), static_cast<std::size_t>(hi - lo));
}

// A password field's text is not put on the clipboard. The clipboard is written in any case, so
// copying without a selection replaces its contents with an empty string.
void QorGuiInputField::Copy() {
    engine::Application::SetClipboard(m_InputType == InputType::Password ? std::string() : ToUtf8(SelectedText()));
}

void QorGuiInputField::SendOnValueChanged() {
    // Walks a copy of the list, so a listener may add or remove listeners during the call without
    // upsetting the loop.
    for (const TextListener& l : std::vector<TextListener>(m_OnValueChanged)) l(m_Text);
    SetDataDirty();
}

void QorGuiInputField::SendOnValueChangedAndUpdateLabel() {
    SendOnValueChanged();
    UpdateLabel();
}

// Called when an edit ends, whether it was confirmed, cancelled or lost the selection.
void QorGuiInputField::SendOnSubmit() {
    for (const TextListener& l : std::vector<TextListener>(m_OnEndEdit)) l(m_Text);
    AddGuiEvent(std::make_shared<QorGuiControlCompleteEvent>());
    SetDataDirty();
}

// ---- Keys ----

QorGuiInputField::EditState QorGuiInputField::KeyPressed(const QorEventInfo& e) {
    const std::int32_t mods = e.modifiers;
    const bool command = engine::Application::platform().macOS;
    // On macOS the command bit plays the part that the control bit plays elsewhere.
    const bool ctrl = (mods & (command ? kCommand : kControl)) != 0;
    const bool shift = (mods & kShift) != 0;
    const bool alt = (mods & kAlt) != 0;
    // Shortcuts need the control key alone, so a combination with alt or shift held can still type
    // a character.
    const bool ctrlOnly = ctrl && !alt && !shift;
    const bool shiftOnly = shift && !ctrl && !alt;
    switch (e.keyCode) {
        case 8: Backspace(); return EditState::Continue;
        case 127: ForwardDelete(); return EditState::Continue;
        case 278: MoveTextStart(shift); return EditState::Continue;
        case 279: MoveTextEnd(shift); return EditState::Continue;
        case 97:
            if (ctrlOnly) {
                SelectAll();
                return EditState::Continue;
            }
            break;
        case 99:
            if (ctrlOnly) {
                Copy();
                return EditState::Continue;
            }
            break;
        case 118:
            if (ctrlOnly) {
                Append(ToUtf16(engine::Application::clipboard()));
                UpdateLabel();
                return EditState::Continue;
            }
            break;
        case 120:
            if (ctrlOnly) {
                // The copy must come first, because DeleteSelection removes the range that Copy
                // reads.
                Copy();
                DeleteSelection();
                UpdateKeyboardText();
                SendOnValueChangedAndUpdateLabel();
                return EditState::Continue;
            }
            break;
        case 277:
            if (ctrlOnly) {
                Copy();
                return EditState::Continue;
            }
            if (shiftOnly) {
                Append(ToUtf16(engine::Application::clipboard()));
                UpdateLabel();
                return EditState::Continue;
            }
            break;
        case 276: MoveLeft(shift, ctrl); return EditState::Continue;
        case 275: MoveRight(shift, ctrl); return EditState::Continue;
        case 273: MoveUp(shift); return EditState::Continue;
        case 274: MoveDown(shift); return EditState::Continue;
        case 13:
        case 271:
            // With MultiLineNewline the key falls through and is typed as a line break; for the
            // other line types it ends the edit.
            if (m_LineType != LineType::MultiLineNewline) return EditState::Finish;
            break;
        // Just marks the edit as cancelled; DeactivateInputField reads the mark and puts the
        // original text back.
        case 27: m_WasCanceled = true; return EditState::Finish;
        default: break;
    }
    char16_t c = e.character;
    if (!multiLine() && (c == u'\t' || c == u'\r' || c == u'\n' || c == 3)) return EditState::Continue;
    // Brings the line-ending units to one form before they are stored.
    if (c == u'\r' || c == 3) c = u'\n';
    const Text* graphic = textComponent();
    // Tab and newline pass without a glyph test, since a font need not have glyphs for them. Other
    // units must exist in the text component's font.
    const bool valid = c == u'\t' || c == u'\n' ||
                       (c != 127 && graphic != nullptr && engine::TextGenerator::HasGlyph(graphic->font().get(), c));
    if (valid) {
        TypeUnit(c);
        UpdateLabel();
    }
    // A composition can change without delivering a character, and the label has to show it.
    if (c == 0 && !compositionString().empty()) UpdateLabel();
    return EditState::Continue;
}

// Applies the frame's recorded events in order while an edit is running. After a Finish the rest
// of the batch is dropped, so keys behind the confirming one don't reach the closed field.
void QorGuiInputField::OnUpdateSelected(BaseEventData& eventData) {
    if (!m_AllowInput) return;
    auto* data = dynamic_cast<QorPointerEventData*>(&eventData);
    if (data == nullptr || !data->events) return;
    bool consumed = false;
    for (const QorEventInfo& e : *data->events) {
        if (e.rawType == static_cast<std::int32_t>(engine::EventType::KeyDown)) {
            consumed = true;
            if (KeyPressed(e) == EditState::Finish) {
                DeactivateInputField();
                UpdateLabel();
                break;
            }
        }
        const bool command = e.type == static_cast<std::int32_t>(engine::EventType::ValidateCommand) ||
                             e.type == static_cast<std::int32_t>(engine::EventType::ExecuteCommand);
        if (command && e.commandName == "SelectAll") {
            SelectAll();
            consumed = true;
        }
    }
    if (consumed) UpdateLabel();
    eventData.Use();
}

// ---- Activation ----

void QorGuiInputField::ActivateInputField() {
    Text* t = textComponent();
    if (t == nullptr || !t->font() || !IsActive() || !IsInteractable()) return;
    if (m_AllowInput && m_Keyboard && !m_Keyboard->active) {
        m_Keyboard->active = true;
        m_Keyboard->text = m_Text;
    }
    m_ShouldActivateNextUpdate = true;
}

// Starts the edit: selects this object, opens the on-screen keyboard where there is one, and saves
// the text for a cancel.
void QorGuiInputField::ActivateInputFieldInternal() {
    EventSystem* es = eventSystem();
    if (es == nullptr) return;
    if (es->currentSelectedGameObject().get() != &gameObject()) es->SetSelectedGameObject(gameObject().handle());
    if (engine::TouchScreenKeyboard::isSupported()) {
        if (BaseInput* in = input(); in != nullptr && in->touchSupported())
            engine::TouchScreenKeyboard::SetHideInput(shouldHideMobileInput());
        engine::TouchScreenKeyboard::OpenArgs args;
        args.text = m_Text;
        args.keyboardType = m_KeyboardType;
        args.autocorrection = m_InputType == InputType::AutoCorrect;
        args.multiline = multiLine();
        args.secure = m_InputType == InputType::Password;
        args.characterLimit = m_CharacterLimit;
        m_Keyboard = engine::TouchScreenKeyboard::Open(args);
        // Has to be set before the tests below, which choose between the two starts: caret at the
        // end for the on-screen keyboard, or the whole text selected for editing in place, so that
        // typing replaces it.
        m_TouchKeyboardAllowsInPlaceEditing = m_Keyboard && m_Keyboard->inPlaceEditingAllowed;
        if (!m_TouchKeyboardAllowsInPlaceEditing) MoveTextEnd(false);
    }
    if (!engine::TouchScreenKeyboard::isSupported() || m_TouchKeyboardAllowsInPlaceEditing) {
        if (BaseInput* in = input()) in->SetImeCompositionMode(engine::IMECompositionMode::On);
        SelectAll();
    }
    m_AllowInput = true;
    m_OriginalText = m_Text;
    m_WasCanceled = false;
    SetCaretVisible();
    UpdateLabel();
}

// Ends a running edit and does nothing if there is none.
void QorGuiInputField::DeactivateInputField() {
    if (!m_AllowInput) return;
    m_HasDoneFocusTransition = false;
    // Cleared before listeners run and before anything can change the selection, so a nested call
    // returns at the first line and the end-edit event isn't sent twice.
    m_AllowInput = false;
    if (Graphic* p = placeholder()) p->SetEnabled(m_Text.empty());
    if (textComponent() != nullptr && IsInteractable()) {
        // The original text comes back before the event goes out: if "abc" was edited to "abcd"
        // and cancelled, the end-edit listeners receive "abc".
        if (m_WasCanceled) SetText(m_OriginalText);
        SendOnSubmit();
        if (m_Keyboard) m_Keyboard->active = false;
        m_Keyboard.reset();
        m_CaretPosition = m_CaretSelectPosition = 0;
        if (BaseInput* in = input()) in->SetImeCompositionMode(engine::IMECompositionMode::Auto);
    }
    MarkGeometryAsDirty();
}

void QorGuiInputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    if (shouldActivateOnSelect()) ActivateInputField();
}

void QorGuiInputField::OnDeselect(BaseEventData& eventData) {
    // Runs before the base so that m_HasDoneFocusTransition is clear by then; while it is set,
    // DoStateTransition turns every requested state into Selected.
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void QorGuiInputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void QorGuiInputField::OnSubmit(BaseEventData&) {
    if (!IsActive() || !IsInteractable()) return;
    if (!m_AllowInput) m_ShouldActivateNextUpdate = true;
}

// The first Pressed state is shown as it is; from then on the field looks Selected until
// DeactivateInputField clears the flag.
void QorGuiInputField::DoStateTransition(SelectionState state, bool instant) {
    if (m_HasDoneFocusTransition) {
        state = SelectionState::Selected;
    } else if (state == SelectionState::Pressed) {
        m_HasDoneFocusTransition = true;
    }
    Selectable::DoStateTransition(state, instant);
}

// With the on-screen keyboard in charge, the pointer may set the caret only if the keyboard's own
// input box is set to be hidden.
bool QorGuiInputField::MayDrag(const PointerEventData& eventData) const {
    return IsActive() && IsInteractable() && eventData.button == PointerEventData::InputButton::Left &&
           textComponent() != nullptr && (InPlaceEditing() || m_HideMobileInput);
}

void QorGuiInputField::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    EventSystem* es = eventSystem();
    if (es != nullptr && es->currentSelectedGameObject().get() != &gameObject())
        es->SetSelectedGameObject(gameObject().handle(), eventData);
    // The press that first selects the field just requests activation, so this is still false then
    // and no caret is placed. A later press during the edit places it.
    const bool wasFocused = m_AllowInput;
    Selectable::OnPointerDown(eventData);
    // The on-screen keyboard is not up, so the press asks for activation again and there is no
    // caret to place.
    if (!InPlaceEditing() && (!m_Keyboard || !m_Keyboard->active)) {
        OnSelect(eventData);
        return;
    }
    if (wasFocused) {
        Text* t = textComponent();
        engine::Vector2 local;
        if (t != nullptr && engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                                t->rectTransform(), eventData.pointerPressRaycast.screenPosition,
                                eventData.pressEventCamera(), local)) {
            // The hit index counts from the first drawn unit, so m_DrawStart turns it into an
            // index in m_Text: index 3 with a draw start of 10 gives 13.
            const int at = GetCharacterIndexFromPosition(local) + m_DrawStart;
            SetCaretPositionInternal(at);
            SetCaretSelectPositionInternal(at);
        }
    }
    UpdateLabel();
    eventData.Use();
}

void QorGuiInputField::OnLateUpdate() {
    Selectable::OnLateUpdate();
    if (m_ShouldActivateNextUpdate) {
        if (!m_AllowInput) {
            ActivateInputFieldInternal();
            // Cleared after the call, because selecting the object inside it can lead through
            // OnSelect to a new request, which is dropped here too. The return leaves the keyboard
            // to be served from the next late update on.
            m_ShouldActivateNextUpdate = false;
            return;
        }
        m_ShouldActivateNextUpdate = false;
    }
    AlignCaretObject();
    ServeKeyboard();
}

// ---- The on-screen keyboard ----

void QorGuiInputField::ServeKeyboard() {
    if (!m_AllowInput || InPlaceEditing()) return;
    EventSystem* es = eventSystem();
    // If this object is selected, clearing the selection ends the edit through OnDeselect;
    // otherwise the edit is ended directly.
    const auto deselect = [&] {
        if (es != nullptr && es->currentSelectedGameObject().get() == &gameObject())
            es->SetSelectedGameObject(nullptr);
        else
            DeactivateInputField();
    };
    if (!m_Keyboard || m_Keyboard->status != engine::TouchScreenKeyboard::Status::Visible) {
        if (m_Keyboard) {
            // The keyboard's last text is taken, and a cancel noted, before the edit ends, because
            // DeactivateInputField submits or restores according to both.
            if (!m_ReadOnly) SetText(m_Keyboard->text);
            if (m_Keyboard->status == engine::TouchScreenKeyboard::Status::Canceled) m_WasCanceled = true;
        }
        deselect();
        return;
    }
    const std::u16string val = m_Keyboard->text;
    if (m_Text != val) {
        if (m_ReadOnly) {
            // A read-only field pushes its own text back over whatever was typed.
            m_Keyboard->text = m_Text;
        } else {
            m_Text.clear();
            for (char16_t c : val) {
                if (c == u'\r' || c == 3) c = u'\n';
                c = ValidateWith(m_Text, static_cast<int>(m_Text.size()), c);
                // The first line break submits. For "ab\ncd" the text becomes "ab", and that is
                // what the ending edit sends on.
                if (m_LineType == LineType::MultiLineSubmit && c == u'\n') {
                    m_Keyboard->text = m_Text;
                    deselect();
                    return;
                }
                if (c != 0) m_Text += c;
            }
            // Here the limit is applied after validation, so refused units don't use it up: with
            // limit 3 and the alphanumeric rule, "a-b-c" gives "abc", where SetTextInternal gives
            // "ab".
            if (m_CharacterLimit > 0 && static_cast<int>(m_Text.size()) > m_CharacterLimit)
                m_Text.resize(static_cast<std::size_t>(m_CharacterLimit));
            if (m_Keyboard->canGetSelection) {
                TakeCaretFromKeyboard();
            } else {
                m_CaretPosition = m_CaretSelectPosition = static_cast<int>(m_Text.size());
            }
            // When validation or the limit changed the text, the keyboard must get the result, or
            // the same difference would be found and reported again on the next run.
            if (m_Text != val) m_Keyboard->text = m_Text;
            SendOnValueChangedAndUpdateLabel();
        }
    } else if (m_HideMobileInput && m_Keyboard->canSetSelection) {
        // With the keyboard's input box hidden, the field's carets lead and are sent as start and
        // length: carets 5 and 2 become {2, 3}. Otherwise the keyboard's selection leads.
        const int lo = std::min(caretPositionInternal(), caretSelectPositionInternal());
        m_Keyboard->selection = {lo, std::abs(caretPositionInternal() - caretSelectPositionInternal())};
    } else if (m_Keyboard->canGetSelection && !m_HideMobileInput) {
        TakeCaretFromKeyboard();
    }
    // Listeners called above may have ended the edit, which resets m_Keyboard, so it is tested
    // again before use.
    if (m_Keyboard && m_Keyboard->status != engine::TouchScreenKeyboard::Status::Visible) {
        if (m_Keyboard->status == engine::TouchScreenKeyboard::Status::Canceled) m_WasCanceled = true;
        deselect();
    }
}

// Turns start and length into anchor and focus: {2, 3} gives 2 and 5. The blink restarts and the
// label updates just when a caret moved, so an unchanged selection doesn't hold the blink at its
// start.
void QorGuiInputField::TakeCaretFromKeyboard() {
    const engine::TouchScreenKeyboard::Selection s = m_Keyboard->selection;
    const int start = s.start;
    const int end = s.start + s.length;
    bool changed = false;
    if (caretPositionInternal() != start) {
        SetCaretPositionInternal(start);
        changed = true;
    }
    if (caretSelectPositionInternal() != end) {
        SetCaretSelectPositionInternal(end);
        changed = true;
    }
    if (changed) {
        m_BlinkStartTime = UnscaledNow();
        UpdateLabel();
    }
}

}  // namespace qor
