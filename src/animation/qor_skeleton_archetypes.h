#pragma once
// The built-in archetypes that hold a skeleton, with those components complete.
#include "animation/qor_skeleton_comps.h"
#include "ecs/archetype_builtins.h"
