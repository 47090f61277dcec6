#pragma once
// Position, rotation and scale of an engine object relative to its parent, and
// the parent/children tree. World values are derived through the parents.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/base/math_types.h"
#include "platform/engine/core/component.h"

namespace qor::engine {

class Transform final : public Component {
public:
    // A write of an equal value changes nothing and is not counted.
    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& v) { Write(localPosition_, v); }
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q) { Write(localRotation_, q); }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& v) { Write(localScale_, v); }
    // Counts every change of any transform's placement or parent, so values
    // derived through the parents may be kept while it stays the same.
    static std::uint64_t changeVersion() { return changeVersion_; }
    // Counts every change of the tree's shape: a parent or a sibling order
    // set, an object's activity in the hierarchy changed, an object made or
    // ended. A walk of the tree may be kept while it stays the same.
    static std::uint64_t hierarchyVersion() { return hierarchyVersion_; }

    Vector3 position() const;
    void SetPosition(const Vector3& world);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& world);
    // The product of the scales up the tree (exact without rotated non-uniform scales).
    Vector3 lossyScale() const;

    // A point in this transform's space to world space and back.
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;

    // The parent, or null at the root. Valid while this transform lives
    // (destroying a parent destroys its children).
    Transform* parent() const { return parent_; }
    // Null makes the object a root. With worldPositionStays the world position,
    // rotation and scale are kept. Throws EngineError for a parent in its own
    // subtree or in another scene.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t childCount() const { return children_.size(); }
    // Children in the order they were attached.
    Transform& GetChild(std::size_t index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // The first direct child whose object has the name, or null.
    Transform* Find(const std::string& name) const;
    bool IsChildOf(const Transform& other) const;

    // The place among the parent's children, 0 first (0 at the root). A new index
    // is clamped to the children's range; roots keep the scene's creation order.
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

private:
    friend class Scene;
    template <typename V>
    static void Write(V& field, const V& v) {
        if (!(field == v)) ++changeVersion_;
        field = v;
    }
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_{1.0f, 1.0f, 1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    inline static std::uint64_t changeVersion_ = 0;
    inline static std::uint64_t hierarchyVersion_ = 0;
};

// Calls the hook on every behaviour of the subtree, root first, gathered before
// the first call (a callback may change the tree); an exception is logged.
void NotifySubtree(Transform& root, void (Behaviour::*hook)());

// Rotation helpers the transform uses (single precision, as the engine).
Quaternion Multiply(const Quaternion& a, const Quaternion& b);
Quaternion Inverse(const Quaternion& q);
Vector3 Rotate(const Quaternion& q, const Vector3& v);

}  // namespace qor::engine
