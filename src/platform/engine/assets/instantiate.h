#pragma once
// Copies an engine object with its children and components into the original's
// scene. Handles between objects of the copied hierarchy point at the copies;
// handles to anything else (assets, other objects) are shared. The copy's
// behaviours get their callbacks only once the whole hierarchy is made.
#include "platform/engine/core/game_object.h"

namespace qor::engine {

// The copy is a root named "<name>(Clone)" with the original's local position,
// rotation, scale and own activity. Component kinds without Clone are left out.
Handle<GameObject> Instantiate(const GameObject& original);
// The same copy made in the parent's scene and placed under it, keeping its local
// placement; with no parent a root of the active scene (the original's when no
// scene is active). So templates stored apart reach the scene that shows them.
Handle<GameObject> Instantiate(const GameObject& original, Transform* parent);
// The copy made in `scene`, under `parent` (which must be in that scene) or a root.
Handle<GameObject> InstantiateIn(Scene& scene, const GameObject& original, Transform* parent);

}  // namespace qor::engine
