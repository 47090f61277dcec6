#pragma once
// The text entry control. Key presses never reach it from the engine's event
// queue: the input module records them into the step's frame record, and the
// recorded list is executed on the selected field (OnUpdateSelected), so typing
// replays with the rest of the input. Positions and limits count UTF-16 units.
//
// The field draws through its text graphic (the label, the visible part of the
// processed text) and a caret object of its own beside it, whose mesh holds the
// caret quad or the selection highlight. The clipboard is the program's own
// (see Application), empty when a run starts, so a paste replays. The blink and
// the drag repeat run on the host's unscaled clock, alike in a run and its replay.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/math/fcolor.h"
#include "gui/core/selectable.h"
#include "gui/toolkit/graphics/canvas_update_registry.h"
#include "gui/toolkit/graphics/text.h"
#include "gui/toolkit/layout/layout_interfaces.h"
#include "platform/engine/core/routine.h"
#include "platform/engine/input/touch_screen_keyboard.h"

namespace qor {

template <typename T>
struct QorReflect;

struct QorEventInfo;
class BaseInput;

class QorGuiInputField : public Selectable,
                         public IUpdateSelectedHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IPointerClickHandler,
                         public ISubmitHandler,
                         public ICanvasElement,
                         public ILayoutElement {
    friend struct QorReflect<QorGuiInputField>;

public:
    enum class ContentType : int {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
        Custom = 9
    };
    enum class InputType : int { Standard = 0, AutoCorrect = 1, Password = 2 };
    enum class CharacterValidation : int {
        None = 0,
        Integer = 1,
        Decimal = 2,
        Alphanumeric = 3,
        Name = 4,
        EmailAddress = 5
    };
    enum class LineType : int { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };
    enum class EditState : int { Continue = 0, Finish = 1 };

    using TextListener = std::function<void(const std::u16string&)>;
    // (text, charIndex, addedChar) to the unit to insert; 0 refuses it.
    using OnValidateInput = std::function<char16_t(const std::u16string&, int, char16_t)>;

    class Data : public QorGuiControlData {
    public:
        std::string text;
        FColor color = FColor::white;
        bool textChanged = false;
    };
    class RegisterData : public QorGuiControlRegisterData {
    public:
        std::string text;
        FColor color = FColor::white;
    };

    static constexpr int k_MaxTextLength = 16382;
    static constexpr float kHScrollSpeed = 0.05f;
    static constexpr float kVScrollSpeed = 0.1f;

    QorGuiInputField() = default;
    QorGuiInputField(const QorGuiInputField& other);
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorGuiInputField>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    // The text and its setters (validation and the limit apply).
    const std::u16string& text() const { return m_Text; }
    void SetText(const std::u16string& value) { SetTextInternal(value, true); }
    void SetTextWithoutNotify(const std::u16string& value) { SetTextInternal(value, false); }

    Text* textComponent() const { return m_TextComponent.get(); }
    void SetTextComponent(Text* value);
    Graphic* placeholder() const { return m_Placeholder.get(); }
    void SetPlaceholder(Graphic* value);
    ContentType contentType() const { return m_ContentType; }
    void SetContentType(ContentType value);
    InputType inputType() const { return m_InputType; }
    void SetInputType(InputType value);
    LineType lineType() const { return m_LineType; }
    void SetLineType(LineType value);
    CharacterValidation characterValidation() const { return m_CharacterValidation; }
    void SetCharacterValidation(CharacterValidation value);
    int keyboardType() const { return m_KeyboardType; }
    void SetKeyboardType(int value);
    int characterLimit() const { return m_CharacterLimit; }
    void SetCharacterLimit(int value);
    char16_t asteriskChar() const { return m_AsteriskChar; }
    void SetAsteriskChar(char16_t value);
    float caretBlinkRate() const { return m_CaretBlinkRate; }
    void SetCaretBlinkRate(float value);
    int caretWidth() const { return m_CaretWidth; }
    void SetCaretWidth(int value);
    const engine::Color& caretColor() const { return m_CaretColor; }
    void SetCaretColor(const engine::Color& value);
    bool customCaretColor() const { return m_CustomCaretColor; }
    void SetCustomCaretColor(bool value);
    const engine::Color& selectionColor() const { return m_SelectionColor; }
    void SetSelectionColor(const engine::Color& value);
    bool readOnly() const { return m_ReadOnly; }
    void SetReadOnly(bool value) { m_ReadOnly = value; }
    // The stored flag on phone and tvOS players, true everywhere else.
    bool shouldHideMobileInput() const;
    void SetShouldHideMobileInput(bool value) { m_HideMobileInput = value; }
    bool shouldActivateOnSelect() const;
    bool multiLine() const { return m_LineType != LineType::SingleLine; }
    bool isFocused() const { return m_AllowInput; }
    bool wasCanceled() const { return m_WasCanceled; }

    std::vector<TextListener>& onEndEdit() { return m_OnEndEdit; }
    std::vector<TextListener>& onValueChanged() { return m_OnValueChanged; }
    void SetOnValidateInput(OnValidateInput f) { m_OnValidateInput = std::move(f); }

    // Read as focus (or anchor) plus the composition's length.
    int caretPosition() const { return m_CaretSelectPosition + compositionLength(); }
    void SetCaretPosition(int value);
    int selectionAnchorPosition() const { return m_CaretPosition + compositionLength(); }
    void SetSelectionAnchorPosition(int value);
    int selectionFocusPosition() const { return m_CaretSelectPosition + compositionLength(); }
    void SetSelectionFocusPosition(int value);
    std::u16string compositionString() const;
    bool hasSelection() const { return caretPositionInternal() != caretSelectPositionInternal(); }
    const std::shared_ptr<engine::TouchScreenKeyboard>& touchScreenKeyboard() const { return m_Keyboard; }

    void ActivateInputField();
    void DeactivateInputField();
    void MoveTextStart(bool shift);
    void MoveTextEnd(bool shift);
    void ForceLabelUpdate() { UpdateLabel(); }
    // Sets the line, input and keyboard types and the validation the content type implies.
    void EnforceContentType();
    // Built-in validation of one unit for insertion at `pos` of `text`.
    char16_t Validate(const std::u16string& text, int pos, char16_t ch) const;

    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    // Display state.
    int drawStart() const { return m_DrawStart; }
    int drawEnd() const { return m_DrawEnd; }
    bool caretVisible() const { return m_CaretVisible; }
    bool blinking() const { return m_BlinkRoutine != 0 && engine::Routines::instance().IsRunning(m_BlinkRoutine); }
    bool dragRoutineRunning() const {
        return m_DragRoutine != 0 && engine::Routines::instance().IsRunning(m_DragRoutine);
    }
    // The caret object's renderer, none before the first rebuild.
    engine::CanvasRenderer* caretRenderer() const { return m_CachedInputRenderer.get(); }
    // The text index hit at a local point of the text rectangle, before the draw start is added.
    int GetCharacterIndexFromPosition(engine::Vector2 pos);

    // ICanvasElement.
    void Rebuild(CanvasUpdate update) override;
    engine::Transform& transform() const override { return Component::transform(); }
    void LayoutComplete() override {}
    void GraphicUpdateComplete() override {}
    bool IsDestroyed() const override { return destroyed(); }
    std::string ElementName() const override;

    // ILayoutElement.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() override { return 0.0f; }
    float preferredWidth() override;
    float flexibleWidth() override { return -1.0f; }
    float minHeight() override { return 0.0f; }
    float preferredHeight() override;
    float flexibleHeight() override { return -1.0f; }
    int layoutPriority() override { return 1; }

    // Script contract.
    std::string luaMetaTableName() const override { return "QorGuiInputField"; }
    QorGuiControlData& csharpData() override { return csharpData_; }
    QorGuiControlData& luaData() override { return luaData_; }
    std::shared_ptr<QorGuiControlRegisterData> GetRegisterData() override;
    void ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                          const QorGuiControlRegisterData& data) override;
    void ThreadedPushToLua(lua_State* L, QorGuiControlData& data) override;
    QorGuiControlData& ThreadedPopFromLua(lua_State* L) override;
    void SetLuaData(QorGuiControlData& data) override;
    QorGuiControlData& GetCsharpData() override;

protected:
    // A text graphic without a font takes the built-in one: templates name no
    // fonts, and a field without one could never be edited.
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnLateUpdate() override;
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    int compositionLength() const { return static_cast<int>(compositionString().size()); }
    int caretPositionInternal() const { return m_CaretPosition + compositionLength(); }
    int caretSelectPositionInternal() const { return m_CaretSelectPosition + compositionLength(); }
    void SetCaretPositionInternal(int value) {
        m_CaretPosition = value - compositionLength();
        ClampPos(m_CaretPosition);
    }
    void SetCaretSelectPositionInternal(int value) {
        m_CaretSelectPosition = value - compositionLength();
        ClampPos(m_CaretSelectPosition);
    }
    void ClampPos(int& pos) const;
    bool InPlaceEditing() const;
    BaseInput* input() const;
    EventSystem* eventSystem() const;

