#pragma once
// The commands that drive what an entity looks like: "animation" (its clip
// player), "unityAnimator" (its engine animator's parameters), "changeGraph",
// "executeGraphCommand", "changeSkeletonData", "changePersonaData" and
// "changeTexture" (a texture of its render object's property block).
//
// A texture that "changeTexture" loads is held per entity and property name,
// not per pooled command: a later "changeTexture" of the pair, the entity's
// render object comp going (seen at the step's late update) and the run's end
// release it, each load once.
#include <vector>

#include "ecs/system_table.h"
#include "runtime/script/qor_command.h"

namespace qor {

std::vector<QorScriptCommandCreatorEntry> QorAnimationCommands();

// The systems that release the texture loads with their render object and run.
void AddCommandSystems(QorSystemTable& table);

// Loads held by "changeTexture" (the pairs still loading included).
std::size_t QorChangeTextureLoadCount();

}  // namespace qor
