/*
 * Gives the media and effects classes their template descriptions, then adds them to the template
 * registry or takes them out again. Each description pairs a class with a template name, a base
 * and the fields a template may fill, and the two functions at the end work on the described
 * types. Field names are part of the template data, so a renamed member needs its old text kept
 * through QOR_FIELD_AS. A class added to one function belongs in the other as well.
 */
#include "foundation/defs/def_describe.h"
#include "foundation/defs/def_template_kind.h"
#include "game/gui/effects/modal_window.h"
#include "game/gui/effects/paralyze_bar_divider_control.h"
#include "game/gui/effects/particle_controls.h"
#include "game/gui/effects/pointer_controls.h"
#include "game/gui/effects/shake_control.h"
#include "game/gui/effects/unified_shadow.h"
#include "game/gui/effects/view_aids.h"
#include "game/gui/game_gui_control_kind.h"
#include "game/gui/game_gui_template_kinds.h"
#include "game/gui/media/media_control.h"
#include "game/gui/media/screen_shot_control.h"

// The members end in an underscore while the data has it in front, hence the explicit texts
// "_image" and "_other".
QOR_DEF(qor::ScreenShotControl, "ScreenShotControl", qor::QorGuiControl, QOR_FIELD_AS(image_, "_image"),
        QOR_FIELD_AS(other_, "_other"));
QOR_DEF(qor::MediaControl, "MediaControl", qor::QorGuiControl);
QOR_DEF(qor::MouseRangeControl, "MouseRangeControl", qor::QorGuiControl);
QOR_DEF(qor::MouseRayBlock, "MouseRayBlock", qor::QorGuiControl, QOR_FIELD(rectTransform));
QOR_DEF(qor::PivotControl, "PivotControl", qor::QorGuiControl);
QOR_DEF(qor::ShakeControl, "ShakeControl", qor::QorGuiControl, QOR_FIELD(duration), QOR_FIELD(number),
        QOR_FIELD(verticalMax), QOR_FIELD(verticalMin), QOR_FIELD(horizontalMax), QOR_FIELD(horizontalMin));
// An element type of the spawn control's `templates` list. It is described so the list can be
// read, but it is not registered below because it is no component of its own.
QOR_DEF(qor::UIParticleSpawnControl::SpawnTemplate, "UIParticleSpawnTemplate", void, QOR_FIELD(name),
        QOR_FIELD(effect));
QOR_DEF(qor::UIParticleSpawnControl, "UIParticleSpawnControl", qor::QorGuiContainer, QOR_FIELD(templates),
        QOR_FIELD(duration));
QOR_DEF(qor::ParalyzeBarDividerControl, "ParalyzeBarDividerControl", qor::QorGuiControl, QOR_FIELD(image),
        QOR_FIELD(material));
QOR_DEF(qor::ModalWindow, "ModalWindow", qor::QorGuiWindow);
// The values are listed by name, for the `cameraType` field described next.
QOR_DEF_ENUM(qor::BillboardCameraType, QOR_ENUM_VALUE(UI), QOR_ENUM_VALUE(Main), QOR_ENUM_VALUE(WorldUI));
QOR_DEF(qor::Billboard, "Billboard", void, QOR_FIELD(cameraType));
QOR_DEF(qor::UIParticleOverDistanceEmission, "UIParticleOverDistanceEmission", void, QOR_FIELD(particles),
        QOR_FIELD(rectTransformForDistanceTracking));
// Just `profile` is a plain field here. The two graphic flags are handled by the function passed
// at registration.
QOR_DEF(qor::UnifiedShadow, "UnifiedShadow", void, QOR_FIELD(profile));
QOR_DEF(qor::UnifiedShadowProfile, "UnifiedShadowProfile", void, QOR_FIELD(effectColor), QOR_FIELD(effectDistance));
// Marked as non-public, and exposed as "target" without the member's underscore.
QOR_DEF(qor::ClipRectToTarget, "ClipRectToTarget", void, QOR_FIELD_AS(target_, "target", qor::mark::nonPublic));

namespace qor {

// Types based on the interface control, container or window go through the control variant, the
// others through the plain one. The shadow profile is registered before the shadow that refers to
// it.
void RegisterMediaEffectsTemplateKinds() {
    QorRegisterGameControlKind<ScreenShotControl>();
    QorRegisterGameControlKind<MediaControl>();
    QorRegisterGameControlKind<MouseRangeControl>();
    QorRegisterGameControlKind<MouseRayBlock>();
    QorRegisterGameControlKind<PivotControl>();
    QorRegisterGameControlKind<ShakeControl>();
    QorRegisterGameControlKind<UIParticleSpawnControl>();
    QorRegisterGameControlKind<ParalyzeBarDividerControl>();
    QorRegisterGameControlKind<ModalWindow>();
    QorRegisterTemplateKind<Billboard>();
    QorRegisterTemplateKind<UIParticleOverDistanceEmission>();
    QorRegisterTemplateKind<UnifiedShadowProfile>();
    // The flags go through their setters' field, read as stored.
    QorRegisterTemplateKind<UnifiedShadow>(
        {{"useGraphicAlpha", "useGraphicColor"}, [](UnifiedShadow& s, const engine::TemplateFields& f) {
             // The current value is the fallback, so a template that leaves the flag out keeps
             // what the component already has.
             s.SetUseGraphicAlpha(f.Bool("useGraphicAlpha", s.useGraphicAlpha()));
             s.SetUseGraphicColor(f.Bool("useGraphicColor", s.useGraphicColor()));
         }});
    QorRegisterTemplateKind<ClipRectToTarget>();
}

// Runs in the exact reverse of registration, so the shadow goes before its profile. One call
// serves both sorts of kind.
void UnregisterMediaEffectsTemplateKinds() {
    QorUnregisterTemplateKind<ClipRectToTarget>();
    QorUnregisterTemplateKind<UnifiedShadow>();
    QorUnregisterTemplateKind<UnifiedShadowProfile>();
    QorUnregisterTemplateKind<UIParticleOverDistanceEmission>();
    QorUnregisterTemplateKind<Billboard>();
    QorUnregisterTemplateKind<ModalWindow>();
    QorUnregisterTemplateKind<ParalyzeBarDividerControl>();
    QorUnregisterTemplateKind<UIParticleSpawnControl>();
    QorUnregisterTemplateKind<ShakeControl>();
    QorUnregisterTemplateKind<PivotControl>();
    QorUnregisterTemplateKind<MouseRayBlock>();
    QorUnregisterTemplateKind<MouseRangeControl>();
    QorUnregisterTemplateKind<MediaControl>();
    QorUnregisterTemplateKind<ScreenShotControl>();
}

}  // namespace qor
