#pragma once
// The presentation's component kinds of object templates, read through their
// describe lines (def_template_kind.h): the render managers (blur, interface
// texture, volume profile) and helpers (depth-only cameras, flares, lens rain,
// planar reflections, quality replacement), the game's indicators, scene
// effect behaviours, front-scene hiding, movie player and tower stage objects,
// and the pooled engine objects of the data layer.
namespace qor {

void RegisterPresentationTemplateKinds();
void UnregisterPresentationTemplateKinds();

}  // namespace qor
