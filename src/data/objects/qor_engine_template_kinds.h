#pragma once
// The engine's own component kinds of object templates, read through their
// describe lines (def_template_kind.h): cameras and their render data,
// canvases, canvas groups, rectangle transforms, mesh, sprite, line and trail
// renderers, skyboxes, lights, particle systems, animations, animators,
// directors, volumes and texts; and the run's own engine objects of this layer
// (pooled, animator and text-mesh objects). Fields the stand-in holds only
// while it runs (matrix overrides, render targets, what the renderers
// recorded) are none.
namespace qor {

void RegisterEngineTemplateKinds();
void UnregisterEngineTemplateKinds();

}  // namespace qor
