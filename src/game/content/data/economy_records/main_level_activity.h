#pragma once
// The tasks of the main-level event.
#include <cstdint>
#include <string>
#include <vector>

#include "game/content/data/pilots.h"

namespace qor {

// A task objective.
struct Objective {
    Condition condition;
    std::vector<QorString> rewardIds;
};
// Tasks of the main-level event.
struct MainLevelActivityTaskRecord : QorInstancedRecord {
    QorString id = std::string();
    Objective objective;
};

}  // namespace qor

QOR_DEF(qor::Objective, "Objective", void, QOR_FIELD(condition), QOR_FIELD(rewardIds));
QOR_DEF_MARKED(qor::MainLevelActivityTaskRecord, "MainLevelActivityTaskRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "MainLevelActivity", "Vexa/MainLevelActivityTaskRecord"),
               QOR_FIELD(id), QOR_FIELD(objective));
