/*
 * Holds the engine objects of a scene and turns changes in their state into behaviour callbacks.
 * Refresh compares what a behaviour should be with its created_ and live_ flags and makes the
 * calls that are due, while the frame phases walk a flat list of behaviours for start, update and
 * late update. Destroys wait in a queue until FrameEnd or run at once, and both ways end in
 * DestroyNow. Callbacks may change nearly everything here, so flags are set before the calls,
 * lists are copied before walks, and dropped behaviours leave the flat list only in Compact.
 */
#include "platform/engine/core/scene.h"

#include <algorithm>
#include <exception>

#include "platform/engine/base/engine_log.h"

namespace qor::engine {
namespace {

// Scenes in creation order; the last one is active. Main thread only.
std::vector<Scene*>& Scenes() {
    static std::vector<Scene*> scenes;
    return scenes;
}

// The scene made active by hand; null while the newest one is.
Scene*& Chosen() {
    static Scene* chosen = nullptr;
    return chosen;
}

// Parents come before their children in the result, which sets the order of the teardown callbacks
// and of a move.
void Preorder(GameObject& go, std::vector<GameObject*>& out) {
    out.push_back(&go);
    for (Transform* c : go.transform().children()) Preorder(c->gameObject(), out);
}

}  // namespace

Scene::Scene(std::string name, HostLoop* loop) : name_(std::move(name)), loop_(loop) {
    Scenes().push_back(this);
    Chosen() = nullptr;
    if (loop_ != nullptr) loop_->AddListener(this);
}

// Never entered in Scenes(), so neither active() nor loaded() can return it.
Scene::Scene(Storage, std::string name) : name_(std::move(name)), loop_(nullptr), storage_(true) {}

Scene::~Scene() {
    // Leave the loop first, so that no frame phase is run on a scene being torn down.
    if (loop_ != nullptr) loop_->RemoveListener(this);
    // Roots last to first; each takes its children along. A callback may make
    // new objects, so go on until none is left.
    while (!objects_.empty()) {
        std::shared_ptr<GameObject> go = objects_.back();
        while (go->transform().parent() != nullptr) go = go->transform().parent()->gameObject().handle().shared();
        DestroyTree(*go);
    }
    // A behaviour may outlive the scene in someone's handle, so its link to the ended object is
    // cut. One that moved to another scene keeps its link.
    for (auto& b : behaviours_) {
        if (Owns(*b)) b->owner_ = nullptr;
    }
    // Left until now so that the teardown callbacks above still find this scene among the loaded
    // ones.
    std::erase(Scenes(), this);
    if (Chosen() == this) Chosen() = nullptr;
}

Scene* Scene::active() {
    if (Chosen() != nullptr) return Chosen();
    return Scenes().empty() ? nullptr : Scenes().back();
}

bool Scene::SetActiveScene(Scene& scene) {
    if (scene.storage_) return false;
    Chosen() = &scene;
    return true;
}

const std::vector<Scene*>& Scene::loaded() { return Scenes(); }

Handle<GameObject> Scene::CreateObject(std::string name) {
    auto go = std::make_shared<GameObject>(GameObject::Key{}, *this, std::move(name));
    objects_.push_back(go);
    ++Transform::hierarchyVersion_;
    return Handle<GameObject>(std::move(go));
}

std::vector<Handle<GameObject>> Scene::rootObjects() const {
    std::vector<Handle<GameObject>> out;
    for (const auto& go : objects_) {
        if (!go->destroyed() && go->transform().parent() == nullptr) out.emplace_back(go);
    }
    return out;
}

std::vector<Handle<GameObject>> Scene::objects() const {
    std::vector<Handle<GameObject>> out;
    for (const auto& go : objects_) {
        if (!go->destroyed()) out.emplace_back(go);
    }
    return out;
}

Handle<GameObject> Scene::Find(std::string_view name) const {
    for (const auto& go : objects_) {
        if (!go->destroyed() && go->activeInHierarchy() && go->name() == name) return Handle<GameObject>(go);
    }
    return nullptr;
}

Handle<GameObject> Scene::FindWithTag(std::string_view tag) const {
    for (const auto& go : objects_) {
        if (!go->destroyed() && go->activeInHierarchy() && go->tag() == tag) return Handle<GameObject>(go);
    }
    return nullptr;
}

std::vector<Handle<GameObject>> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<Handle<GameObject>> out;
    for (const auto& go : objects_) {
        if (!go->destroyed() && go->activeInHierarchy() && go->tag() == tag) out.emplace_back(go);
    }
    return out;
}

