/*
 * Describes the interface utilities to the definition system and registers or removes them as
 * template kinds. The descriptions at global scope name each type and the fields content can set.
 * Below them one type list drives both directions, with a call per type folded over it. The two
 * parts are kept by hand: a type in the list has its description above, so a new component needs
 * an entry in both.
 */
#include "game/gui/utilities/utility_template_kinds.h"

#include "foundation/defs/def_describe.h"
#include "foundation/defs/def_template_kind.h"
#include "game/gui/utilities/aspect_ratio_limiter.h"
#include "game/gui/utilities/auto_grid_settings.h"
#include "game/gui/utilities/cache_clear.h"
#include "game/gui/utilities/click_event_penetration.h"
#include "game/gui/utilities/editor_aids.h"
#include "game/gui/utilities/gray_scale_image_group.h"
#include "game/gui/utilities/image_collection.h"
#include "game/gui/utilities/image_localizer.h"
#include "game/gui/utilities/interface_helpers.h"
#include "game/gui/utilities/ui_text_effect.h"
#include "game/gui/utilities/view_panel_controller.h"
#include "gui/controls/qor_gui_control_templates.h"
#include "gui/core/qor_gui_button.h"
#include "gui/toolkit/graphics/image.h"
#include "gui/tween/section_fields.h"
#include "platform/engine/render/render_objects.h"

QOR_DEF(qor::QorGuiAspectRatioLimiter, "QorGuiAspectRatioLimiter", void, QOR_FIELD(blackBar), QOR_FIELD(changeRTSize));
// Only the authored settings are fields; the gathered images, the index, the phase and the routine
// id are built at run time.
QOR_DEF(qor::QorImageCollection, "QorImageCollection", void, QOR_FIELD(step), QOR_FIELD(fadeInStep),
        QOR_FIELD(fadeOutStep), QOR_FIELD(changeButton), QOR_FIELD(leftButton), QOR_FIELD(rightButton));
QOR_DEF(qor::QorImageLocalizer, "QorImageLocalizer", void, QOR_FIELD(key));
QOR_DEF(qor::QorHotfixCacheClear, "QorHotfixCacheClear", void);
QOR_DEF(qor::LoginClearControl, "LoginClearControl", void);
// The copied materials are not a field, since the first switch makes them.
QOR_DEF(qor::GrayScaleImageGroup, "GrayScaleImageGroup", void, QOR_FIELD(mode), QOR_FIELD(list));
QOR_DEF(qor::ClickEventPenetration, "ClickEventPenetration", void);
// A nested type: described here, but not a kind of its own in the list below.
QOR_DEF(qor::AutoGridSettings::Spacing, "AutoGridSpacing", void, QOR_FIELD(size), QOR_FIELD(spacing));
QOR_DEF(qor::AutoGridSettings, "AutoGridSettings", void, QOR_FIELD(spacings));
QOR_DEF(qor::SoundBankControl, "SoundBankControl", void, QOR_FIELD(bankLoader), QOR_FIELD(delayTime));
QOR_DEF(qor::KeepAnimatorState, "KeepAnimatorState", void);
QOR_DEF(qor::ClickRestartGame, "ClickRestartGame", void);
QOR_DEF(qor::StarMeshCreater, "StarMeshCreater", void, QOR_FIELD(count), QOR_FIELD(inRadius), QOR_FIELD(outRadius));
QOR_DEF(qor::TestDemo05, "TestDemo05", void, QOR_FIELD(curve));
// The running state, the start time and the two private material handles stay out of the
// description.
QOR_DEF(qor::UIGlitchTransition, "UIGlitchTransition", void, QOR_FIELD(playOnAwake), QOR_FIELD(glitchMat),
        QOR_FIELD(durTime));
QOR_DEF(qor::CameraTool, "CameraTool", void);
QOR_DEF(qor::QorTimePreview, "QorTimePreview", void);
QOR_DEF(qor::QorBTDebugger, "QorBTDebugger", void, QOR_FIELD(fileGuid));
QOR_DEF(qor::UITextEffect, "UITextEffect", void, QOR_FIELD(speed), QOR_FIELD(shakeOffest), QOR_FIELD(playOnAwake));
QOR_DEF(qor::QorAutoSetSceneActive, "QorAutoSetSceneActive", void);
// Described without fields although the class has a public `shader`, so content cannot reach that
// handle.
QOR_DEF(qor::ViewPanelController, "ViewPanelController", void);
// The element type of the library's `commands`. It is not a component, so it has a description but
// no place in the kind list.
QOR_DEF(qor::LuaCommandLibrary::Command, "LuaCommand", void, QOR_FIELD(name), QOR_FIELD(command));
QOR_DEF(qor::LuaCommandLibrary, "LuaCommandLibrary", void, QOR_FIELD(commands));

namespace qor {

namespace {

// One list for both ways, so none is registered and left behind.
template <class... Kinds>
struct KindList {
    // The comma fold makes the calls from left to right, in the order of the list.
    static void Register() { (QorRegisterTemplateKind<Kinds>(), ...); }
    // Runs in the same order as Register, not in reverse.
    static void Unregister() { (QorUnregisterTemplateKind<Kinds>(), ...); }
};

using Kinds =
    KindList<QorGuiAspectRatioLimiter, QorImageCollection, QorImageLocalizer, QorHotfixCacheClear, LoginClearControl,
             GrayScaleImageGroup, ClickEventPenetration, AutoGridSettings, SoundBankControl, KeepAnimatorState,
             ClickRestartGame, StarMeshCreater, TestDemo05, UIGlitchTransition, CameraTool, QorTimePreview,
             QorBTDebugger, QorAutoSetSceneActive, ViewPanelController, LuaCommandLibrary, UITextEffect>;

}  // namespace

void RegisterUtilityTemplateKinds() { Kinds::Register(); }
void UnregisterUtilityTemplateKinds() { Kinds::Unregister(); }

}  // namespace qor
