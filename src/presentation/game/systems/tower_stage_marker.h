#pragma once
// What the tower-stage airplane reports to: the game interface's tower-stage
// marker control, which creates and drives the airplane. Declared here so the
// presentation reaches the control without including the interface layer; each
// setter marks the control's data for the next exchange with the scripts.
#include "foundation/math/fvector3.h"

namespace qor {

class ITowerStageMarker {
public:
    virtual ~ITowerStageMarker() = default;
    virtual void SetIsMove(bool value) = 0;
    virtual void SetTargetPosition(const FVector3& position) = 0;
    // The flight reached its end.
    virtual void EndAnimation() = 0;
    virtual void SetIsCollect(bool value) = 0;
    virtual void SetIsPut(bool value) = 0;
    virtual void SetIsComplete(bool value) = 0;
};

}  // namespace qor
