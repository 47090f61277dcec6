#pragma once
// A paged view over a scroll view: the content's children are panels laid out
// in a row, the chosen panel glides to the centre of the viewport, buttons and
// pagination toggles page through them, the row may wrap round, far panels may
// be switched off, and curves over each panel's distance from the centre drive
// its depth, rotation, scale and colour. At the first and last panel the
// content resists being dragged on and reports how far it is over-dragged.
// Moves in the frame's late pass; scripts send Reinitialize and Goto.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gui/controls/qor_gui_lua_fields.h"
#include "gui/controls/qor_gui_scroll_bar.h"
#include "gui/controls/qor_gui_scroll_rect.h"
#include "gui/core/qor_gui_button.h"
#include "gui/core/qor_gui_control.h"
#include "gui/core/toggle.h"
#include "gui/toolkit/events/event_data.h"
#include "gui/toolkit/graphics/graphic.h"
#include "gui/toolkit/graphics/graphic_raycaster.h"
#include "platform/engine/base/animation_curve.h"
#include "platform/engine/base/callback_list.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/rect_transform.h"

namespace qor {

class ChapterScrollSnap;

// A curve over a panel's displacement from the centre that drives one property.
class TransitionEffect {
public:
    // What a label drives; anything unknown drives nothing.
    enum class Target : int {
        None,
        PositionZ,
        RotationX,
        RotationY,
        RotationZ,
        ScaleX,
        ScaleY,
        ColorR,
        ColorG,
        ColorB,
        ColorA
    };

    TransitionEffect() = default;
    TransitionEffect(std::string label, float minValue, float maxValue, float minDisplacement, float maxDisplacement,
                     engine::AnimationCurve function, ChapterScrollSnap* view);

    // Editing ranges of the curve, not read when the effect runs.
    float minDisplacement = 0.0f, maxDisplacement = 0.0f, minValue = 0.0f, maxValue = 0.0f;
    float defaultMinDisplacement = 0.0f, defaultMaxDisplacement = 0.0f, defaultMinValue = 0.0f, defaultMaxValue = 0.0f;
    std::string label;
    std::optional<engine::AnimationCurve> function;
    std::optional<engine::AnimationCurve> defaultFunction;
    ChapterScrollSnap* view = nullptr;

    void SetDefaultValues(float minDisp, float maxDisp, float minVal, float maxVal,
                          std::optional<engine::AnimationCurve> curve);
    void Reset();
    float GetValue(float displacement) const { return function ? function->Evaluate(displacement) : 0.0f; }
    static Target TargetOf(const std::string& label);
};

class ChapterScrollSnap : public QorGuiWithCommandList<QorGuiControl> {
public:
    enum class MovementType : int { Fixed = 0, Free = 1 };
    enum class MovementAxis : int { Horizontal = 0, Vertical = 1 };
    enum class Direction : int { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };
    enum class SnapTarget : int { Nearest = 0, Previous = 1, Next = 2 };
    enum class SizeControl : int { Manual = 0, Fit = 1 };
    enum class CommandType : int { Reinitialize = 0, Goto = 1 };
    struct Command {
        CommandType type = CommandType::Goto;
        int index = 0;
    };
    class Data : public QorGuiControlData {
    public:
        std::vector<Command> commands;
        void ClearPerFrameData() override { commands.clear(); }
    };
    struct PanelFactor {
        float current = 1.0f;
        float target = 1.0f;
    };
    struct PanelDisplacement {
        int index = 0;
        float displacement = 0.0f;
        float correction = 0.0f;
    };
    using Callbacks = engine::CallbackList<>;
    using OverDragCallbacks = engine::CallbackList<Direction, float>;

    static engine::Vector2 DirectionVector(Direction d);

