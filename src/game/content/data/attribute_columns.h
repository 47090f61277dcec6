#pragma once
// The attribute columns that records and attribute blocks carry, one fix per
// mecha attribute as a coefficient and a correction. Each set is a macro pair:
// the members, then the described fields in the same order.
#include "foundation/math/fix.h"

// Set B: each coefficient before its correction.
#define QOR_ATTRIBUTE_COLUMNS_B                 \
    ::qor::fix attackCoe;                       \
    ::qor::fix attackCor;                       \
    ::qor::fix defenceCoe;                      \
    ::qor::fix defenceCor;                      \
    ::qor::fix healthPointCoe;                  \
    ::qor::fix healthPointCor;                  \
    ::qor::fix hitCoe;                          \
    ::qor::fix hitCor;                          \
    ::qor::fix motorCoe;                        \
    ::qor::fix motorCor;                        \
    ::qor::fix criticalRateCoe;                 \
    ::qor::fix criticalRateCor;                 \
    ::qor::fix criticalDamageRateCoe;           \
    ::qor::fix criticalDamageRateCor;           \
    ::qor::fix toughCoe;                        \
    ::qor::fix toughCor;                        \
    ::qor::fix switchCoe;                       \
    ::qor::fix switchCor;                       \
    ::qor::fix cooldownCoe;                     \
    ::qor::fix cooldownCor;                     \
    ::qor::fix shootingSkillRateCoe;            \
    ::qor::fix shootingSkillRateCor;            \
    ::qor::fix meleeSkillRateCoe;               \
    ::qor::fix meleeSkillRateCor;               \
    ::qor::fix physicalDamageResistanceRateCoe; \
    ::qor::fix physicalDamageResistanceRateCor; \
    ::qor::fix energyDamageResistanceRateCoe;   \
    ::qor::fix energyDamageResistanceRateCor;   \
    ::qor::fix sparkDamageRateCoe;              \
    ::qor::fix sparkDamageRateCor;
#define QOR_ATTRIBUTE_FIELDS_B                                                                                        \
    QOR_FIELD(attackCoe), QOR_FIELD(attackCor), QOR_FIELD(defenceCoe), QOR_FIELD(defenceCor),                         \
        QOR_FIELD(healthPointCoe), QOR_FIELD(healthPointCor), QOR_FIELD(hitCoe), QOR_FIELD(hitCor),                   \
        QOR_FIELD(motorCoe), QOR_FIELD(motorCor), QOR_FIELD(criticalRateCoe), QOR_FIELD(criticalRateCor),             \
        QOR_FIELD(criticalDamageRateCoe), QOR_FIELD(criticalDamageRateCor), QOR_FIELD(toughCoe), QOR_FIELD(toughCor), \
        QOR_FIELD(switchCoe), QOR_FIELD(switchCor), QOR_FIELD(cooldownCoe), QOR_FIELD(cooldownCor),                   \
        QOR_FIELD(shootingSkillRateCoe), QOR_FIELD(shootingSkillRateCor), QOR_FIELD(meleeSkillRateCoe),               \
        QOR_FIELD(meleeSkillRateCor), QOR_FIELD(physicalDamageResistanceRateCoe),                                     \
        QOR_FIELD(physicalDamageResistanceRateCor), QOR_FIELD(energyDamageResistanceRateCoe),                         \
        QOR_FIELD(energyDamageResistanceRateCor), QOR_FIELD(sparkDamageRateCoe), QOR_FIELD(sparkDamageRateCor)
