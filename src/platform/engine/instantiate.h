#pragma once
// Copies an engine object with its children and components into the original's
// scene. Handles between objects of the copied hierarchy point at the copies;
// handles to anything else (assets, other objects) are shared. The copy's
// behaviours get their callbacks only once the whole hierarchy is made.
#include "platform/engine/game_object.h"

namespace qor::engine {

// The copy is a root named "<name>(Clone)" with the original's local position,
// rotation, scale and own activity. Component kinds without Clone are left out.
Handle<GameObject> Instantiate(const GameObject& original);

}  // namespace qor::engine