template <typename F>
void Scene::Call(Behaviour& b, F&& f) {
    // An exception from one callback is logged against its behaviour and the caller carries on
    // with the next one. Anything not derived from std::exception passes through.
    try {
        f();
    } catch (const std::exception& e) {
        LogError(e.what(), &b);
    }
}

void Scene::Register(const std::shared_ptr<Behaviour>& behaviour) {
    behaviours_.push_back(behaviour);
    Refresh(*behaviour);
}

// Brings one behaviour in line with its object. OnCreated comes once, when the object is first
// active, even if the behaviour itself is disabled; OnEnabled and OnDisabled come only when live_
// changes.
void Scene::Refresh(Behaviour& b) {
    // A template's behaviours wait for their copies' scenes: none of them is
    // created or enabled where it is stored.
    if (storage_ || b.destroyed() || b.owner_ == nullptr) return;
    GameObject& go = *b.owner_;
    const bool present = go.activeInHierarchy() && !go.dying_;
    if (present && !b.created_) {
        // Set before the call, so a callback that leads back here does not create the behaviour
        // twice.
        b.created_ = true;
        Call(b, [&] { b.OnCreated(); });
        if (b.destroyed()) return;
    }
    // enabled_ is read after OnCreated, so a behaviour that switches itself off there gets no
    // OnEnabled.
    const bool live = present && b.enabled_;
    if (live == b.live_) return;
    // Also set before its callback: a nested Refresh finds the state already reached and returns.
    b.live_ = live;
    if (live) {
        Call(b, [&] { b.OnEnabled(); });
    } else {
        Call(b, [&] { b.OnDisabled(); });
    }
}

// Recomputes whether an object is active and hands a change down to its children. The walk stops
// where the result stays the same: when a parent is switched off, a child that was already off by
// itself is inactive before and after, and so is all below it.
void Scene::RefreshActive(GameObject& go) {
    if (go.destroyed()) return;
    const Transform* parent = go.transform().parent();
    const bool active =
        go.activeSelf() && !go.dying_ && (parent == nullptr || parent->gameObject().activeInHierarchy());
    if (active == go.activeInHierarchy()) return;
    // Must be stored before the children are visited, since each child reads its parent's value.
    go.activeInHierarchy_ = active;
    ++Transform::hierarchyVersion_;
    // Copies: callbacks may add or remove components and children.
    const auto components = go.components_;
    for (const auto& c : components) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) Refresh(*b);
    }
    const auto children = go.transform().children();
    for (Transform* child : children) {
        if (!child->destroyed()) RefreshActive(child->gameObject());
    }
}

// Calls OnDisabled if the behaviour is live, then OnDestroyed if it was ever created, and only
// then marks and removes it. A behaviour whose object was never active gets neither call.
void Scene::DestroyComponent(Component& c) {
    if (c.destroyed() || c.owner_ == nullptr) return;
    if (dynamic_cast<Transform*>(&c) != nullptr) {
        throw EngineError("The transform of " + c.owner_->name() + " cannot be destroyed apart from its object.");
    }
    GameObject& go = *c.owner_;
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        if (b->live_) {
            b->live_ = false;
            Call(*b, [&] { b->OnDisabled(); });
        }
        if (b->created_ && !b->destroyed()) Call(*b, [&] { b->OnDestroyed(); });
        if (b->destroyed()) return;  // ended by its own callback
        compact_ = true;
    }
    c.MarkDestroyed();
    std::erase_if(go.components_, [&](const std::shared_ptr<Component>& p) { return p.get() == &c; });
    // A frame walk goes through behaviours_ by index, so the list must not shrink under it; the
    // walk compacts when it ends.
    if (walking_ == 0) Compact();
}

