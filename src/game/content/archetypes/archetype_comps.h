#pragma once
// Every comp type the game's templates hold, complete: the framework's, the
// physics', the sound object and listener, the skeletal animation's and the
// game's own, with the templates of the presentation layer they build on.
#include "animation/qor_skeleton_comps.h"
#include "ecs/archetype.h"
#include "ecs/archetype_builtins.h"
#include "ecs/base_components.h"
#include "physics/qor_physics_comps.h"
#include "presentation/game/comps/game_archetypes.h"
#include "presentation/game/comps/game_comps.h"
#include "presentation/game/comps/game_script_comps.h"
#include "services/media/qor_media_comps.h"
