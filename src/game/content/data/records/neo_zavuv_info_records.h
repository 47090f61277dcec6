/*
 * Stores, for one mecha, five pairs of position and scale that lay out its artwork in different
 * views. The record is pure data with no methods; its description lists the members in the same
 * order as the struct.
 */
#pragma once
// The records of the "NeoZavuvInfo" folder: where the information window
// places a mecha's artwork.
#include <cstdint>
#include <string>

#include "foundation/defs/def_base.h"
#include "foundation/math/fvector3.h"
#include "game/content/data/records/record_shared.h"

namespace qor {

struct NeoZavuvPositionRecord : QorSingletonRecord {
    std::int32_t zavuvNumber = 0;
    QorString zavuvName = std::string();
    FVector3 position;
    // A scale belongs to the position just before it, and the pairs below keep that order.
    FVector3 scale;
    FVector3 virtualShadowPosition;
    FVector3 virtualShadowScale;
    FVector3 characterSDPosition;
    FVector3 characterSDScale;
    FVector3 battleSDPosition;
    FVector3 battleSDScale;
    // Spelled with three p's, as is the scale below; the description uses the same names, so
    // rename both together.
    FVector3 suppportSDPosition;
    FVector3 suppportSDScale;
};

}  // namespace qor

// All twelve fields carry noJson, the number and name included.
QOR_DEF_MARKED(qor::NeoZavuvPositionRecord, "NeoZavuvPositionRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("NeoZavuvInfo", "Vexa/NeoZavuv").Preload(),
               QOR_FIELD(zavuvNumber, qor::mark::noJson), QOR_FIELD(zavuvName, qor::mark::noJson),
               QOR_FIELD(position, qor::mark::noJson), QOR_FIELD(scale, qor::mark::noJson),
               QOR_FIELD(virtualShadowPosition, qor::mark::noJson), QOR_FIELD(virtualShadowScale, qor::mark::noJson),
               QOR_FIELD(characterSDPosition, qor::mark::noJson), QOR_FIELD(characterSDScale, qor::mark::noJson),
               QOR_FIELD(battleSDPosition, qor::mark::noJson), QOR_FIELD(battleSDScale, qor::mark::noJson),
               QOR_FIELD(suppportSDPosition, qor::mark::noJson), QOR_FIELD(suppportSDScale, qor::mark::noJson));
