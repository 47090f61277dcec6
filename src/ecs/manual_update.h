#pragma once
// Manual updaters: behaviours outside the entity store that the game driver calls
// once per engine frame, after the frame's simulation steps, with the engine's
// floating-point frame times. This work is not a simulation step: it is not in the
// frame record and is not replayed. Main thread only.
#include <cstdint>
#include <vector>

#include "platform/engine/core/component.h"

namespace qor {

// An engine behaviour: it is registered while it is enabled on an active object.
class QorManualUpdater : public engine::Behaviour {
public:
    ~QorManualUpdater() override;
    virtual void ManualUpdate(float deltaTime, float unscaledDeltaTime);

protected:
    // The engine's enable notification: registers the updater (at the end of the list).
    // Overrides call the base version.
    void OnEnabled() override;
    // The engine's disable notification: unregisters it.
    void OnDisabled() override;
};

class QorManualUpdateManager {
public:
    QorManualUpdateManager() = delete;

    // Appends the updater; registering twice places it twice.
    static void RegisterUpdater(QorManualUpdater* updater);
    // Removes its first occurrence; nothing happens when it is absent.
    static void UnregisterUpdater(QorManualUpdater* updater);
    // Calls every registered updater in registration order. A change to the list from
    // inside an update stops the walk with an InvalidOperationError.
    static void Update(float deltaTime, float unscaledDeltaTime);

    // The registered updaters in call order (the list refers to them, owns none).
    static const std::vector<QorManualUpdater*>& updaters();

private:
    static std::vector<QorManualUpdater*>& List();
    static inline std::uint64_t version_ = 0;
};

}  // namespace qor
