#pragma once
// The level names that data analysis reports under.
#include <cstdint>

#include "game/content/data/droppables.h"

namespace qor {

// Level mapping for data analysis.
struct LevelMappingRecord : QorSingletonRecord {
    QorString levelId;
    QorString levelName;
};

}  // namespace qor

QOR_DEF_MARKED(qor::LevelMappingRecord, "LevelMappingRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "DataAnalysis", "Vexa/DataAnalysis"), QOR_FIELD(levelId),
               QOR_FIELD(levelName));
