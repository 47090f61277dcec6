#pragma once
// The debug drawing of a line comp in the authoring view, over the two shapes
// the view draws.
#include "foundation/defs/def_base.h"
#include "foundation/math/fcolor.h"
#include "foundation/math/fix.h"
#include "foundation/math/fvector3.h"

namespace qor {

class IQorDebugDrawer {
public:
    virtual ~IQorDebugDrawer() = default;
    virtual void DrawSphere(const FVector3& centre, fix radius, const FColor& colour) = 0;
    virtual void DrawLine(const FVector3& from, const FVector3& to, const FColor& colour) = 0;
};

// When `context` (the definition being drawn) is an entity template holding a
// line comp: a sphere of radius 1 at each point of its path in the point colour,
// and a line to the next point in the line colour. Anything else draws nothing.
void QorDrawLineRendererComp(const QorDef* context, IQorDebugDrawer& drawer);

}  // namespace qor
