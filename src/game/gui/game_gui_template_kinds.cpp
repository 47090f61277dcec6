/*
 * Describes which fields of the game's interface types an object template can fill, then adds
 * those types as template kinds and takes them away again. A QOR_DEF line pairs a type with its
 * name, its described base (void for none) and its own fields. RegisterGameGuiTemplateKinds sends
 * the controls through RegisterControl, which also reads the fields common to controls, and hands
 * the other types straight to QorRegisterTemplateKind. UnregisterGameGuiTemplateKinds undoes this
 * in reverse order, so the two lists have to change together.
 */
#include "game/gui/game_gui_template_kinds.h"

#include "foundation/defs/def_describe.h"
#include "foundation/defs/def_template_kind.h"
#include "game/gui/click_effect_window.h"
#include "game/gui/display_only_on_screen_stick.h"
#include "game/gui/drag_and_switch_list.h"
#include "game/gui/drag_controls.h"
#include "game/gui/experience_bar_control.h"
#include "game/gui/focus_folder_controls.h"
#include "game/gui/game_gui_control_kind.h"
#include "game/gui/gesture_force_passthrough.h"
#include "game/gui/gyro/gyro_template_kinds.h"
#include "game/gui/layout_customizable.h"
#include "game/gui/link_buttons.h"
#include "game/gui/loading_window_manager.h"
#include "game/gui/move_stick_holder.h"
#include "game/gui/news_ticker_control.h"
#include "game/gui/scroll_snap/scroll_snap_template_kinds.h"
#include "game/gui/text_display_text.h"
#include "game/gui/tower_stage_ui_manager.h"
#include "game/gui/utilities/utility_template_kinds.h"
#include "gui/controls/qor_gui_control_templates.h"
#include "gui/tween/section_fields.h"

QOR_DEF(qor::GestureForcePassthrough, "GestureForcePassthrough", void);
QOR_DEF(qor::DisplayOnlyOnScreenStick, "DisplayOnlyOnScreenStick", void, QOR_FIELD(handle), QOR_FIELD(movementRange));
QOR_DEF(qor::MoveStickHolder, "MoveStickHolder", qor::QorGuiControl, QOR_FIELD(stick), QOR_FIELD(displayStick),
        QOR_FIELD(stickFollowState));
// Lists linkSearchId alone because the stick fields are described with its base, MoveStickHolder.
// linkSearchId is separate from the control's own searchId, which the registration reads.
QOR_DEF(qor::LinkMoveStickHolder, "LinkMoveStickHolder", qor::MoveStickHolder, QOR_FIELD(linkSearchId));
QOR_DEF(qor::LinkQorGuiButton, "LinkQorGuiButton", qor::QorGuiButton, QOR_FIELD(linkSearchId));
QOR_DEF(qor::QorGuiNeoButton, "QorGuiNeoButton", qor::QorGuiButton, QOR_FIELD(dragWaitingTime), QOR_FIELD(holdingTime),
        QOR_FIELD(dragOffset));
// With QorGuiCustomControl as its base, this control also takes a luaTableName key, added when it
// is registered rather than listed here.
QOR_DEF(qor::LayoutCustomizableControl, "LayoutCustomizableControl", qor::QorGuiCustomControl, QOR_FIELD(editable),
        QOR_FIELD(layoutId));
QOR_DEF(qor::LayoutCustomizableWindow, "LayoutCustomizableWindow", qor::QorGuiWindow);
QOR_DEF(qor::DraggableButton, "DraggableButton", qor::QorGuiButton, QOR_FIELD(restrictArea), QOR_FIELD(hoverArea),
        QOR_FIELD(canDrag));
QOR_DEF(qor::DragItemControl, "DragItemControl", qor::QorGuiControl);
QOR_DEF(qor::DragAndSwtichListControl, "DragAndSwtichListControl", qor::QorGuiCompositeControl,
        QOR_FIELD(dragDirection), QOR_FIELD(movingBackSpeed), QOR_FIELD(switchingSpeed));
QOR_DEF(qor::ElementCenterControl, "ElementCenterControl", qor::QorGuiControl, QOR_FIELD(centerAreaWidth),
        QOR_FIELD(centerAreaWidthRatio), QOR_FIELD(offset));
// A template gives just the cursor image. The target control's id, the focus time and the two
// scales are private state set while the game runs, through SetFocusValues or the script data.
QOR_DEF(qor::FocusCursorControl, "FocusCursorControl", qor::QorGuiControl, QOR_FIELD(cursor));
// isFolder holds the open state: true means the folder part is showing.
QOR_DEF(qor::FolderControl, "FolderControl", qor::QorGuiCompositeControl, QOR_FIELD(button), QOR_FIELD(container),
        QOR_FIELD(folder), QOR_FIELD(isFolder));
QOR_DEF(qor::ClickEffectWindow, "ClickEffectWindow", qor::QorGuiWindow, QOR_FIELD(clickEffect), QOR_FIELD(clickSlide),
        QOR_FIELD(battleEffect), QOR_FIELD(battleSlide), QOR_FIELD(clickEffectDuration), QOR_FIELD(clickSlideDuration),
        QOR_FIELD(cameraTag));
QOR_DEF(qor::ExperienceBarControl, "ExperienceBarControl", qor::QorGuiControl, QOR_FIELD(levelText), QOR_FIELD(expText),
        QOR_FIELD(slider), QOR_FIELD(sliderSpeed));
