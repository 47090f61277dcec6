#pragma once
// QorLuaDirtyComp<T>: one component the scripts changed, read back in the script
// phase and applied to the host store after the step's commands.
#include <optional>
#include <string>

#include "ecs/entity.h"

namespace qor {

template <class T>
struct QorLuaDirtyComp {
    int luaEntityId = -1;
    // Read only while the entity database does not map the entity; null when the
    // entity table's name is neither a string nor a number.
    std::optional<std::string> entityName = std::string();
    // Owned by this dirty comp until the copy-back hands it to the entity database.
    int luaEntityRef = -1;
    QorEntity entity = QorEntity::Empty;
    T comp{};

    static QorLuaDirtyComp CreateEmpty() {
        QorLuaDirtyComp dirty;
        QorReset(dirty.comp);
        return dirty;
    }
};

}  // namespace qor
