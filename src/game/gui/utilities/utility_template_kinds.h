#pragma once
// Object template kinds of the interface utilities and of the editor and test
// aids that have something to do at run time.
namespace qor {

void RegisterUtilityTemplateKinds();
void UnregisterUtilityTemplateKinds();

}  // namespace qor
