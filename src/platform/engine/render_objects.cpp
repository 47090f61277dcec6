/*
 * Gives materials, meshes and mesh renderers their small lookups and calculations: a material
 * property that is missing reads as a default, and mesh bounds are recomputed from the vertices on
 * request.
 */
#include "platform/engine/render_objects.h"

#include <algorithm>

namespace qor::engine {

float Material::GetFloat(const std::string& property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

Color Material::GetColor(const std::string& property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Color{} : it->second;
}

Handle<Material> Material::WithShader(const std::string& shader) {
    Handle<Material> material = Handle<Material>::Make(shader);
    material->shaderName = shader;
    return material;
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = {};
        return;
    }
    // Starting from a real vertex keeps the origin out of the box: x from 2 to 6 gives center 4
    // and extents 2, half the size.
    Vector3 lo = vertices.front();
    Vector3 hi = lo;
    for (const Vector3& v : vertices) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    bounds.center = {(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f, (lo.z + hi.z) * 0.5f};
    bounds.extents = {(hi.x - lo.x) * 0.5f, (hi.y - lo.y) * 0.5f, (hi.z - lo.z) * 0.5f};
}

// An empty list, not a list holding null, when no material is set.
std::vector<Handle<Material>> MeshRenderer::materials() const {
    if (!sharedMaterial) return {};
    return {sharedMaterial};
}

}  // namespace qor::engine
