#pragma once
// A test entity template: a cube that is only placed and drawn.
#include "ecs/archetype.h"
#include "ecs/base_components.h"
#include "foundation/defs/def_describe.h"

namespace qor {

class QorDefTypeRegistry;

class TestCubeArchetype : public QorDescribedArchetype<TestCubeArchetype> {
public:
    QorTransformComp transform{};
    QorRenderMeshComp renderMesh{};
};

// For the definition tools.
void QorRegisterInterfaceTestArchetypes(QorDefTypeRegistry& registry);

}  // namespace qor

QOR_DEF(qor::TestCubeArchetype, "TestCubeArchetype", qor::QorArchetype, QOR_FIELD(transform), QOR_FIELD(renderMesh));
