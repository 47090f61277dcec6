#pragma once
// Object template kinds of the tilt-following interface: the manager, the
// keyboard simulator, the mover, the attitude reader and the floating container.
namespace qor {

void RegisterGyroTemplateKinds();
void UnregisterGyroTemplateKinds();

}  // namespace qor
