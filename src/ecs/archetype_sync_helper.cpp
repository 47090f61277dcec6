#include "ecs/archetype_sync_helper.h"

#include "platform/engine/core/game_object.h"

namespace qor {

QorArchetype* QorArchetypeSyncHelper::archetype() const {
    return archetypeFile ? archetypeFile->archetype.get() : nullptr;
}

void QorArchetypeSyncHelper::Initialize(engine::Handle<QorArchetypeFile> file) {
    archetypeFile = std::move(file);
    compEntries_.clear();
    QorArchetype* a = archetype();
    if (a == nullptr) return;
    for (const QorArchetypeField& field : a->fields()) {
        QorCompEntry entry;
        entry.compField = &field;
        // Only types that name their engine components are synced.
        if (field.addUnityComps(gameObject())) entry.syncMethod = field.sync;
        compEntries_.push_back(entry);
    }
}

void QorArchetypeSyncHelper::OnEnabled() {
    if (archetypeFile) Initialize(archetypeFile);
}

void QorArchetypeSyncHelper::OnUpdate() {
    if (!archetypeFile) return;
    QorArchetype* a = archetype();
    if (a == nullptr) return;
    // A failing Sync ends this frame's pass; later entries wait for the next frame.
    for (const QorCompEntry& entry : compEntries_) {
        if (entry.syncMethod != nullptr) entry.syncMethod(*a, gameObject());
    }
}

}  // namespace qor