// Ends an object and its subtree in separate passes: every OnDisabled of the tree comes before the
// first OnDestroyed, and objects are marked destroyed only after both, so callbacks can still use
// handles to the other objects of the tree.
void Scene::DestroyTree(GameObject& root) {
    if (root.destroyed() || root.dying_) return;
    std::vector<GameObject*> tree;
    Preorder(root, tree);
    // Hold every object of the tree until the end, whatever the callbacks do.
    std::vector<std::shared_ptr<GameObject>> hold;
    ++Transform::hierarchyVersion_;
    for (GameObject* go : tree) {
        // While this is set, a nested destroy of the object returns at once and Refresh neither
        // creates nor enables its behaviours.
        go->dying_ = true;
        hold.push_back(go->handle().shared());
    }
    for (GameObject* go : tree) {
        go->activeInHierarchy_ = false;
        const auto components = go->components_;
        for (const auto& c : components) {
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b != nullptr && b->live_) {
                b->live_ = false;
                Call(*b, [&] { b->OnDisabled(); });
            }
        }
    }
    for (GameObject* go : tree) {
        const auto components = go->components_;
        for (const auto& c : components) {
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b != nullptr && b->created_ && !b->destroyed()) {
                Call(*b, [&] { b->OnDestroyed(); });
            }
        }
    }
    Transform& rt = root.transform();
    // Only the root can have a parent outside the tree, so this is the one child list that lives
    // on and must forget it.
    if (rt.parent_ != nullptr) std::erase(rt.parent_->children_, &rt);
    rt.parent_ = nullptr;
    for (GameObject* go : tree) {
        go->transform_->children_.clear();
        go->transform_->parent_ = nullptr;
        for (const auto& c : go->components_) c->MarkDestroyed();
        // The transform stays with its object; the rest go now, which also
        // breaks cycles of components holding handles to their own object.
        go->components_.erase(go->components_.begin() + 1, go->components_.end());
        go->MarkDestroyed();
    }
    std::erase_if(objects_, [](const std::shared_ptr<GameObject>& go) { return go->destroyed(); });
    compact_ = true;
    if (walking_ == 0) Compact();
}

void Scene::DestroyNow(Object& object) {
    if (object.destroyed()) return;
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        // The object's present scene does the work, which after MoveRoot need not be the one that
        // queued the destroy.
        go->scene().DestroyTree(*go);
    } else if (auto* c = dynamic_cast<Component*>(&object)) {
        if (c->owner_ != nullptr) c->owner_->scene().DestroyComponent(*c);
    } else {
        object.MarkDestroyed();
    }
}

void Scene::Destroy(const Handle<Object>& object) {
    // An object queued twice is ended once: at its second turn the handle is already none and
    // FrameEnd passes over it.
    if (object) pending_.push_back(object);
}

void Scene::DestroyImmediate(const Handle<Object>& object) {
    if (object) DestroyNow(*object);
}

bool Scene::Owns(const Behaviour& b) const {
    // A destroyed behaviour's object may be gone: it is still this scene's to drop.
    return b.destroyed() || b.owner_ == nullptr || &b.owner_->scene() == this;
}

