/*
 * Holds one blocked word per record, a text under an integer id, and describes both fields to the
 * def system.
 */
#pragma once
// The blocked words.
#include <cstdint>

#include "game/content/data/droppables.h"

namespace qor {

// Blocked words.
struct MaskWordRecord : QorInstancedRecord {
    std::int32_t id = 0;
    QorString text;
};

}  // namespace qor

QOR_DEF_MARKED(qor::MaskWordRecord, "MaskWordRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Record("Vexa", "MaskWord", "Vexa/MaskWord"), QOR_FIELD(id), QOR_FIELD(text));
