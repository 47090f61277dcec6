/*
 * Installs component stores in a fixed table by type index and empties them all through a hook
 * registered during static initialisation.
 */
#include "ecs/comp_collection.h"

#include "platform/engine/base/process_state.h"

namespace qor {

void QorCompCollectionManager::ThrowNegativeTypeIndex(int typeIndex) {
    throw OutOfRangeError("Type index " + std::to_string(typeIndex) + " is negative.");
}

void QorCompCollectionManager::AddCollection(std::unique_ptr<QorCompCollection<>> collection, int typeIndex) {
    // Stricter than GetCollection: -1 and typeCount throw here, where the lookup answers null.
    if (typeIndex < 0 || typeIndex >= typeCount) {
        throw OutOfRangeError("Type index " + std::to_string(typeIndex) + " is outside the " +
                              std::to_string(typeCount) + " component types.");
    }
    collections_[static_cast<std::size_t>(typeIndex)] = std::move(collection);
}

void QorCompCollectionManager::Clear() {
    for (auto& collection : collections_) {
        // Slots of types never used are null; a cleared store stays owned here until AddCollection
        // replaces it.
        if (collection) collection->Clear();
    }
}

namespace {

const int kProcessState = engine::ProcessState::Register(&QorCompCollectionManager::Clear);

}  // namespace

}  // namespace qor
