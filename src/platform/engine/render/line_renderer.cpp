/*
 * Stores a line's points in a vector whose size is the position count. The count has to be set
 * before points are written, since SetPosition never grows the vector.
 */
#include "platform/engine/render/line_renderer.h"

#include <string>

#include "platform/engine/base/engine_error.h"

namespace qor::engine {

// Shrinking drops the points at the end; the remaining ones keep their values.
void LineRenderer::SetPositionCount(int count) { positions_.resize(count > 0 ? static_cast<std::size_t>(count) : 0u); }

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        throw EngineArgumentError("Line position index " + std::to_string(index) + " is out of bounds.");
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        throw EngineArgumentError("Line position index " + std::to_string(index) + " is out of bounds.");
    }
    return positions_[static_cast<std::size_t>(index)];
}

}  // namespace qor::engine
