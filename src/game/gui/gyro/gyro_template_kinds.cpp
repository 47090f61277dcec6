/*
 * Describes the fields of the gyro components and registers each component as a template kind. The
 * field lists hold authored values and leave out the mover's home, target and bounds, which it
 * works out at run time. Registering and unregistering go over the same five kinds, so a new kind
 * belongs in both.
 */
#include "game/gui/gyro/gyro_template_kinds.h"

#include "foundation/defs/def_describe.h"
#include "foundation/defs/def_template_kind.h"
#include "game/gui/gyro/gyro_manager.h"
#include "game/gui/gyro/gyro_move_2d.h"
#include "game/gui/gyro/gyro_rotation.h"
#include "game/gui/gyro/gyro_simulator.h"
#include "game/gui/gyro_floating_container.h"

QOR_DEF(qor::GyroSettings, "GyroSettings", void, QOR_FIELD(speedFactorXY), QOR_FIELD(startThresholdXY),
        QOR_FIELD(inverseX), QOR_FIELD(inverseY), QOR_FIELD(lerpSpeedXY));
QOR_DEF(qor::GyroManager, "GyroManager", void, QOR_FIELD(settings));
QOR_DEF(qor::GyroSimulator, "GyroSimulator", void, QOR_FIELD(gravityX), QOR_FIELD(gravityY),
        QOR_FIELD(angularVelocityX), QOR_FIELD(angularVelocityY), QOR_FIELD(keyboardSpeed),
        QOR_FIELD(angularVelocityDeclineSpeed));
QOR_DEF(qor::GyroMove2D, "GyroMove2D", void, QOR_FIELD(overrideGlobal), QOR_FIELD(maxOffset), QOR_FIELD(speed),
        QOR_FIELD(settings));
// No fields: its state comes from the sensor alone.
QOR_DEF(qor::GyroRotation, "GyroRotation", void);
QOR_DEF(qor::GyroFloatingContainer, "GyroFloatingContainer", void, QOR_FIELD(upDownClamp), QOR_FIELD(leftRightClamp),
        QOR_FIELD(upDownRange), QOR_FIELD(leftRightRange), QOR_FIELD(configDuration));

namespace qor {

void RegisterGyroTemplateKinds() {
    QorRegisterTemplateKind<GyroManager>();
    QorRegisterTemplateKind<GyroSimulator>();
    // Authored content leaves a zero speed to be made from the offset, as the
    // editor does when the mover is set up.
    QorRegisterTemplateKind<GyroMove2D>({{}, [](GyroMove2D& move, const engine::TemplateFields&) {
                                             // Only a speed that is zero on both axes is replaced:
                                             // the default offset of 100 gives 35, while (0, 20)
                                             // stays and holds the object still on x. A template
                                             // that writes zero for both gets the derived speed
                                             // too.
                                             if (move.speed.x == 0.0f && move.speed.y == 0.0f) {
                                                 move.speed = {move.maxOffset.x * 0.35f, move.maxOffset.y * 0.35f};
                                             }
                                         }});
    QorRegisterTemplateKind<GyroRotation>();
    QorRegisterTemplateKind<GyroFloatingContainer>();
}

// Goes through the kinds in the reverse of the order in which they were registered.
void UnregisterGyroTemplateKinds() {
    QorUnregisterTemplateKind<GyroFloatingContainer>();
    QorUnregisterTemplateKind<GyroRotation>();
    QorUnregisterTemplateKind<GyroMove2D>();
    QorUnregisterTemplateKind<GyroSimulator>();
    QorUnregisterTemplateKind<GyroManager>();
}

}  // namespace qor
