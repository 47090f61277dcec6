#pragma once
// The entity-component core in one include.
#include "ecs/base_components.h"
#include "ecs/comp_collection.h"
#include "ecs/comp_kinds.h"
#include "ecs/comp_types.h"
#include "ecs/entity.h"
#include "ecs/entity_collection.h"
#include "ecs/game_services.h"
#include "ecs/manual_update.h"
#include "ecs/system.h"
#include "ecs/system_manager.h"
#include "ecs/system_table.h"
#include "ecs/world.h"