    ChapterScrollSnap();
    ChapterScrollSnap(const ChapterScrollSnap& other);
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<ChapterScrollSnap>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    // Designer fields.
    MovementType movementType = MovementType::Fixed;
    MovementAxis movementAxis = MovementAxis::Horizontal;
    bool automaticallyLayout = true;
    SizeControl sizeControl = SizeControl::Fit;
    engine::Vector2 size{400, 250};
    float automaticLayoutSpacing = 0.25f;
    float leftMargin = 0.0f, rightMargin = 0.0f, topMargin = 0.0f, bottomMargin = 0.0f;
    bool infinitelyScroll = false;
    float infiniteScrollingEndSpacing = 0.0f;
    bool useOcclusionCulling = false;
    int startingPanel = 0;
    bool swipeGestures = true;
    float minimumSwipeSpeed = 0.0f;
    engine::Handle<QorGuiButton> previousButton, nextButton;
    engine::Handle<engine::GameObject> pagination;
    bool toggleNavigation = true;
    SnapTarget snapTarget = SnapTarget::Next;
    float snappingSpeed = 10.0f;
    float thresholdSnappingSpeed = -1.0f;
    bool hardSnap = true;
    bool useUnscaledTime = false;
    Callbacks onPanelChanged, onPanelSelecting, onPanelSelected, onPanelChanging;
    std::vector<TransitionEffect> transitionEffects;
    float factorLerpSpeed = 10.0f;
    float overDragTolerance = 100.0f;
    OverDragCallbacks overDragEvent;
    float targetPanelEffectFactor = 1.0f;
    float targetPanelDisplacementCorrection = 0.0f;
    int startPanelSortingOrder = 1;

    // Operations. Indices outside 0 .. panels - 1 are refused with the index warning.
    void GoToPanel(int panelNumber);
    void GoToNextPanel();
    void GoToPreviousPanel();
    // -1 keeps the target panel.
    void Reinitialize(int startIndex);
    void Add(QorGuiControl& control, int index);
    void AddToFront(QorGuiControl& control) { Add(control, 0); }
    void AddToBack(QorGuiControl& control) { Add(control, NumberOfPanels()); }
    void Add(QorGuiControl& control) { Add(control, 0); }
    void Remove(int index);
    void RemoveFromFront() { Remove(0); }
    void RemoveFromBack() { Remove(NumberOfPanels() - 1); }
    void Remove(QorGuiControl& control);
    int GetPanelIndex(const QorGuiControl& control) const;
    // The control on panel i, or null; valid while that panel's object lives.
    QorGuiControl* GetPanelByIndex(int i) const;
    void AddVelocity(engine::Vector2 v);

    // Valid while the scroll view lives.
    QorGuiScrollRect* scrollRect() const { return scrollRect_.get(); }
    engine::RectTransform* Content() const;
    engine::RectTransform* Viewport() const;
    int NumberOfPanels() const { return static_cast<int>(panels_.size()); }
    int CurrentPanel() const { return currentPanel_; }
    int TargetPanel() const { return targetPanel_; }
    int NearestPanel() const { return nearestPanel_; }
    bool selected() const { return selected_; }
    bool dragging() const { return dragging_; }
    engine::Vector2 velocity() const { return velocity_; }
    const std::vector<PanelFactor>& panelFactors() const { return factors_; }
    const std::vector<PanelDisplacement>& panelDisplacements() const { return displacements_; }
    float contentLength() const { return contentLength_; }

    // Finds the scroll view and canvas, subscribes to the drags, gathers the
    // panels' graphics.
    void Initialise();
    // Logs the fault and answers false for a pagination of another count or a
    // negative snapping speed.
    bool Validate();
    void Setup();
    engine::Vector2 DisplacementFromCenter(int index) const;
    float PanelDisplacementOf(int index) const;
    // The per-frame steps, with the frame time given (the late pass reads the clock).
    void Step(float deltaTime);

