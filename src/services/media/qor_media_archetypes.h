#pragma once
// The declarations of the built-in archetypes that hold a sound component.
#include "ecs/archetype_builtins.h"
#include "foundation/defs/def_describe.h"
#include "services/media/qor_media_comps.h"

QOR_DEF(qor::QorCameraArchetype, "QorCameraArchetype", qor::QorArchetype, QOR_FIELD(transform), QOR_FIELD(camera),
        QOR_FIELD(audioListener));
QOR_DEF(qor::QorUnityAnimatorArchetype, "QorUnityAnimatorArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(animator), QOR_FIELD(audioObject));
QOR_DEF(qor::QorVisualEffectArchetype, "QorVisualEffectArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(visualEffect), QOR_FIELD(audioObject));
