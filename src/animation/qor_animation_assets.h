#pragma once
// The skeletal animation assets the registry of engine objects hands out.
#include "animation/model/qor_persona_data.h"
#include "animation/model/qor_skeleton_data.h"
#include "animation/qor_graph.h"
