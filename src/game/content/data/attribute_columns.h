/*
 * Supplies lists of attribute members and matching lists of described fields as macro text, so
 * that several structs can carry the same columns without writing them out. A COLUMNS macro
 * expands inside a struct body and brings its own semicolons; the FIELDS macro of the same letter
 * expands inside that struct's description, separated by commas with none at the end. TEN and
 * RATES are building blocks for the larger sets, while C to F are spelled out in full. The order
 * inside a pair of macros has to be changed on both sides together. Sets A, B and G hold the same
 * thirty names and differ only in order, so a struct can take just one of them.
 */
#pragma once
// The attribute columns that records and attribute blocks carry, one fix per
// mecha attribute as a coefficient and a correction. Each set is a macro pair:
// the members, then the described fields in the same order.
#include "foundation/math/fix.h"

// The parts the sets share: the first ten attributes and the four rates after
// them, each coefficient before its correction.
#define QOR_ATTRIBUTE_COLUMNS_TEN     \
    ::qor::fix attackCoe;             \
    ::qor::fix attackCor;             \
    ::qor::fix defenceCoe;            \
    ::qor::fix defenceCor;            \
    ::qor::fix healthPointCoe;        \
    ::qor::fix healthPointCor;        \
    ::qor::fix hitCoe;                \
    ::qor::fix hitCor;                \
    ::qor::fix motorCoe;              \
    ::qor::fix motorCor;              \
    ::qor::fix criticalRateCoe;       \
    ::qor::fix criticalRateCor;       \
    ::qor::fix criticalDamageRateCoe; \
    ::qor::fix criticalDamageRateCor; \
    ::qor::fix toughCoe;              \
    ::qor::fix toughCor;              \
    ::qor::fix switchCoe;             \
    ::qor::fix switchCor;             \
    ::qor::fix cooldownCoe;           \
    ::qor::fix cooldownCor;
// Covers the twenty members of the TEN columns. There is no comma after the last entry, so a set
// that continues the list writes the comma itself, as sets A, B and G do after this name. A comma
// added here would leave an empty argument in each of them.
#define QOR_ATTRIBUTE_FIELDS_TEN                                                                                      \
    QOR_FIELD(attackCoe), QOR_FIELD(attackCor), QOR_FIELD(defenceCoe), QOR_FIELD(defenceCor),                         \
        QOR_FIELD(healthPointCoe), QOR_FIELD(healthPointCor), QOR_FIELD(hitCoe), QOR_FIELD(hitCor),                   \
        QOR_FIELD(motorCoe), QOR_FIELD(motorCor), QOR_FIELD(criticalRateCoe), QOR_FIELD(criticalRateCor),             \
        QOR_FIELD(criticalDamageRateCoe), QOR_FIELD(criticalDamageRateCor), QOR_FIELD(toughCoe), QOR_FIELD(toughCor), \
        QOR_FIELD(switchCoe), QOR_FIELD(switchCor), QOR_FIELD(cooldownCoe), QOR_FIELD(cooldownCor)
// The eight members for the two skill rates and the two resistance rates, coefficient first. Only
// sets B and G use this block; set A needs the corrections first and therefore writes its own
// lines for the same names. A rate added here has to be added to set A by hand.
#define QOR_ATTRIBUTE_COLUMNS_RATES             \
    ::qor::fix shootingSkillRateCoe;            \
    ::qor::fix shootingSkillRateCor;            \
    ::qor::fix meleeSkillRateCoe;               \
    ::qor::fix meleeSkillRateCor;               \
    ::qor::fix physicalDamageResistanceRateCoe; \
    ::qor::fix physicalDamageResistanceRateCor; \
    ::qor::fix energyDamageResistanceRateCoe;   \
    ::qor::fix energyDamageResistanceRateCor;