    std::string luaMetaTableName() const override { return "ChapterScrollSnap"; }
    QorGuiControlData& csharpData() override { return csharpData_; }
    QorGuiControlData& luaData() override { return luaData_; }
    QorGuiControlData& ThreadedPopFromLua(lua_State* L) override;
    void SetLuaData(QorGuiControlData& data) override;

protected:
    // Validates and sets up; an invalid configuration throws.
    void OnStart() override;
    void OnLateUpdate() override;

private:
    struct Panel {
        engine::Handle<engine::GameObject> object;
        engine::Handle<engine::RectTransform> rect;
        engine::Handle<engine::Canvas> canvas;
        engine::Handle<GraphicRaycaster> raycaster;
        std::vector<engine::Handle<Graphic>> graphics;
        // What the handles hold, kept alive by them: the per-frame steps touch each
        // panel through these without checking every handle again.
        engine::RectTransform* rt = nullptr;
        engine::Canvas* cv = nullptr;
        GraphicRaycaster* rc = nullptr;
        std::vector<Graphic*> gs;
        // Euler angles as last written, so each frame writes without reading back.
        engine::Vector3 euler;
        int sortingOrder = 0;
        bool orderKnown = false;
    };

    // What the steps of one frame read: the viewport, the centre it stands for
    // in content space, and the content's position.
    void RefreshFrame();
    engine::Vector2 Disp(int index) const;
    float AxisDisp(int index) const;
    int DetermineNearestPanel();
    void OverDragStep();
    void CullStep();
    void WrapStep();
    void EffectsStep();
    void AxesStep();
    void OrderingStep();
    void SelectTargetPanel();
    void SnapToTargetStep(float dt);
    bool IndexInRange(int index, int count) const;
    void IndexWarning(int count) const;
    void SetContentPosition(engine::Vector2 position);
    engine::Vector2 ContentPosition() const;
    void OnBeginDragHandler();
    void OnEndDragHandler();
    void OnDragHandler(PointerEventData& eventData);
    int Axis() const { return movementAxis == MovementAxis::Horizontal ? 0 : 1; }
    float ViewportLength(int axis) const;

    engine::Handle<QorGuiScrollRect> scrollRect_;
    engine::Handle<engine::Canvas> canvas_;
    std::vector<std::vector<engine::Handle<Graphic>>> graphicsByChild_;
    std::vector<Panel> panels_;
    std::vector<engine::Handle<Toggle>> toggles_;
    std::vector<PanelFactor> factors_;
    std::vector<PanelDisplacement> displacements_;
    std::vector<TransitionEffect::Target> effectTargets_;
    bool dragging_ = false;
    bool selected_ = true;
    float releaseSpeed_ = 0.0f;
    Direction releaseDirection_ = Direction::None;
    engine::Vector2 dragDirectionVector_;
    engine::Vector2 previousContentPosition_;
    engine::Vector2 velocity_;
    float contentLength_ = 0.0f;
    engine::Vector2 viewport_, centreReference_, contentAt_;
    std::unique_ptr<PointerEventData> lastDragEvent_;
    int currentPanel_ = 0, targetPanel_ = 0, nearestPanel_ = 0;
    Data csharpData_, luaData_;
    std::vector<Command> commands_;
};

// Holds the chapter view that the scripts page through; no behaviour of its own.
class StorylineChapterSelector final : public QorGuiControl {
public:
    StorylineChapterSelector() = default;
    StorylineChapterSelector(const StorylineChapterSelector& other)
        : QorGuiControl(other), chapterScrollSnap(other.chapterScrollSnap) {}
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<StorylineChapterSelector>(*this);
    }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    engine::Handle<ChapterScrollSnap> chapterScrollSnap;
};

// An image on the same object that stretches with the view's over-drag in its
// own direction (x for Left and Right, y for Up and Down).
class OverDragImageEffect final : public engine::Behaviour {
public:
    OverDragImageEffect() = default;
    OverDragImageEffect(const OverDragImageEffect& other)
        : engine::Behaviour(other),
          overDragDirection(other.overDragDirection),
          simpleScrollSnap(other.simpleScrollSnap) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<OverDragImageEffect>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(simpleScrollSnap); }

    ChapterScrollSnap::Direction overDragDirection = ChapterScrollSnap::Direction::None;
    engine::Handle<ChapterScrollSnap> simpleScrollSnap;

    void OnOverDrag(ChapterScrollSnap::Direction direction, float ratio);

protected:
    void OnStart() override;
    void OnDestroyed() override;

private:
    void SetRatio(float ratio);

    int token_ = 0;
};

}  // namespace qor
