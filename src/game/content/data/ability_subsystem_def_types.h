#pragma once
// Every registration table of the ability definitions in one list: the model,
// the shared payloads, the forms and mecha-wide settings and each group of the
// catalogue, with the one buff that the RavudiVevedor group declares.
namespace qor {

class QorDefTypeRegistry;

void QorRegisterAbilitySubsystemDefTypes(QorDefTypeRegistry& registry);

}  // namespace qor
