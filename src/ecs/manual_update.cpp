#include "ecs/manual_update.h"

#include <algorithm>

#include "foundation/errors/errors.h"

namespace qor {

QorManualUpdater::~QorManualUpdater() {
    // A destroyed updater must not stay in the list.
    while (std::find(QorManualUpdateManager::updaters().begin(), QorManualUpdateManager::updaters().end(), this) !=
           QorManualUpdateManager::updaters().end()) {
        QorManualUpdateManager::UnregisterUpdater(this);
    }
}

void QorManualUpdater::OnEnabled() { QorManualUpdateManager::RegisterUpdater(this); }

void QorManualUpdater::OnDisabled() { QorManualUpdateManager::UnregisterUpdater(this); }

void QorManualUpdater::ManualUpdate(float, float) {}

std::vector<QorManualUpdater*>& QorManualUpdateManager::List() {
    static std::vector<QorManualUpdater*> updaters;
    return updaters;
}

const std::vector<QorManualUpdater*>& QorManualUpdateManager::updaters() { return List(); }

void QorManualUpdateManager::RegisterUpdater(QorManualUpdater* updater) {
    List().push_back(updater);
    ++version_;
}

void QorManualUpdateManager::UnregisterUpdater(QorManualUpdater* updater) {
    auto& list = List();
    const auto it = std::find(list.begin(), list.end(), updater);
    if (it == list.end()) return;
    list.erase(it);
    ++version_;
}

void QorManualUpdateManager::Update(float deltaTime, float unscaledDeltaTime) {
    const auto& list = List();
    const std::uint64_t version = version_;
    // Walk by position: a change during the walk is detected after the call that made
    // it, before the list is read again.
    for (std::size_t i = 0; i < list.size(); ++i) {
        list[i]->ManualUpdate(deltaTime, unscaledDeltaTime);
        if (version_ != version) {
            throw InvalidOperationError("The list of manual updaters was changed during an update.");
        }
    }
}

}  // namespace qor