// Must list the same eight names in the same order as the RATES columns. Every line but the last
// ends in a backslash, and lines are joined before comments are removed, so a // comment placed
// inside the macro would swallow all the text after it.
#define QOR_ATTRIBUTE_FIELDS_RATES                                                                  \
    QOR_FIELD(shootingSkillRateCoe), QOR_FIELD(shootingSkillRateCor), QOR_FIELD(meleeSkillRateCoe), \
        QOR_FIELD(meleeSkillRateCor), QOR_FIELD(physicalDamageResistanceRateCoe),                   \
        QOR_FIELD(physicalDamageResistanceRateCor), QOR_FIELD(energyDamageResistanceRateCoe),       \
        QOR_FIELD(energyDamageResistanceRateCor)

// Set B: each coefficient before its correction.
#define QOR_ATTRIBUTE_COLUMNS_B    \
    QOR_ATTRIBUTE_COLUMNS_TEN      \
    QOR_ATTRIBUTE_COLUMNS_RATES    \
    ::qor::fix sparkDamageRateCoe; \
    ::qor::fix sparkDamageRateCor;
// Thirty fields: twenty from TEN, eight from RATES and the spark pair. Counting from one, the
// spark coefficient is field 29 and its correction field 30. ZavuvCategoryChunk spells out the
// same thirty columns in this order without using the macro.
#define QOR_ATTRIBUTE_FIELDS_B \
    QOR_ATTRIBUTE_FIELDS_TEN, QOR_ATTRIBUTE_FIELDS_RATES, QOR_FIELD(sparkDamageRateCoe), QOR_FIELD(sparkDamageRateCor)

// Set G: as B, but the last pair puts the correction first.
#define QOR_ATTRIBUTE_COLUMNS_G    \
    QOR_ATTRIBUTE_COLUMNS_TEN      \
    QOR_ATTRIBUTE_COLUMNS_RATES    \
    ::qor::fix sparkDamageRateCor; \
    ::qor::fix sparkDamageRateCoe;
// Fields 1 to 28 equal those of set B; field 29 is the spark correction and field 30 its
// coefficient. Members are initialized in declaration order, so a positional initializer written
// for set B would compile for this set and silently exchange the two spark values.
#define QOR_ATTRIBUTE_FIELDS_G \
    QOR_ATTRIBUTE_FIELDS_TEN, QOR_ATTRIBUTE_FIELDS_RATES, QOR_FIELD(sparkDamageRateCor), QOR_FIELD(sparkDamageRateCoe)

// Set A: the first ten attributes as in B, then each correction before its
// coefficient.
#define QOR_ATTRIBUTE_COLUMNS_A                 \
    QOR_ATTRIBUTE_COLUMNS_TEN                   \
    ::qor::fix shootingSkillRateCor;            \
    ::qor::fix shootingSkillRateCoe;            \
    ::qor::fix meleeSkillRateCor;               \
    ::qor::fix meleeSkillRateCoe;               \
    ::qor::fix physicalDamageResistanceRateCor; \
    ::qor::fix physicalDamageResistanceRateCoe; \
    ::qor::fix energyDamageResistanceRateCor;   \
    ::qor::fix energyDamageResistanceRateCoe;   \
    ::qor::fix sparkDamageRateCor;              \
    ::qor::fix sparkDamageRateCoe;
// The order within a pair turns over after field 20. Field 19 is cooldownCoe and field 20
// cooldownCor, but field 21 is shootingSkillRateCor and field 22 shootingSkillRateCoe. Code that
// steps through the fields two at a time cannot assume that the coefficient comes first.
#define QOR_ATTRIBUTE_FIELDS_A                                                                                  \
    QOR_ATTRIBUTE_FIELDS_TEN, QOR_FIELD(shootingSkillRateCor), QOR_FIELD(shootingSkillRateCoe),                 \
        QOR_FIELD(meleeSkillRateCor), QOR_FIELD(meleeSkillRateCoe), QOR_FIELD(physicalDamageResistanceRateCor), \
        QOR_FIELD(physicalDamageResistanceRateCoe), QOR_FIELD(energyDamageResistanceRateCor),                   \
        QOR_FIELD(energyDamageResistanceRateCoe), QOR_FIELD(sparkDamageRateCor), QOR_FIELD(sparkDamageRateCoe)