void Scene::MoveRoot(GameObject& root, Scene& to) {
    if (&root.scene() != this) throw EngineError(root.name() + " is not an object of the scene " + name_ + ".");
    if (root.transform().parent() != nullptr) throw EngineError("Only a root object can change scenes: " + root.name());
    if (storage_ || to.storage_) throw EngineError("A template store's objects cannot change scenes.");
    if (&to == this || root.destroyed() || root.dying_) return;
    std::vector<GameObject*> tree;
    Preorder(root, tree);
    for (GameObject* go : tree) {
        const auto it = std::find_if(objects_.begin(), objects_.end(),
                                     [&](const std::shared_ptr<GameObject>& p) { return p.get() == go; });
        if (it == objects_.end()) continue;
        // Appended parents first, behind the objects `to` already has, so searches there find the
        // older ones first.
        to.objects_.push_back(*it);
        objects_.erase(it);
        // Owns compares this pointer, so the change hands the object's behaviours to the other
        // scene's walks.
        go->scene_ = &to;
        for (const auto& c : go->components_) {
            if (auto b = std::dynamic_pointer_cast<Behaviour>(c)) to.behaviours_.push_back(b);
        }
    }
    // The old list drops them at its next compaction; until then its walks skip them.
    compact_ = true;
    if (walking_ == 0) Compact();
}

void Scene::Compact() {
    if (!compact_) return;
    std::erase_if(behaviours_, [this](const std::shared_ptr<Behaviour>& b) { return b->destroyed() || !Owns(*b); });
    compact_ = false;
}

void Scene::FrameUpdate() {
    ++walking_;
    // Fixed before the walk: if there are 3 behaviours and an OnStart adds a fourth, n stays 3 and
    // the fourth starts in the next frame. The second bound guards against a list that got
    // shorter.
    const std::size_t n = behaviours_.size();
    // Every due start of the frame runs before any update.
    for (std::size_t i = 0; i < n && i < behaviours_.size(); ++i) {
        // A copy of the pointer, because a callback may grow the list and move its elements.
        std::shared_ptr<Behaviour> b = behaviours_[i];
        if (b->live_ && !b->started_ && !b->destroyed() && Owns(*b)) {
            // Set before the call, so an OnStart that throws is not tried again.
            b->started_ = true;
            Call(*b, [&] { b->OnStart(); });
        }
    }
    for (std::size_t i = 0; i < n && i < behaviours_.size(); ++i) {
        std::shared_ptr<Behaviour> b = behaviours_[i];
        if (b->live_ && b->started_ && !b->destroyed() && Owns(*b)) Call(*b, [&] { b->OnUpdate(); });
    }
    --walking_;
    Compact();
}

void Scene::FrameLateUpdate() {
    ++walking_;
    const std::size_t n = behaviours_.size();
    for (std::size_t i = 0; i < n && i < behaviours_.size(); ++i) {
        std::shared_ptr<Behaviour> b = behaviours_[i];
        // A behaviour enabled after this frame's start pass is live but not started, and gets no
        // late update yet.
        if (b->live_ && b->started_ && !b->destroyed() && Owns(*b)) Call(*b, [&] { b->OnLateUpdate(); });
    }
    --walking_;
    Compact();
}

void Scene::FrameEnd() {
    // Destroys asked for by these destroys' callbacks happen in this frame too.
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        // Copied, since a callback that asks for another destroy may reallocate pending_.
        Handle<Object> o = pending_[i];
        if (o) DestroyNow(*o);
    }
    pending_.clear();
    Compact();
}

void Destroy(const Handle<Object>& object) {
    if (!object) return;
    Scene* scene = nullptr;
    if (auto* go = dynamic_cast<GameObject*>(object.get())) {
        scene = &go->scene();
    } else if (auto* c = dynamic_cast<Component*>(object.get())) {
        scene = &c->gameObject().scene();
    } else {
        // An asset belongs to no scene, so the active one lends its queue.
        scene = Scene::active();
    }
    if (scene != nullptr) {
        scene->Destroy(object);
    } else {
        DestroyImmediate(object);
    }
}

void DestroyImmediate(const Handle<Object>& object) {
    if (!object) return;
    if (auto* go = dynamic_cast<GameObject*>(object.get())) {
        go->scene().DestroyImmediate(object);
    } else if (auto* c = dynamic_cast<Component*>(object.get())) {
        c->gameObject().scene().DestroyImmediate(object);
    } else {
        Scene::DestroyNow(*object);  // an asset has no callbacks to run
    }
}

}  // namespace qor::engine
