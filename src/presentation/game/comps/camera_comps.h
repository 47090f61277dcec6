/*
 * Holds the data the camera scripts work on: bounds, paths, follow, slide, shake and virtual
 * camera settings, next to the running state of each effect. Every component is written twice,
 * first as a plain struct inside namespace qor and then as a QOR_DEF after it, which lists the
 * same members in the same order with their marks. The structs have no methods and no C++
 * initialisers, so the defaults shown are the ones in the Reset marks. Adding, renaming or moving
 * a member means changing both places together, because the schema comes from the QOR_DEF and not
 * from the struct.
 */
#pragma once
// The camera components. Fields shown to no role are the camera scripts' states,
// trigger flags, proportions, timers and the curve in use. Script components: their values live in the
// scripts; each describe line gives the schema the scripts are sent (field order,
// roles, Reset defaults). A field without a Reset mark keeps its value across Reset.
#include "presentation/game/comps/game_comp_records.h"

namespace qor {

struct BoxCameraBoundsComp : QorScriptComp {
    FVector3 size;
    FColor debugColor;
};

struct CameraMovePathComp : QorScriptComp {
    QorString key;
    fix stayDuration;
    fix moveDuration;
    fix scale;
    // Held by shared_ptr, so copying the component in C++ copies the pointer only. Both copies
    // then use one curve, and a change made to it through either shows in both.
    std::shared_ptr<engine::AnimationCurve> curve;
};

struct CameraAbilityComp : QorScriptComp {
    bool enable;
    FVector3 idealPosition;
};

struct CameraAbilityFollowComp : QorScriptComp {
    bool enable;
    CameraAbilityFollowState state;
    // Both enums are nested in CameraSlideSettingsChunk, so the full definition of that class must
    // come before this point; a forward declaration would not do. CameraAbilitySlideComp uses the
    // same two enums, so a change to them reaches both components.
    CameraSlideSettingsChunk::TriggerMode triggerMode;
    CameraSlideSettingsChunk::FocusPoint focusPoint;
    fix currentProportion;
    fix proportion;
    fix actionTime;
    fix stateTime;
    std::shared_ptr<engine::AnimationCurve> currentCurve;
    fix currentDuration;
};

struct CameraAbilityRotateComp : QorScriptComp {
    bool enable;
    CameraAbilityRotateState state;
    fix currentProportion;
    fix proportion;
    fix actionTime;
    fix stateTime;
    std::shared_ptr<engine::AnimationCurve> currentCurve;
    fix currentDuration;
};

struct CameraAbilitySlideComp : QorScriptComp {
    bool enable;
    CameraAbilitySlideState state;
    CameraSlideSettingsChunk::TriggerMode triggerMode;
    CameraSlideSettingsChunk::FocusPoint focusPoint;
    fix currentProportion;
    fix proportion;
    fix pushTime;
    fix pullTime;
    fix interruptPullTime;
    fix actionTime;
    fix stateTime;
    std::shared_ptr<engine::AnimationCurve> currentCurve;
    fix currentDuration;
};

struct CameraFixViewControlComp : QorScriptComp {
    fix speedX;
    fix speedY;
    fix left;
    fix right;
    fix top;
    fix bottom;
    fix fovMin;
    fix fovMax;
};

struct CameraFollowComp : QorScriptComp {
    bool enable;
    FVector3 offset;
    fix horizontalSpeed;
    fix verticalSpeed;
    fix heightSpeed;
    bool horizontal;
    bool vertical;
    bool height;
    // This position, lastIdealPosition, lastDeltaTime and lastDistance have no Reset mark. After a
    // Reset the state is None while these still hold the values of the earlier follow, so treat
    // them as stale until they are written again.
    FVector3 followPosition;
    FVector3 lastIdealPosition;
    CameraFollowState state;
    fix lastDeltaTime;
    fix lastDistance;
};

struct CameraPathComp : QorScriptComp {
    QorString pathId;
    bool autoSmooth;
    std::int32_t resolution;
    bool looped;
    std::vector<Waypoint> waypoints;
};

struct CameraPathMoveAbilityComp : QorScriptComp {
    bool enable;
};

struct CameraReferenceComp : QorScriptComp {
    QorArchetypeRef<CameraArchetype> reference;
};

struct CameraShakeComp : QorScriptComp {
    bool enable;
    fix duration;
    fix number;
    fix verticalMax;
    fix verticalMin;
    fix horizontalMax;
    fix horizontalMin;
    CameraShakeState state;
    // Reset does not clear this flag, although it does put state back to None. A trigger that is
    // still raised when Reset runs is still raised afterwards.
    bool startTrigger;
    std::vector<FVector2> amplitudes;
    fix currentTime;
    fix period;
    // The capital X is part of the member's name, unlike amplitude_y, and QOR_FIELD has to spell
    // it the same way.
    fix amplitude_X;
    fix deviation_x;
    fix amplitude_y;
    fix deviation_y;
    CameraShakeType shakeType;
    std::int32_t count;
    std::int32_t dampingCount;
    fix amplitudeDamping;
    fix periodDamping;
    std::int32_t priority;
};

struct CameraSlideComp : QorScriptComp {
    bool enable;
    bool enterTrigger;
    bool exitTrigger;
    CameraSlideState state;
    fix currentProportion;
    fix proportion;
    fix time;
    fix actionTime;
};

struct CameraTargetComp : QorScriptComp {
    FVector3 lookAt;
    bool enable;
};

struct VirtualCameraComp : QorScriptComp {
    bool enable;
    QorString cameraId;
    fix fieldOfView;
    std::shared_ptr<engine::AnimationCurve> speedCurve;
    std::shared_ptr<engine::AnimationCurve> switchCurve;
    fix switchDuration;
};

struct VirtualCameraAbilityComp : QorScriptComp {
    bool enable;
};

}  // namespace qor

