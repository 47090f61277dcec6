/*
 * Defines two independent sign-in tables, each row linking a day or count to drop bags by string
 * id. A daily row names exactly one bag, while a seven-day row holds a list and can name several.
 */
#pragma once
// Sign-in records: the daily and the seven-day sign-in rewards.
#include <cstdint>
#include <string>
#include <vector>

#include "game/content/data/droppables.h"

namespace qor {

// Daily sign-in.
struct NormalAttendanceRecord : QorSingletonRecord {
    std::int32_t dayNum = 0;
    QorString droppedBagId = std::string();
};
// Seven-day sign-in.
struct SevenDaysAttendanceRecord : QorSingletonRecord {
    // Zero by default, so a row without a value does not stand for a first sign-in.
    std::int32_t times = 0;
    // Despite the singular name this is a list, and an empty one names no bag.
    std::vector<QorString> droppedBagId;
};

}  // namespace qor

QOR_DEF_MARKED(qor::NormalAttendanceRecord, "NormalAttendanceRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "Attendance", "Vexa/NormalAttendanceRecord"),
               QOR_FIELD(dayNum), QOR_FIELD(droppedBagId));
QOR_DEF_MARKED(qor::SevenDaysAttendanceRecord, "SevenDaysAttendanceRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "Attendance", "Vexa/SevenDaysAttendanceRecord"),
               QOR_FIELD(times), QOR_FIELD(droppedBagId));
