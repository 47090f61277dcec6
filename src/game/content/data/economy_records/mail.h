/*
 * Declares the fields of one system mail and describes them to the def system, with the localized
 * texts marked differently from the rest.
 */
#pragma once
// The system mails.
#include <cstdint>
#include <vector>

#include "game/content/data/droppables.h"

namespace qor {

// System mails.
struct SystemMailRecord : QorInstancedRecord {
    std::int32_t id = 0;
    QorLocalizationKeyRef note;
    QorLocalizationKeyRef title;
    QorLocalizationKeyRef senderName;
    QorLocalizationKeyRef content;
    fix time;
    std::vector<QorString> droppeds;
};

}  // namespace qor

// The four localized texts carry noJson, which leaves id, time and droppeds as the fields without
// that mark.
QOR_DEF_MARKED(qor::SystemMailRecord, "SystemMailRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Record("Vexa", "Mail", "Vexa/Mail"), QOR_FIELD(id),
               QOR_FIELD(note, qor::mark::optional, qor::mark::noJson), QOR_FIELD(title, qor::mark::noJson),
               QOR_FIELD(senderName, qor::mark::noJson), QOR_FIELD(content, qor::mark::noJson), QOR_FIELD(time),
               QOR_FIELD(droppeds, qor::mark::all, qor::mark::optional));
