#pragma once
// What every mecha's ability header shares: the tag and menu of a catalogue
// chunk, and the macro pairs of the blocks that recur under several outer types
// of different mechas. A pair is one list of members and one of QOR_FIELD lines:
//   struct MyShot { QOR_TWO_AREAS_MEMBERS };
//   QOR_DEF(qor::MyShot, "MyShot", void, QOR_TWO_AREAS_FIELDS);
#include "ecs/qor_physics_layer.h"
#include "foundation/defs/qor_audio_event.h"
#include "foundation/util/utilities_ranges.h"
#include "game/abilities/data/ability_chunks.h"
#include "game/abilities/data/buff_blocks.h"
#include "game/abilities/data/melee_sub_moves.h"

// A catalogue chunk's create-definition menu, under the game's name, and its own
// tag, valued by the tag rule unless its member gives one.
#define QOR_CATALOGUE_MENU(mecha) qor::QorTypeMarks().Menu("Vexa", "Abilities/" mecha)
#define QOR_CATALOGUE_TAG QOR_FIELD(tag, qor::mark::tag)

// The two target areas of a volley.
#define QOR_TWO_AREAS_MEMBERS         \
    ::qor::FVector3 firstAreaCenter;  \
    ::qor::FVector3 firstAreaSize;    \
    ::qor::FVector3 secondAreaCenter; \
    ::qor::FVector3 secondAreaSize;
#define QOR_TWO_AREAS_FIELDS \
    QOR_FIELD(firstAreaCenter), QOR_FIELD(firstAreaSize), QOR_FIELD(secondAreaCenter), QOR_FIELD(secondAreaSize)
// The aim of a muzzle and the span of its fire.
#define QOR_AIM_SPAN_MEMBERS \
    ::qor::fix pitch;        \
    ::qor::fix yaw;          \
    ::qor::fix roll;         \
    ::qor::fix start;        \
    ::qor::fix finish;
#define QOR_AIM_SPAN_FIELDS QOR_FIELD(pitch), QOR_FIELD(yaw), QOR_FIELD(roll), QOR_FIELD(start), QOR_FIELD(finish)
// Damage falling off per hit down to a floor; the floor is converted from single
// precision, so it starts just above one tenth.
#define QOR_DAMAGE_ATTEN_MEMBERS                   \
    ::qor::fix damageAttenRatio = ::qor::fix(0.5); \
    ::qor::fix minDamageAttenRatio = ::qor::fix(0.1f);
#define QOR_DAMAGE_ATTEN_FIELDS QOR_FIELD(damageAttenRatio), QOR_FIELD(minDamageAttenRatio)