// Set C: the fifteen corrections.
#define QOR_ATTRIBUTE_COLUMNS_C                 \
    ::qor::fix attackCor;                       \
    ::qor::fix defenceCor;                      \
    ::qor::fix healthPointCor;                  \
    ::qor::fix hitCor;                          \
    ::qor::fix motorCor;                        \
    ::qor::fix criticalRateCor;                 \
    ::qor::fix criticalDamageRateCor;           \
    ::qor::fix toughCor;                        \
    ::qor::fix switchCor;                       \
    ::qor::fix cooldownCor;                     \
    ::qor::fix shootingSkillRateCor;            \
    ::qor::fix meleeSkillRateCor;               \
    ::qor::fix physicalDamageResistanceRateCor; \
    ::qor::fix energyDamageResistanceRateCor;   \
    ::qor::fix sparkDamageRateCor;
// The corrections follow the order of ZavuvAttributeType, whose values start at zero: attackCor is
// the first field for value 0 and sparkDamageRateCor the fifteenth for value 14. The names also
// occur in sets A, B and G, so none of those can share a struct with this one.
#define QOR_ATTRIBUTE_FIELDS_C                                                                                      \
    QOR_FIELD(attackCor), QOR_FIELD(defenceCor), QOR_FIELD(healthPointCor), QOR_FIELD(hitCor), QOR_FIELD(motorCor), \
        QOR_FIELD(criticalRateCor), QOR_FIELD(criticalDamageRateCor), QOR_FIELD(toughCor), QOR_FIELD(switchCor),    \
        QOR_FIELD(cooldownCor), QOR_FIELD(shootingSkillRateCor), QOR_FIELD(meleeSkillRateCor),                      \
        QOR_FIELD(physicalDamageResistanceRateCor), QOR_FIELD(energyDamageResistanceRateCor),                       \
        QOR_FIELD(sparkDamageRateCor)

// Set D: the enemy coefficients.
#define QOR_ATTRIBUTE_COLUMNS_D  \
    ::qor::fix atkCoe;           \
    ::qor::fix defCoe;           \
    ::qor::fix hpCoe;            \
    ::qor::fix hitCoe;           \
    ::qor::fix motorCoe;         \
    ::qor::fix critCoe;          \
    ::qor::fix toughCoe;         \
    ::qor::fix switchCoe;        \
    ::qor::fix critDamCoe;       \
    ::qor::fix coolTimeCoe;      \
    ::qor::fix shootDamRatioCoe; \
    ::qor::fix fightDamRatioCoe; \
    ::qor::fix phyReduceCoe;     \
    ::qor::fix energyReduceCoe;  \
    ::qor::fix sparkDamageRateCoe;
// Fifteen coefficients under the shorter enemy names. Critical damage comes after switch here, as
// field 9, whereas the sets above place it directly after the critical rate. Five names, among
// them hitCoe and sparkDamageRateCoe, are the same as in set B, so the two sets would clash in one
// struct.
#define QOR_ATTRIBUTE_FIELDS_D                                                                                         \
    QOR_FIELD(atkCoe), QOR_FIELD(defCoe), QOR_FIELD(hpCoe), QOR_FIELD(hitCoe), QOR_FIELD(motorCoe),                    \
        QOR_FIELD(critCoe), QOR_FIELD(toughCoe), QOR_FIELD(switchCoe), QOR_FIELD(critDamCoe), QOR_FIELD(coolTimeCoe),  \
        QOR_FIELD(shootDamRatioCoe), QOR_FIELD(fightDamRatioCoe), QOR_FIELD(phyReduceCoe), QOR_FIELD(energyReduceCoe), \
        QOR_FIELD(sparkDamageRateCoe)

// Set E: the fourteen enemy corrections (no spark damage rate).
#define QOR_ATTRIBUTE_COLUMNS_E  \
    ::qor::fix atkCor;           \
    ::qor::fix defCor;           \
    ::qor::fix hpCor;            \
    ::qor::fix hitCor;           \
    ::qor::fix motorCor;         \
    ::qor::fix critCor;          \
    ::qor::fix critDamCor;       \
    ::qor::fix toughCor;         \
    ::qor::fix switchCor;        \
    ::qor::fix coolTimeCor;      \
    ::qor::fix shootDamRatioCor; \
    ::qor::fix fightDamRatioCor; \
    ::qor::fix phyReduceCor;     \
    ::qor::fix energyReduceCor;