// LoadingPage has a description but no registration of its own below; LoadingWindowManager is the
// one registered as a kind.
QOR_DEF(qor::LoadingWindowManager::LoadingPage, "LoadingPage", void, QOR_FIELD(assetId));
QOR_DEF(qor::LoadingWindowManager, "LoadingWindowManager", void, QOR_FIELD(images), QOR_FIELD(defaultIndex),
        QOR_FIELD(interval), QOR_FIELD(defaultPage), QOR_FIELD(loadingPages));
QOR_DEF(qor::TextDisplayText, "TextDisplayText", qor::QorGuiControl, QOR_FIELD(label), QOR_FIELD(characterInterval),
        QOR_FIELD(disappearInterval), QOR_FIELD(disappearCount), QOR_FIELD(stayTime), QOR_FIELD(characterSound));
QOR_DEF(qor::NewsTickerControl, "NewsTickerControl", qor::QorGuiControl, QOR_FIELD(scrollSpeed),
        QOR_FIELD(textControl));
namespace qor {

// A fixed-point position is written as three numbers.
template <>
struct QorTemplateForm<FVector3> {
    using Stored = engine::Vector3;
    // Converts each component separately, so a stored (1.5, 0, -2) becomes fix(1.5), fix(0),
    // fix(-2), held to the precision of fix. The specialization has to stay above the first
    // description that uses an FVector3 field, because C++ requires it to be declared before
    // anything would instantiate the general template.
    static FVector3 From(const engine::Vector3& v) { return FVector3(fix(v.x), fix(v.y), fix(v.z)); }
};

}  // namespace qor

QOR_DEF(qor::TowerStageUIManager, "TowerStageUIManager", qor::QorGuiControl, QOR_FIELD(maxSpeed), QOR_FIELD(accSpeed),
        QOR_FIELD(startPosition), QOR_FIELD(endPosition), QOR_FIELD(airplane), QOR_FIELD(enterTime),
        QOR_FIELD(waitStartTime));

namespace qor {

namespace {

// Passes no extra reader and no extra keys, so a control's shared keys are reference, prototype
// and searchId, plus luaTableName when T derives from QorGuiCustomControl. FolderControl, a
// composite, reads its searchId this way, while LayoutCustomizableControl reads luaTableName as
// well. A searchId missing from the template leaves the control's present value in place.
template <class T>
void RegisterControl() {
    QorRegisterGameControlKind<T>();
}

}  // namespace

void RegisterGameGuiTemplateKinds() {
    RegisterGyroTemplateKinds();
    RegisterUtilityTemplateKinds();
    // This is an engine::Behaviour and not a control, so it skips RegisterControl, whose reader
    // fills searchId and the control reference on the object it is given.
    QorRegisterTemplateKind<GestureForcePassthrough>();
    QorRegisterTemplateKind<DisplayOnlyOnScreenStick>();
    RegisterControl<MoveStickHolder>();
    RegisterControl<LinkMoveStickHolder>();
    RegisterControl<LinkQorGuiButton>();
    RegisterControl<QorGuiNeoButton>();
    RegisterControl<LayoutCustomizableControl>();
    RegisterControl<LayoutCustomizableWindow>();
    RegisterControl<DraggableButton>();
    RegisterControl<ElementCenterControl>();
    RegisterControl<DragItemControl>();
    RegisterControl<DragAndSwtichListControl>();
    RegisterControl<FocusCursorControl>();
    RegisterControl<FolderControl>();
    RegisterControl<ClickEffectWindow>();
    RegisterControl<ExperienceBarControl>();
    // Described without a control base, so it is registered directly and gets none of the shared
    // control keys.
    QorRegisterTemplateKind<LoadingWindowManager>();
    RegisterControl<TextDisplayText>();
    RegisterControl<NewsTickerControl>();
    RegisterControl<TowerStageUIManager>();
    RegisterScrollSnapTemplateKinds();
    RegisterMediaEffectsTemplateKinds();
}

// Runs the registration list backwards: the media effects, added last, go first, and the gyro
// kinds, added first, go last. A kind added above needs its removal at the mirrored place here.
void UnregisterGameGuiTemplateKinds() {
    UnregisterMediaEffectsTemplateKinds();
    UnregisterScrollSnapTemplateKinds();
    // Controls need no counterpart to RegisterControl here, since that wrapper only adds keys and
    // a reader to an ordinary kind; removal needs just the type.
    QorUnregisterTemplateKind<TowerStageUIManager>();
    QorUnregisterTemplateKind<NewsTickerControl>();
    QorUnregisterTemplateKind<TextDisplayText>();
    QorUnregisterTemplateKind<LoadingWindowManager>();
    QorUnregisterTemplateKind<ExperienceBarControl>();
    QorUnregisterTemplateKind<ClickEffectWindow>();
    QorUnregisterTemplateKind<FolderControl>();
    QorUnregisterTemplateKind<FocusCursorControl>();
    QorUnregisterTemplateKind<DragAndSwtichListControl>();
    QorUnregisterTemplateKind<DragItemControl>();
    QorUnregisterTemplateKind<ElementCenterControl>();
    QorUnregisterTemplateKind<DraggableButton>();
    QorUnregisterTemplateKind<LayoutCustomizableWindow>();
    QorUnregisterTemplateKind<LayoutCustomizableControl>();
    QorUnregisterTemplateKind<QorGuiNeoButton>();
    QorUnregisterTemplateKind<LinkQorGuiButton>();
    QorUnregisterTemplateKind<LinkMoveStickHolder>();
    QorUnregisterTemplateKind<MoveStickHolder>();
    QorUnregisterTemplateKind<DisplayOnlyOnScreenStick>();
    QorUnregisterTemplateKind<GestureForcePassthrough>();
    UnregisterUtilityTemplateKinds();
    UnregisterGyroTemplateKinds();
}

}  // namespace qor
