/*
 * Builds an object around its transform, attaches components and caches lookups by type. Activity
 * changes and component destruction are passed to the scene. Cached results carry a version number
 * and are rebuilt once it differs from the current one.
 */
#include "platform/engine/core/game_object.h"

#include <atomic>

#include "platform/engine/core/scene.h"

namespace qor::engine {

GameObject::GameObject(Key, Scene& scene, std::string name) : Object(std::move(name)), scene_(&scene) {
    // Linked by hand because Attach copies transform_, which must exist first. The list owns the
    // transform; transform_ is a plain pointer to it.
    auto t = std::make_shared<Transform>();
    t->owner_ = this;
    t->ownerTransform_ = t.get();
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (destroyed()) return;
    activeSelf_ = active;
    scene_->RefreshActive(*this);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw EngineError("A layer must be from 0 to 31, not " + std::to_string(layer) + ".");
    layer_ = layer;
}

void GameObject::Attach(const std::shared_ptr<Component>& component) {
    if (destroyed()) throw MissingObjectError("The object " + name() + " has been destroyed.");
    component->owner_ = this;
    component->ownerTransform_ = transform_;
    components_.push_back(component);
    // Precedes Register, so lookups made during registration do not get the list from before the
    // push.
    ComponentsChanged();
    if (auto b = std::dynamic_pointer_cast<Behaviour>(component)) scene_->Register(b);
}

void GameObject::DestroyComponent(Component& component) { scene_->DestroyComponent(component); }

std::uint32_t GameObject::NextCacheSlot() {
    static std::atomic<std::uint32_t> next{0};
    // Relaxed order is enough, as the numbers need only be distinct.
    return next.fetch_add(1, std::memory_order_relaxed);
}

std::size_t GameObject::CachedComponents(const void* key, std::uint32_t slot, void* (*cast)(Component&)) const {
    std::size_t k = 0;
    while (k < cache_.size() && cache_[k].key != key) ++k;
    if (k == cache_.size()) {
        // Stamped one version behind, so the new entry counts as stale and is filled below.
        cache_.push_back({key, componentsVersion() - 1, {}});
        // Entries past what a slot byte holds are found by the search alone.
        if (slot < kCacheSlots && k < 255) cacheAt_[slot] = static_cast<std::uint8_t>(k + 1);
    }
    CacheEntry& entry = cache_[k];
    if (entry.version == componentsVersion()) return k;
    entry.found.clear();
    for (const auto& c : components_) {
        if (c->destroyed()) continue;
        // The pointer is stored after the cast to the requested type, so callers can cast it
        // straight back from void.
        if (void* item = cast(*c)) entry.found.push_back({item, dynamic_cast<const Behaviour*>(c.get()), c.get()});
    }
    entry.version = componentsVersion();
    return k;
}

}  // namespace qor::engine
