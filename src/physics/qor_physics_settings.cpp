/*
 * Reads the physics settings from JSON and loads them by asset name, falling back to defaults when
 * that fails.
 */
#include "physics/qor_physics_settings.h"

#include <string>

#include "foundation/errors/errors.h"
#include "foundation/log/qor_logger.h"
#include "platform/engine/base/engine_error.h"

namespace qor {

void QorPhysicsSettings::Read(std::span<const std::uint8_t> bytes) {
    QorJsonRules rules;
    // The words complete "is not", as "an integer from 1" does.
    rules.refuse = [](const QorJsonRefusal& r) { throw FormatError("field '" + r.path + "' is not " + r.words + "."); };
    rules.notJson = [] { throw FormatError("the data is not valid JSON."); };
    rules.notObject = [] { throw FormatError("the data is not an object of fields."); };
    QorReadJson(bytes, *this, rules);
}

engine::Handle<QorPhysicsSettings> QorPhysicsSettings::Load() {
    engine::Handle<QorPhysicsSettings> loaded;
    try {
        if (engine::Resources* resources = engine::Resources::current()) {
            loaded = resources->Load<QorPhysicsSettings>(assetName);
        }
        // Having no current resources also ends here, since the handle is still null.
        if (!loaded) {
            QorLogger::Error({"QOR", "Physics"}, "Cannot find physics settings '{0}'; the defaults are used.",
                             assetName);
        }
    } catch (const engine::EngineError& e) {
        QorLogger::Error({"QOR", "Physics"}, "Physics settings '{0}' refused: {1} The defaults are used.", assetName,
                         e.what());
        // A null handle sends the refused case to the same fallback as a missing asset. Exceptions
        // other than EngineError leave Load.
        loaded = nullptr;
    }
    // Callers get a usable object on both failure paths, built from the member initialisers.
    if (!loaded) loaded = engine::Handle<QorPhysicsSettings>::Make();
    return loaded;
}

}  // namespace qor
