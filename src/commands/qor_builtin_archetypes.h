#pragma once
// The built-in archetypes (category "Qor"), for the definition tools. Registered
// here because the first layer that sees both the sound and the skeletal
// components is this one.

namespace qor {

class QorDefTypeRegistry;

void QorRegisterBuiltinArchetypes(QorDefTypeRegistry& registry);

}  // namespace qor