// Reset turns the colour back to red but leaves size alone. These lines stand outside namespace
// qor, which is why types, marks and default values carry the qor:: prefix.
QOR_DEF(qor::BoxCameraBoundsComp, "BoxCameraBoundsComp", void, QOR_FIELD(size),
        QOR_FIELD(debugColor, qor::mark::Reset{qor::FColor::red}));
// Reset clears the key and renews the curve, while both durations and the scale hold what was last
// set. With a stay of 2 and a move of 3, the component still has 2 and 3 afterwards but needs its
// key and curve again.
QOR_DEF(qor::CameraMovePathComp, "CameraMovePathComp", void, QOR_FIELD(key, qor::mark::Reset{""}),
        QOR_FIELD(stayDuration), QOR_FIELD(moveDuration), QOR_FIELD(scale), QOR_FIELD(curve, qor::mark::resetNew));
QOR_DEF(qor::CameraAbilityComp, "CameraAbilityComp", void, QOR_FIELD(enable, qor::mark::Reset{true}),
        QOR_FIELD(idealPosition, qor::mark::hidden));
// Reset switches the component off, puts both proportions at One and sets stateTime and
// currentDuration to Zero. The focus point and actionTime carry their last values over, so code
// that starts a new follow has to set them and not count on a default.
QOR_DEF(qor::CameraAbilityFollowComp, "CameraAbilityFollowComp", void, QOR_FIELD(enable, qor::mark::Reset{false}),
        QOR_FIELD(state, qor::mark::hidden, qor::mark::Reset{qor::CameraAbilityFollowState::None}),
        QOR_FIELD(triggerMode, qor::mark::hidden,
                  qor::mark::Reset{qor::CameraSlideSettingsChunk::TriggerMode::OnAbilityStart}),
        QOR_FIELD(focusPoint, qor::mark::hidden),
        QOR_FIELD(currentProportion, qor::mark::hidden, qor::mark::Reset{qor::fix::One}),
        QOR_FIELD(proportion, qor::mark::hidden, qor::mark::Reset{qor::fix::One}),
        QOR_FIELD(actionTime, qor::mark::hidden),
        QOR_FIELD(stateTime, qor::mark::hidden, qor::mark::Reset{qor::fix::Zero}),
        QOR_FIELD(currentCurve, qor::mark::hidden, qor::mark::resetNew),
        QOR_FIELD(currentDuration, qor::mark::hidden, qor::mark::Reset{qor::fix::Zero}));
// Marked like the follow ability, without the trigger mode and focus point. If Reset runs with
// stateTime at 0.4 and actionTime at 1, the result is 0 and 1, since only the first has a default.
QOR_DEF(qor::CameraAbilityRotateComp, "CameraAbilityRotateComp", void, QOR_FIELD(enable, qor::mark::Reset{false}),
        QOR_FIELD(state, qor::mark::hidden, qor::mark::Reset{qor::CameraAbilityRotateState::None}),
        QOR_FIELD(currentProportion, qor::mark::hidden, qor::mark::Reset{qor::fix::One}),
        QOR_FIELD(proportion, qor::mark::hidden, qor::mark::Reset{qor::fix::One}),
        QOR_FIELD(actionTime, qor::mark::hidden),
        QOR_FIELD(stateTime, qor::mark::hidden, qor::mark::Reset{qor::fix::Zero}),
        QOR_FIELD(currentCurve, qor::mark::hidden, qor::mark::resetNew),
        QOR_FIELD(currentDuration, qor::mark::hidden, qor::mark::Reset{qor::fix::Zero}));
