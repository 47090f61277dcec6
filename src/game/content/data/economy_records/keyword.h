#pragma once
// Keyword records: the texts that explain a keyword.
#include <cstdint>
#include <string>

#include "game/content/data/droppables.h"

namespace qor {

// Keywords.
struct KeywordsRecord : QorSingletonRecord {
    QorString key = std::string();
    QorLocalizedString displayTitle;
    QorLocalizedString dsescription;
};

}  // namespace qor

QOR_DEF_MARKED(qor::KeywordsRecord, "KeywordsRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "Keyword", "Vexa/KeywordsRecord"), QOR_FIELD(key),
               QOR_FIELD(displayTitle), QOR_FIELD(dsescription));