    // Editing.
    void SetTextInternal(const std::u16string& value, bool notify);
    void EnforceTextOverflow();
    void SetToCustomIfContentTypeIsNot(ContentType a, ContentType b = ContentType::Custom);
    char16_t ValidateWith(const std::u16string& text, int pos, char16_t ch) const;
    EditState KeyPressed(const QorEventInfo& e);
    void TypeUnit(char16_t c);
    void Insert(char16_t c);
    void Append(const std::u16string& input);
    void DeleteSelection();
    void Backspace();
    void ForwardDelete();
    // Both ends to the lower (or higher) one.
    void CollapseSelection(bool toLower);
    // With shift only the focus moves, else both.
    void MoveCaretTo(int target, bool shift);
    void MoveLeft(bool shift, bool ctrl);
    void MoveRight(bool shift, bool ctrl);
    void MoveUp(bool shift, bool goToFirstChar = true);
    void MoveDown(bool shift, bool goToLastChar = true);
    void SelectAll();
    int FindPrevWordBegin() const;
    int FindNextWordBegin() const;
    int LineUpCharacterPosition(int originalPos, bool goToFirstChar);
    int LineDownCharacterPosition(int originalPos, bool goToLastChar);
    std::u16string SelectedText() const;
    void Copy();
    void SendOnValueChanged();
    void SendOnValueChangedAndUpdateLabel();
    void SendOnSubmit();
    void UpdateKeyboardText();
    void ActivateInputFieldInternal();
    void ServeKeyboard();
    void TakeCaretFromKeyboard();
    bool MayDrag(const PointerEventData& eventData) const;

