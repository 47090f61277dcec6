/*
 * Builds an entity's engine object, ends the components recorded on it and hands it back to the
 * world's pools. The records in components_ decide when it may go back.
 */
#include "data/objects/qor_unity_entity_object.h"

#include "foundation/errors/errors.h"

namespace qor {
namespace {
std::string ObjectName(QorEntity entity) {
    if (entity == QorEntity::Empty) return QorUnityEntityObject::kDefaultObjectName;
    return entity.name();
}
}  // namespace

QorUnityEntityObject::QorUnityEntityObject(QorEntity entity) : entity_(entity) {
    engine::Scene* scene = engine::Scene::active();
    if (scene == nullptr) throw InvalidOperationError("An entity object needs an active engine scene.");
    engineObject_ = scene->CreateObject(ObjectName(entity));
    renderObject_ = engineObject_->AddComponent<QorUnityRenderObject>();
    renderObject_->Initialize();
    // Counted after Initialize, so the components of the render object belong to the baseline
    // IsClean compares with.
    initialComponentCount_ = engineObject_->components().size();
}

void QorUnityEntityObject::ClearComponents() {
    // A copy of the handles, so clearing an entry below does not touch the engine object's own
    // list.
    auto all = engineObject_->components();
    for (const std::type_index& type : components_) {
        // A type recorded twice ends two components, not the same one twice.
        for (auto& c : all) {
            if (c && std::type_index(typeid(*c)) == type) {
                engine::Destroy(c);
                c = nullptr;
                break;
            }
        }
    }
    components_.clear();
}

bool QorUnityEntityObject::IsClean() const {
    // Destroyed components go at the end of the frame, so right after ClearComponents this can
    // still be false.
    return engineObject_ && engineObject_->components().size() == initialComponentCount_;
}

void QorUnityEntityObject::SetInvisible() {
    if (renderObject_ && renderObject_->meshRenderer) renderObject_->meshRenderer->enabled = false;
    if (components_.empty()) RecycleSelf();
}

void QorUnityEntityObject::RecycleSelf() {
    // Without a pool manager nothing happens and the object stays as it is.
    if (IQorUnityPoolManager* pools = QorWorld::current().unityPoolManager()) pools->RecycleEntityObject(entity_);
}

}  // namespace qor
