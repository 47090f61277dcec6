#pragma once
// The mobs of the tower stage.
#include <cstdint>

#include "game/content/data/droppables.h"

namespace qor {

// Reference targets, named only.
class ZavuvArchetype;

// Mobs of the tower stage.
struct TowerMobRecord : QorInstancedRecord {
    QorArchetypeSoftRef<ZavuvArchetype> mob;
    std::int32_t countDownTime = 0;
};

}  // namespace qor

QOR_DEF_MARKED(qor::TowerMobRecord, "TowerMobRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "Tower", "Vexa/TowerMobRecord"), QOR_FIELD(mob),
               QOR_FIELD(countDownTime));
