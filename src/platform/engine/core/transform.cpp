/*
 * Stores each placement relative to the parent and derives world values by going up the parents,
 * applying scale, then rotation, then position at each level. The world setters go the inverse way
 * and store a local value through Write, which advances changeVersion_ when the value differs.
 * SetParent checks, notifies, records the world placement, relinks, restores and notifies again,
 * in that order. Edits of the tree's shape advance hierarchyVersion_.
 */
#include "platform/engine/core/transform.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/game_object.h"
#include "platform/engine/core/scene.h"

namespace qor::engine {

// The product turns by b first, then by a, which is why a parent's rotation goes on the left.
Quaternion Multiply(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Quaternion Inverse(const Quaternion& q) {
    const float n = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    // A zero quaternion has no inverse and yields a default Quaternion instead of a division by
    // zero.
    if (n <= 0.0f) return {};
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

// Expects unit length. A quarter turn about z, about (0, 0, 0.707, 0.707), takes (1, 0, 0) to (0,
// 1, 0): ty is 1.414, so x is 1 - 1 and y is 1.
Vector3 Rotate(const Quaternion& q, const Vector3& v) {
    // v' = v + 2w(u x v) + 2 u x (u x v), with u the vector part.
    const float tx = 2.0f * (q.y * v.z - q.z * v.y);
    const float ty = 2.0f * (q.z * v.x - q.x * v.z);
    const float tz = 2.0f * (q.x * v.y - q.y * v.x);
    return {v.x + q.w * tx + (q.y * tz - q.z * ty), v.y + q.w * ty + (q.z * tx - q.x * tz),
            v.z + q.w * tz + (q.x * ty - q.y * tx)};
}

void NotifySubtree(Transform& root, void (Behaviour::*hook)()) {
    std::vector<Handle<Behaviour>> behaviours;
    std::vector<Transform*> pending{&root};
    while (!pending.empty()) {
        Transform* t = pending.back();
        pending.pop_back();
        for (auto& b : t->gameObject().GetComponents<Behaviour>()) behaviours.push_back(std::move(b));
        // Pushed in reverse because the stack pops the last entry first; children are thus visited
        // in sibling order, each with its whole subtree before the next.
        for (auto it = t->children().rbegin(); it != t->children().rend(); ++it) pending.push_back(*it);
    }
    for (const auto& b : behaviours) {
        // A hook called earlier in this loop may have ended this behaviour.
        if (!b) continue;
        try {
            ((*b).*hook)();
        } catch (const std::exception& e) {
            LogError(e.what(), b.get());
        }
    }
}

namespace {
Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
// A zero scale cannot be undone, so that axis becomes 0 rather than infinity or NaN.
float SafeDivide(float a, float b) { return b != 0.0f ? a / b : 0.0f; }
}  // namespace

Vector3 Transform::TransformPoint(const Vector3& local) const {
    const Vector3 r = Rotate(localRotation_, Scale(localScale_, local));
    const Vector3 p{r.x + localPosition_.x, r.y + localPosition_.y, r.z + localPosition_.z};
    return parent_ != nullptr ? parent_->TransformPoint(p) : p;
}

// Undoes the outermost parent first, then position, rotation and scale at each level. With
// position x 10, scale 2 and no rotation, world x 14 gives (14 - 10) / 2 = 2.
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    const Vector3 p = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
    const Vector3 d =
        Rotate(Inverse(localRotation_), {p.x - localPosition_.x, p.y - localPosition_.y, p.z - localPosition_.z});
    return {SafeDivide(d.x, localScale_.x), SafeDivide(d.y, localScale_.y), SafeDivide(d.z, localScale_.z)};
}

Vector3 Transform::position() const {
    return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& world) {
    Write(localPosition_, parent_ != nullptr ? parent_->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
    return parent_ != nullptr ? Multiply(parent_->rotation(), localRotation_) : localRotation_;
}

void Transform::SetRotation(const Quaternion& world) {
    // Solves parent * local = world for local, hence the inverse on the left.
    Write(localRotation_, parent_ != nullptr ? Multiply(Inverse(parent_->rotation()), world) : world);
}

Vector3 Transform::lossyScale() const {
    return parent_ != nullptr ? Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Transform& Transform::GetChild(std::size_t index) const {
    if (index >= children_.size()) throw EngineError("Child index " + std::to_string(index) + " is out of range.");
    return *children_[index];
}

Transform* Transform::Find(const std::string& name) const {
    for (Transform* c : children_) {
        if (c->gameObject().name() == name) return c;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (parent_ == nullptr) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_ == nullptr) return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    ++hierarchyVersion_;
    // Clamped after the removal, so the index is the final place: in [A, B, C], moving A to 1
    // leaves [B, C] and gives [B, A, C]. The remaining size is allowed and means last, which
    // SetAsLastSibling relies on.
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), this);
}

void Transform::SetAsLastSibling() {
    if (parent_ != nullptr) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// The walk starts at this transform, so it counts as its own child; SetParent needs that to refuse
// an object as its own parent.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &other) return true;
    }
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject& self = gameObject();
    if (parent == parent_) return;
    if (parent != nullptr) {
        if (parent->IsChildOf(*this)) {
            throw EngineError("The object " + self.name() + " cannot become a child of itself or of its own child.");
        }
        if (&parent->gameObject().scene() != &self.scene()) {
            throw EngineError("The object " + self.name() + " cannot take a parent in another scene.");
        }
    }
    NotifySubtree(*this, &Behaviour::OnBeforeTransformParentChanged);
    // Read after the hooks, so a move made by one is kept, and before the relink, after which
    // these calls would go through the new parent.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    if (parent_ != nullptr) std::erase(parent_->children_, this);
    parent_ = parent;
    ++changeVersion_;
    ++hierarchyVersion_;
    if (parent_ != nullptr) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // The new parent's scale is divided out: a world scale of 6 under a parent scale of 2
        // becomes a local 3. Without a parent the divisor is 1.
        const Vector3 ps = parent_ != nullptr ? parent_->lossyScale() : Vector3{1.0f, 1.0f, 1.0f};
        localScale_ = {SafeDivide(worldScale.x, ps.x), SafeDivide(worldScale.y, ps.y), SafeDivide(worldScale.z, ps.z)};
    }
    self.scene().RefreshActive(self);
    NotifySubtree(*this, &Behaviour::OnTransformParentChanged);
}

}  // namespace qor::engine
