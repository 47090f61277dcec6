#pragma once
// Hierarchy queries shared by stencil masks and rect masks.
#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/core/transform.h"

namespace qor {

class IClippable;
class RectMask2D;

namespace MaskUtilities {
// Every IMaskable below the component's object (not on it) recalculates masking.
void NotifyStencilStateChanged(const engine::Component& mask);
// Every IClippable below the component's object (not on it) recalculates clipping.
void Notify2DMaskStateChanged(const engine::Component& mask);
// The first canvas above that overrides sorting, else the outermost canvas; null without canvases.
engine::Transform* FindRootSortOverrideCanvas(engine::Transform& start);
// The enabled masks with an active graphic between the transform's parent and stopAfter (inclusive).
int GetStencilDepth(engine::Transform& transform, engine::Transform* stopAfter);
bool IsDescendantOrSelf(const engine::Transform& father, const engine::Transform& child);
RectMask2D* GetRectMaskForClippable(IClippable* clippable);
// Outermost first.
void GetRectMasksForClip(RectMask2D& clipper, std::vector<RectMask2D*>& masks);
}  // namespace MaskUtilities

}  // namespace qor