    // Display.
    void UpdateLabel();
    void FitVisibleRange(engine::TextGenerator& layout, int caretPos, engine::Vector2 extents);
    void MarkGeometryAsDirty();
    void SetCaretVisible();
    void SetCaretActive();
    engine::RoutineWait BlinkStep();
    void AlignCaretObject();
    void EnsureCaret();
    void FillCaretMesh();
    void BuildCaretQuad(engine::Vector2 offset);
    void BuildSelection(engine::Vector2 offset);
    void DragStep(bool& first);
    void AttachCallbacks();
    void DetachCallbacks();
    float UnscaledNow() const;

    // Authored settings.
    engine::Handle<Text> m_TextComponent;
    engine::Handle<Graphic> m_Placeholder;
    ContentType m_ContentType = ContentType::Standard;
    InputType m_InputType = InputType::Standard;
    char16_t m_AsteriskChar = u'*';
    int m_KeyboardType = 0;
    LineType m_LineType = LineType::SingleLine;
    bool m_HideMobileInput = false;
    CharacterValidation m_CharacterValidation = CharacterValidation::None;
    int m_CharacterLimit = 0;
    std::vector<TextListener> m_OnEndEdit;
    std::vector<TextListener> m_OnValueChanged;
    OnValidateInput m_OnValidateInput;
    engine::Color m_CaretColor{50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1.0f};
    bool m_CustomCaretColor = false;
    engine::Color m_SelectionColor{168 / 255.0f, 206 / 255.0f, 255 / 255.0f, 192 / 255.0f};
    std::u16string m_Text;
    float m_CaretBlinkRate = 0.85f;
    int m_CaretWidth = 1;
    bool m_ReadOnly = false;

    // Editing state.
    int m_CaretPosition = 0;
    int m_CaretSelectPosition = 0;
    bool m_AllowInput = false;
    bool m_ShouldActivateNextUpdate = false;
    std::shared_ptr<engine::TouchScreenKeyboard> m_Keyboard;
    bool m_TouchKeyboardAllowsInPlaceEditing = false;
    std::u16string m_OriginalText;
    bool m_WasCanceled = false;
    bool m_HasDoneFocusTransition = false;

    // Display state.
    int m_DrawStart = 0;
    int m_DrawEnd = 0;
    std::unique_ptr<engine::TextGenerator> m_InputTextCache;
    bool m_PreventFontCallback = false;
    engine::Handle<engine::RectTransform> caretRectTrans;
    engine::Handle<engine::CanvasRenderer> m_CachedInputRenderer;
    engine::Mesh m_Mesh;
    bool m_CaretVisible = false;
    float m_BlinkStartTime = 0.0f;
    engine::Routines::Id m_BlinkRoutine = 0;
    bool m_UpdateDrag = false;
    bool m_DragPositionOutOfBounds = false;
    engine::Routines::Id m_DragRoutine = 0;
    engine::Vector2 m_DragPosition;
    const engine::Camera* m_DragCamera = nullptr;
    Text* m_CallbackGraphic = nullptr;
    int m_VertsToken1 = 0, m_VertsToken2 = 0, m_MaterialToken = 0;

    Data csharpData_, luaData_;
};

}  // namespace qor