// Critical damage is field 7 here but field 9 in set D, so the two sets cannot be paired by
// position; match them by name. They share no member name, so one struct can hold both, and
// sparkDamageRateCoe then has no correction beside it.
#define QOR_ATTRIBUTE_FIELDS_E                                                                                        \
    QOR_FIELD(atkCor), QOR_FIELD(defCor), QOR_FIELD(hpCor), QOR_FIELD(hitCor), QOR_FIELD(motorCor),                   \
        QOR_FIELD(critCor), QOR_FIELD(critDamCor), QOR_FIELD(toughCor), QOR_FIELD(switchCor), QOR_FIELD(coolTimeCor), \
        QOR_FIELD(shootDamRatioCor), QOR_FIELD(fightDamRatioCor), QOR_FIELD(phyReduceCor), QOR_FIELD(energyReduceCor)

// Set F: the enemy pairs, each coefficient before its correction.
#define QOR_ATTRIBUTE_COLUMNS_F    \
    ::qor::fix atkCoe;             \
    ::qor::fix atkCor;             \
    ::qor::fix defCoe;             \
    ::qor::fix defCor;             \
    ::qor::fix hpCoe;              \
    ::qor::fix hpCor;              \
    ::qor::fix hitCoe;             \
    ::qor::fix hitCor;             \
    ::qor::fix motorCoe;           \
    ::qor::fix motorCor;           \
    ::qor::fix critCoe;            \
    ::qor::fix critCor;            \
    ::qor::fix toughCoe;           \
    ::qor::fix toughCor;           \
    ::qor::fix switchCoe;          \
    ::qor::fix switchCor;          \
    ::qor::fix critDamCoe;         \
    ::qor::fix critDamCor;         \
    ::qor::fix coolTimeCoe;        \
    ::qor::fix coolTimeCor;        \
    ::qor::fix shootDamRatioCoe;   \
    ::qor::fix shootDamRatioCor;   \
    ::qor::fix fightDamRatioCoe;   \
    ::qor::fix fightDamRatioCor;   \
    ::qor::fix phyReduceCoe;       \
    ::qor::fix phyReduceCor;       \
    ::qor::fix energyReduceCoe;    \
    ::qor::fix energyReduceCor;    \
    ::qor::fix sparkDamageRateCoe; \
    ::qor::fix sparkDamageRateCor;
// Thirty fields in the attribute order of set D, not of set E: critDamCoe and critDamCor are
// fields 17 and 18, after the switch pair. It repeats every name of sets D and E, so it takes
// their place in a struct and cannot be added to them.
#define QOR_ATTRIBUTE_FIELDS_F                                                                                      \
    QOR_FIELD(atkCoe), QOR_FIELD(atkCor), QOR_FIELD(defCoe), QOR_FIELD(defCor), QOR_FIELD(hpCoe), QOR_FIELD(hpCor), \
        QOR_FIELD(hitCoe), QOR_FIELD(hitCor), QOR_FIELD(motorCoe), QOR_FIELD(motorCor), QOR_FIELD(critCoe),         \
        QOR_FIELD(critCor), QOR_FIELD(toughCoe), QOR_FIELD(toughCor), QOR_FIELD(switchCoe), QOR_FIELD(switchCor),   \
        QOR_FIELD(critDamCoe), QOR_FIELD(critDamCor), QOR_FIELD(coolTimeCoe), QOR_FIELD(coolTimeCor),               \
        QOR_FIELD(shootDamRatioCoe), QOR_FIELD(shootDamRatioCor), QOR_FIELD(fightDamRatioCoe),                      \
        QOR_FIELD(fightDamRatioCor), QOR_FIELD(phyReduceCoe), QOR_FIELD(phyReduceCor), QOR_FIELD(energyReduceCoe),  \
        QOR_FIELD(energyReduceCor), QOR_FIELD(sparkDamageRateCoe), QOR_FIELD(sparkDamageRateCor)
