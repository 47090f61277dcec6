#pragma once
// The mecha forms; for now the shooting points and muzzles that abilities hold.
#include <string>

#include "game/abilities/data/ability_chunks.h"

namespace qor {

struct ShootingPointSettings {
    FVector3 shootingOffset;
    fix shootingRadius;
};
// One turret or muzzle; the four texts are animation command names.
struct MuzzleSettings : ShootingPointSettings {
    fix followSpeed;
    fix aligningSpeed;
    QorString aimCommand = std::string("Aim");
    QorString fireCommand = std::string("Fire");
    QorString aimEndCommand = std::string("AimEnd");
    QorString aimAngleCommand = std::string("AimWeight");
    bool isLimitAngle = false;
    FVector2 horizontalLimitRange;
    FVector2 verticalLimitRange;
};

}  // namespace qor

QOR_DEF(qor::ShootingPointSettings, "ShootingPointSettings", void, QOR_FIELD(shootingOffset),
        QOR_FIELD(shootingRadius));
QOR_DEF(qor::MuzzleSettings, "MuzzleSettings", qor::ShootingPointSettings, QOR_FIELD(followSpeed),
        QOR_FIELD(aligningSpeed), QOR_FIELD(aimCommand, qor::mark::optional),
        QOR_FIELD(fireCommand, qor::mark::optional), QOR_FIELD(aimEndCommand, qor::mark::optional),
        QOR_FIELD(aimAngleCommand, qor::mark::optional), QOR_FIELD(isLimitAngle), QOR_FIELD(horizontalLimitRange),
        QOR_FIELD(verticalLimitRange));
