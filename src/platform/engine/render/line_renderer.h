#pragma once
// Line and trail renderers, record-only: the points and widths a line is drawn
// with, and the clears of a trail, kept so callers can be checked.
#include <memory>
#include <vector>

#include "platform/engine/base/math_types.h"
#include "platform/engine/core/component.h"

namespace qor {
template <typename T>
struct QorReflect;
}  // namespace qor

namespace qor::engine {

class LineRenderer final : public Component {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<LineRenderer>(*this); }
    bool enabled = true;
    float startWidth = 1.0f;
    float endWidth = 1.0f;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // New points are at the origin; a negative count counts as 0.
    void SetPositionCount(int count);
    // An index outside [0, positionCount) throws EngineArgumentError.
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    const std::vector<Vector3>& positions() const { return positions_; }

private:
    friend struct qor::QorReflect<LineRenderer>;
    std::vector<Vector3> positions_;
};

class TrailRenderer final : public Component {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<TrailRenderer>(*this); }
    bool enabled = true;
    // Drops the trail drawn so far.
    void Clear() { ++clears_; }
    int clearCount() const { return clears_; }

private:
    int clears_ = 0;
};

}  // namespace qor::engine
