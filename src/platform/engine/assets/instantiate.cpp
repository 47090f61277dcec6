/*
 * Clones a hierarchy of objects in passes that share one ObjectRemap: CopyTree makes the objects
 * and records each beside its original, then InstantiateIn clones the components, lets each clone
 * redirect its references through the remap, and attaches them. The root stays inactive until
 * references, components and parent are all in place. The two Instantiate overloads choose the
 * scene and pass on the parent.
 */
#include "platform/engine/assets/instantiate.h"

#include <utility>
#include <vector>

#include "platform/engine/core/scene.h"

namespace qor::engine {
namespace {

struct Copied {
    const GameObject* original;
    Handle<GameObject> copy;
};

void CopyTree(Scene& scene, const GameObject& original, Transform* parent, ObjectRemap& remap,
              std::vector<Copied>& copies) {
    Handle<GameObject> copy = scene.CreateObject(original.name());
    if (parent == nullptr) {
        // Inactive while it is built: no callback sees a half-made copy.
        copy->SetActive(false);
    } else {
        copy->SetActive(original.activeSelf());
        copy->transform().SetParent(parent, false);
    }
    Transform& t = copy->transform();
    t.SetLocalPosition(original.transform().localPosition());
    t.SetLocalRotation(original.transform().localRotation());
    t.SetLocalScale(original.transform().localScale());
    copy->SetLayer(original.layer());
    copy->SetTag(original.tag());
    remap.Add(original, copy.shared());
    // The transform needs its own entry, since a component may refer to it instead of its object.
    remap.Add(original.transform(), Handle<Transform>::Of(copy->transform()).shared());
    // Added before the children are visited, so the top object's entry comes first and
    // InstantiateIn can take the root with front().
    copies.push_back({&original, copy});
    for (const Transform* child : original.transform().children()) {
        CopyTree(scene, child->gameObject(), &t, remap, copies);
    }
}

}  // namespace

Handle<GameObject> InstantiateIn(Scene& scene, const GameObject& original, Transform* parent) {
    if (original.destroyed()) throw MissingObjectError("The object " + original.name() + " has been destroyed.");
    ObjectRemap remap;
    std::vector<Copied> copies;
    // The parent is not passed here: if it lay inside the original, the new copy would join the
    // tree being walked and be copied again without end.
    CopyTree(scene, original, nullptr, remap, copies);
    // Components are copied first and attached after every one is remapped.
    std::vector<std::pair<GameObject*, std::shared_ptr<Component>>> attach;
    for (const Copied& c : copies) {
        for (const Handle<Component>& component : c.original->components()) {
            std::shared_ptr<Component> clone = component->Clone();
            // Without an entry in the remap, references to this component have no copy to turn to.
            if (!clone) continue;
            remap.Add(*component, clone);
            attach.emplace_back(c.copy.get(), std::move(clone));
        }
    }
    for (auto& [go, clone] : attach) clone->RemapReferences(remap);
    for (auto& [go, clone] : attach) go->Attach(clone);
    Handle<GameObject> root = copies.front().copy;
    root->SetName(original.name() + "(Clone)");
    // Parented while still inactive, so its callbacks see it in place.
    if (parent != nullptr) root->transform().SetParent(parent, false);
    root->SetActive(original.activeSelf());
    return root;
}

Handle<GameObject> Instantiate(const GameObject& original) {
    return InstantiateIn(original.scene(), original, nullptr);
}

Handle<GameObject> Instantiate(const GameObject& original, Transform* parent) {
    if (parent != nullptr) return InstantiateIn(parent->gameObject().scene(), original, parent);
    Scene* active = Scene::active();
    return InstantiateIn(active != nullptr ? *active : original.scene(), original, nullptr);
}

}  // namespace qor::engine
