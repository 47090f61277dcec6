#pragma once
// The ability settings blocks that components hold by value. Their constructors
// give their defaults; the blocks they make hold nothing yet (the ability
// definitions fill them in).
#include <cstdint>

#include "ecs/archetype.h"
#include "foundation/defs/def_describe.h"
#include "foundation/math/fix.h"

namespace qor {

// Reference targets: content definitions, named only.
class BulletArchetype;
class EarlyWarningArchetype;

// Damage falling off with distance.
struct BulletAttackModifySettings {};
// One hit's damage.
struct DamageSettings {};
struct AoeDamageShape {};
struct AoeDamageControl {
    std::int32_t hitTimesLimit = 1;
};

struct BulletSettings {
    QorArchetypeRef<BulletArchetype> bulletArchetype;
    bool affectEnemy = true;
    bool affectAlly = false;
    bool affectSelf = false;
};

// The plain bullet.
struct SampleBulletSetting : BulletSettings {
    BulletAttackModifySettings attackModifySettings;
    DamageSettings damageSettings;
};

struct WarningSettings {
    fix startTime{};
    QorArchetypeRef<EarlyWarningArchetype> earlyWarningArchetype;
};

// Damage dealt in an area.
struct AoeDamageSettings {
    bool affectEnemy = true;
    bool affectAlly = false;
    bool affectSelf = false;
    AoeDamageShape shape;
    AoeDamageControl control;
    DamageSettings damageSettings;
};

}  // namespace qor

QOR_DEF(qor::BulletAttackModifySettings, "BulletAttackModifySettings", void);
QOR_DEF(qor::DamageSettings, "DamageSettings", void);
QOR_DEF(qor::AoeDamageShape, "AoeDamageShape", void);
QOR_DEF(qor::AoeDamageControl, "AoeDamageControl", void, QOR_FIELD(hitTimesLimit, qor::mark::Reset{1}));
QOR_DEF(qor::BulletSettings, "BulletSettings", void, QOR_FIELD(bulletArchetype), QOR_FIELD(affectEnemy),
        QOR_FIELD(affectAlly), QOR_FIELD(affectSelf));
QOR_DEF(qor::SampleBulletSetting, "SampleBulletSetting", qor::BulletSettings, QOR_FIELD(attackModifySettings),
        QOR_FIELD(damageSettings));
QOR_DEF(qor::WarningSettings, "WarningSettings", void, QOR_FIELD(startTime), QOR_FIELD(earlyWarningArchetype));
QOR_DEF(qor::AoeDamageSettings, "AoeDamageSettings", void, QOR_FIELD(affectEnemy), QOR_FIELD(affectAlly),
        QOR_FIELD(affectSelf), QOR_FIELD(shape), QOR_FIELD(control), QOR_FIELD(damageSettings));
