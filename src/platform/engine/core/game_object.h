#pragma once
// An engine object: a named node of a scene with a transform and typed
// components. Made by Scene::CreateObject and ended by the scene's Destroy.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/core/object.h"
#include "platform/engine/core/transform.h"

namespace qor::engine {

class Scene;

class GameObject final : public Object {
    struct Key {};

public:
    GameObject(Key, Scene& scene, std::string name);
    ~GameObject() override;

    // The scene holding the object; valid while the object is not destroyed.
    Scene& scene() const { return *scene_; }
    Transform& transform() const { return *transform_; }
    Handle<GameObject> handle() { return Handle<GameObject>::Of(*this); }

    bool activeSelf() const { return activeSelf_; }
    // Active itself and every parent active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Engine layers are 0..31; others throw EngineError.
    int layer() const { return layer_; }
    void SetLayer(int layer);
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }

    // The first component that is a T (in the order added), or none.
    template <typename T>
    Handle<T> GetComponent() const {
        for (const auto& c : components_) {
            if (c->destroyed()) continue;
            if (auto t = std::dynamic_pointer_cast<T>(c)) return Handle<T>(std::move(t));
        }
        return nullptr;
    }
    template <typename T>
    std::vector<Handle<T>> GetComponents() const {
        std::vector<Handle<T>> out;
        for (const auto& c : components_) {
            if (c->destroyed()) continue;
            if (auto t = std::dynamic_pointer_cast<T>(c)) out.emplace_back(std::move(t));
        }
        return out;
    }
    // Calls f(T&, const std::shared_ptr<Component>&) for every live component
    // that is a T, in the order added, without allocating; f must not add or
    // remove components.
    template <typename T, typename F>
    void ForEachComponent(F&& f) const {
        for (const auto& c : components_) {
            if (c->destroyed()) continue;
            if (T* t = dynamic_cast<T*>(c.get())) f(*t, c);
        }
    }
    // ForEachComponent for a final type: its exact type is checked, which costs
    // far less than a cast on every component of every object of a walk.
    template <typename T, typename F>
    requires std::is_final_v<T>
    void ForEachComponentOfType(F&& f) const {
        for (const auto& c : components_) {
            if (c->destroyed()) continue;
            if (typeid(*c) == typeid(T)) f(static_cast<T&>(*c), c);
        }
    }
    // ForEachComponent for walks that ask the same objects many times: the Ts
    // are found once and kept while no component anywhere changes. f gets
    // (T&, the behaviour it is or null), or those and the component itself,
    // and must not add or remove components.
    template <typename T, typename F>
    void ForEachComponentCached(F&& f) const {
        const std::size_t k = CacheEntryOf<T>();
        // By index: a nested lookup may add an entry and move the list.
        for (std::size_t i = 0; i < cache_[k].found.size(); ++i) {
            const Cached found = cache_[k].found[i];
            if constexpr (std::is_invocable_v<F&, T&, const Behaviour*, Component&>) {
                f(*static_cast<T*>(found.item), found.behaviour, *found.component);
            } else {
                f(*static_cast<T*>(found.item), found.behaviour);
            }
        }
    }
    // The first T, from the same cache.
    template <typename T>
    T* GetComponentCached() const {
        const std::vector<Cached>& found = cache_[CacheEntryOf<T>()].found;
        return found.empty() ? nullptr : static_cast<T*>(found.front().item);
    }
    template <typename T, typename... Args>
    Handle<T> AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T> && !std::is_same_v<T, Transform>);
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        Attach(c);
        return Handle<T>(std::move(c));
    }
    template <typename T>
    Handle<T> GetOrAddComponent() {
        if (auto c = GetComponent<T>()) return c;
        return AddComponent<T>();
    }
    // Destroys the first T now; false when there is none.
    template <typename T>
    bool RemoveComponent() {
        Handle<T> c = GetComponent<T>();
        if (!c) return false;
        DestroyComponent(*c);
        return true;
    }
    // Every live component, the transform first, for inspection.
    std::vector<Handle<Component>> components() const { return GetComponents<Component>(); }

private:
    friend class Scene;
    friend Handle<GameObject> InstantiateIn(Scene& scene, const GameObject& original, Transform* parent);
    void Attach(const std::shared_ptr<Component>& component);
    void DestroyComponent(Component& component);

    template <typename T>
    static constexpr char kCacheKey = 0;
    struct Cached {
        void* item;
        const Behaviour* behaviour;
        Component* component;
    };
    struct CacheEntry {
        const void* key;
        std::uint64_t version;
        std::vector<Cached> found;
    };
    // Each looked-up type gets a small number on first use; the first
    // kCacheSlots of them find their entry through cacheAt_ in a few loads,
    // later ones by a search of the entries.
    static constexpr std::uint32_t kCacheSlots = 32;
    static std::uint32_t NextCacheSlot();
    template <typename T>
    static std::uint32_t CacheSlot() {
        static const std::uint32_t slot = NextCacheSlot();
        return slot;
    }
    template <typename T>
    std::size_t CacheEntryOf() const {
        const std::uint32_t slot = CacheSlot<T>();
        if (slot < kCacheSlots && cacheAt_[slot] != 0) {
            const std::size_t k = cacheAt_[slot] - 1u;
            if (cache_[k].version == componentsVersion()) return k;
        }
        return CachedComponents(&kCacheKey<T>, slot,
                                [](Component& c) -> void* { return static_cast<void*>(dynamic_cast<T*>(&c)); });
    }
    // The index of key's entry in cache_, refreshed with cast when stale.
    std::size_t CachedComponents(const void* key, std::uint32_t slot, void* (*cast)(Component&)) const;

    Scene* scene_;
    std::vector<std::shared_ptr<Component>> components_;
    Transform* transform_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool dying_ = false;
    int layer_ = 0;
    std::string tag_ = "Untagged";
    mutable std::vector<CacheEntry> cache_;
    // Entry index + 1 by type slot; 0 for none yet.
    mutable std::array<std::uint8_t, kCacheSlots> cacheAt_{};
};

}  // namespace qor::engine
