#pragma once
// QorArchetypeSyncHelper keeps an archetype and the engine object that shows it in
// step: when enabled it makes sure the object carries the engine components the
// archetype's component types depend on; every frame it runs their Sync with the
// object (the transform reads the object's local transform into the archetype, the
// others write the archetype's values onto the object).
#include <vector>

#include "ecs/archetype.h"
#include "platform/engine/core/component.h"

namespace qor {

class QorArchetypeSyncHelper : public engine::Behaviour {
public:
    // One entry per field of the archetype; describes the field, holds no value.
    struct QorCompEntry {
        const QorArchetypeField* compField = nullptr;
        // The field type's Sync, or null.
        void (*syncMethod)(QorArchetype& archetype, engine::GameObject& go) = nullptr;
    };

    // Set by the author.
    engine::Handle<QorArchetypeFile> archetypeFile;

    // The archetype of archetypeFile, or null.
    QorArchetype* archetype() const;
    // Rebuilds the entries from an empty list.
    void Initialize(engine::Handle<QorArchetypeFile> file);
    // Valid until the next Initialize.
    const std::vector<QorCompEntry>& compEntries() const { return compEntries_; }

protected:
    void OnEnabled() override;
    void OnUpdate() override;

private:
    std::vector<QorCompEntry> compEntries_;
};

}  // namespace qor
