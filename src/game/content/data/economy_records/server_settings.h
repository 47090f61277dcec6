#pragma once
// The name libraries of player characters and legions.
#include <cstdint>
#include <string>

#include "game/content/data/droppables.h"

namespace qor {

// Library of player character names.
struct PlayerNameLibraryRecord : QorInstancedRecord {
    QorString name = std::string();
};
// Library of legion names.
struct UserNameLibraryRecord : QorSingletonRecord {
    QorString name = std::string();
};

}  // namespace qor

QOR_DEF_MARKED(qor::PlayerNameLibraryRecord, "PlayerNameLibraryRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Record("Vexa", "ServerSettings", "Vexa/ServerSettings/PlayerNameLibraryRecord"),
               QOR_FIELD(name));
QOR_DEF_MARKED(qor::UserNameLibraryRecord, "UserNameLibraryRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Record("Vexa", "ServerSettings", "Vexa/ServerSettings/UserNameLibraryRecord"),
               QOR_FIELD(name));
