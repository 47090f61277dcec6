#pragma once
// The declarations of the built-in archetypes that hold a skeleton.
#include "animation/qor_skeleton_comps.h"
#include "ecs/archetype_builtins.h"
#include "foundation/defs/def_describe.h"

QOR_DEF(qor::QorGraphArchetype, "QorGraphArchetype", qor::QorArchetype, QOR_FIELD(transform), QOR_FIELD(skeleton),
        QOR_FIELD(graph));
QOR_DEF(qor::QorPlayerArchetype, "QorPlayerArchetype", qor::QorArchetype, QOR_FIELD(transform), QOR_FIELD(skeleton),
        QOR_FIELD(player));
