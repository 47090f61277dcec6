#pragma once
// The built-in archetypes that hold a sound component, with those components complete.
#include "ecs/archetype_builtins.h"
#include "services/media/qor_media_comps.h"
