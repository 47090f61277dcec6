#include "animation/model/qor_skeleton_util.h"

namespace qor {

// The constraint solves come with the players that drive their mixes; until then a
// constraint leaves the bones as the pass computed them.
void QorIkConstraintUtil::Update(QorSkeleton&, QorIkConstraint&) {}
void QorTransformConstraintUtil::Update(QorSkeleton&, QorTransformConstraint&) {}
void QorPathConstraintUtil::Update(QorSkeleton&, QorPathConstraint&) {}

}  // namespace qor