// Unlike the follow and rotate abilities, this one resets to enabled, and its focus point does
// have a default. The push, pull and interrupted pull times go back to Zero, so they must be
// filled in again after a Reset; actionTime is the one time here that is kept.
QOR_DEF(qor::CameraAbilitySlideComp, "CameraAbilitySlideComp", void, QOR_FIELD(enable, qor::mark::Reset{true}),
        QOR_FIELD(state, qor::mark::hidden, qor::mark::Reset{qor::CameraAbilitySlideState::None}),
        QOR_FIELD(triggerMode, qor::mark::hidden,
                  qor::mark::Reset{qor::CameraSlideSettingsChunk::TriggerMode::OnAbilityStart}),
        QOR_FIELD(focusPoint, qor::mark::hidden,
                  qor::mark::Reset{qor::CameraSlideSettingsChunk::FocusPoint::PlayerZavuv}),
        QOR_FIELD(currentProportion, qor::mark::hidden, qor::mark::Reset{qor::fix::One}),
        QOR_FIELD(proportion, qor::mark::hidden, qor::mark::Reset{qor::fix::One}),
        QOR_FIELD(pushTime, qor::mark::hidden, qor::mark::Reset{qor::fix::Zero}),
        QOR_FIELD(pullTime, qor::mark::hidden, qor::mark::Reset{qor::fix::Zero}),
        QOR_FIELD(interruptPullTime, qor::mark::hidden, qor::mark::Reset{qor::fix::Zero}),
        QOR_FIELD(actionTime, qor::mark::hidden),
        QOR_FIELD(stateTime, qor::mark::hidden, qor::mark::Reset{qor::fix::Zero}),
        QOR_FIELD(currentCurve, qor::mark::hidden, qor::mark::resetNew),
        QOR_FIELD(currentDuration, qor::mark::hidden, qor::mark::Reset{qor::fix::Zero}));
// No field has a Reset mark, so Reset changes nothing here. The description states no order within
// pairs such as fovMin and fovMax; that is left to whoever fills them in.
QOR_DEF(qor::CameraFixViewControlComp, "CameraFixViewControlComp", void, QOR_FIELD(speedX), QOR_FIELD(speedY),
        QOR_FIELD(left), QOR_FIELD(right), QOR_FIELD(top), QOR_FIELD(bottom), QOR_FIELD(fovMin), QOR_FIELD(fovMax));
// Reset covers the horizontal and vertical speeds but not heightSpeed, nor the three axis
// switches. With speeds of 2, 2 and 3 and height switched on, Reset gives 1, 1 and 3 with height
// still on.
QOR_DEF(qor::CameraFollowComp, "CameraFollowComp", void, QOR_FIELD(enable, qor::mark::Reset{true}),
        QOR_FIELD(offset, qor::mark::all, qor::mark::Reset{qor::FVector3::zero}),
        QOR_FIELD(horizontalSpeed, qor::mark::all, qor::mark::Reset{qor::fix::One}),
        QOR_FIELD(verticalSpeed, qor::mark::all, qor::mark::Reset{qor::fix::One}),
        QOR_FIELD(heightSpeed, qor::mark::all), QOR_FIELD(horizontal, qor::mark::all),
        QOR_FIELD(vertical, qor::mark::all), QOR_FIELD(height, qor::mark::all),
        QOR_FIELD(followPosition, qor::mark::hidden), QOR_FIELD(lastIdealPosition, qor::mark::hidden),
        QOR_FIELD(state, qor::mark::hidden, qor::mark::Reset{qor::CameraFollowState::None}),
        QOR_FIELD(lastDeltaTime, qor::mark::hidden), QOR_FIELD(lastDistance, qor::mark::hidden));
// The two flags outlive a Reset while the rest returns to its defaults. A looped path with
// resolution 50 comes out still looped, with resolution 20 and its waypoints renewed, so set
// looped and autoSmooth explicitly when a component is used for another path.
QOR_DEF(qor::CameraPathComp, "CameraPathComp", void, QOR_FIELD(pathId, qor::mark::designerArtist, qor::mark::Reset{""}),
        QOR_FIELD(autoSmooth, qor::mark::designerArtist),
        QOR_FIELD(resolution, qor::mark::designerArtist, qor::mark::Reset{20}),
        QOR_FIELD(looped, qor::mark::designerArtist),
        QOR_FIELD(waypoints, qor::mark::designerArtist, qor::mark::resetFresh));
