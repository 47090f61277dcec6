#include "ecs/comp_collection.h"

namespace qor {

QorCompCollection<>* QorCompCollectionManager::GetCollection(int typeIndex) {
    if (typeIndex < -1) {
        throw OutOfRangeError("Type index " + std::to_string(typeIndex) + " is negative.");
    }
    if (typeIndex == -1 || typeIndex >= typeCount) return nullptr;
    return collections_[static_cast<std::size_t>(typeIndex)].get();
}

void QorCompCollectionManager::AddCollection(std::unique_ptr<QorCompCollection<>> collection, int typeIndex) {
    if (typeIndex < 0 || typeIndex >= typeCount) {
        throw OutOfRangeError("Type index " + std::to_string(typeIndex) + " is outside the " +
                              std::to_string(typeCount) + " component types.");
    }
    collections_[static_cast<std::size_t>(typeIndex)] = std::move(collection);
}

void QorCompCollectionManager::Clear() {
    for (auto& collection : collections_) {
        if (collection) collection->Clear();
    }
}

}  // namespace qor
