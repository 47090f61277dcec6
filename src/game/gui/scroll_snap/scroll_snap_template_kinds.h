#pragma once
// The scroll-snap views and their effects as object-template kinds.
namespace qor {

void RegisterScrollSnapTemplateKinds();
void UnregisterScrollSnapTemplateKinds();

}  // namespace qor