QOR_DEF(qor::CameraPathMoveAbilityComp, "CameraPathMoveAbilityComp", void, QOR_FIELD(enable, qor::mark::hidden));
QOR_DEF(qor::CameraReferenceComp, "CameraReferenceComp", void, QOR_FIELD(reference));
// The two minimums reset to 0.001 but the matching maximums stay as they were. A vertical range of
// 0.05 to 0.3 becomes 0.001 to 0.3, so a maximum from an earlier shake remains beside the default
// minimum.
QOR_DEF(qor::CameraShakeComp, "CameraShakeComp", void, QOR_FIELD(enable, qor::mark::Reset{true}),
        QOR_FIELD(duration, qor::mark::hidden), QOR_FIELD(number, qor::mark::hidden),
        QOR_FIELD(verticalMax, qor::mark::hidden),
        QOR_FIELD(verticalMin, qor::mark::hidden, qor::mark::Reset{qor::fix(0.001f)}),
        QOR_FIELD(horizontalMax, qor::mark::hidden),
        QOR_FIELD(horizontalMin, qor::mark::hidden, qor::mark::Reset{qor::fix(0.001f)}),
        QOR_FIELD(state, qor::mark::hidden, qor::mark::Reset{qor::CameraShakeState::None}),
        QOR_FIELD(startTrigger, qor::mark::hidden), QOR_FIELD(amplitudes, qor::mark::hidden, qor::mark::resetFresh),
        QOR_FIELD(currentTime, qor::mark::hidden),
        QOR_FIELD(period, qor::mark::hidden, qor::mark::Reset{qor::fix(0.5)}),
        QOR_FIELD(amplitude_X, qor::mark::hidden, qor::mark::Reset{qor::fix::One}),
        QOR_FIELD(deviation_x, qor::mark::hidden, qor::mark::Reset{qor::fix(0.2f)}),
        QOR_FIELD(amplitude_y, qor::mark::hidden, qor::mark::Reset{qor::fix::One}),
        QOR_FIELD(deviation_y, qor::mark::hidden, qor::mark::Reset{qor::fix(0.2f)}),
        QOR_FIELD(shakeType, qor::mark::hidden, qor::mark::Reset{qor::CameraShakeType::Fast}),
        QOR_FIELD(count, qor::mark::hidden, qor::mark::Reset{1}),
        QOR_FIELD(dampingCount, qor::mark::hidden, qor::mark::Reset{0}),
        QOR_FIELD(amplitudeDamping, qor::mark::hidden, qor::mark::Reset{qor::fix::One}),
        QOR_FIELD(periodDamping, qor::mark::hidden, qor::mark::Reset{qor::fix::One}),
        QOR_FIELD(priority, qor::mark::hidden, qor::mark::Reset{0}));
// Neither trigger has a Reset mark, so a pending enter or exit survives while the state returns to
// None. The elapsed time goes to Zero, but actionTime is kept.
QOR_DEF(qor::CameraSlideComp, "CameraSlideComp", void, QOR_FIELD(enable, qor::mark::Reset{true}),
        QOR_FIELD(enterTrigger, qor::mark::hidden), QOR_FIELD(exitTrigger, qor::mark::hidden),
        QOR_FIELD(state, qor::mark::hidden, qor::mark::Reset{qor::CameraSlideState::None}),
        QOR_FIELD(currentProportion, qor::mark::hidden, qor::mark::Reset{qor::fix::One}),
        QOR_FIELD(proportion, qor::mark::hidden, qor::mark::Reset{qor::fix::One}),
        QOR_FIELD(time, qor::mark::hidden, qor::mark::Reset{qor::fix::Zero}), QOR_FIELD(actionTime, qor::mark::hidden));
QOR_DEF(qor::CameraTargetComp, "CameraTargetComp", void, QOR_FIELD(lookAt, qor::mark::designerArtist),
        QOR_FIELD(enable, qor::mark::hidden));
// Being enabled is not part of what Reset restores: a camera that was on stays on, with its id
// cleared, a field of view of 60, renewed curves and a switch duration of One.
QOR_DEF(qor::VirtualCameraComp, "VirtualCameraComp", void, QOR_FIELD(enable, qor::mark::hidden),
        QOR_FIELD(cameraId, qor::mark::Reset{""}), QOR_FIELD(fieldOfView, qor::mark::Reset{qor::fix(60)}),
        QOR_FIELD(speedCurve, qor::mark::resetNew), QOR_FIELD(switchCurve, qor::mark::resetNew),
        QOR_FIELD(switchDuration, qor::mark::Reset{qor::fix::One}));
// The flag is hidden and has no Reset mark, as in CameraPathMoveAbilityComp, so Reset leaves it on
// or off as it was. CameraAbilityComp differs: its flag returns to true.
QOR_DEF(qor::VirtualCameraAbilityComp, "VirtualCameraAbilityComp", void, QOR_FIELD(enable, qor::mark::hidden));
