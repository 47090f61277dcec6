/*
 * Stores global shader values in one list per value kind, all indexed by the same RenderNames ids.
 * The setters in the header grow a list to reach an id, while the reads here never grow one and
 * fall back to a default. A float and a vector set under one name are separate entries, so neither
 * replaces the other.
 */
#include "platform/engine/render/shader_globals.h"

#include "platform/engine/base/process_state.h"

namespace qor::engine {

namespace {
template <class T>
T Lookup(const std::vector<std::optional<T>>& values, std::string_view name, T otherwise) {
    const int id = RenderNames::Find(name);
    // Ids are shared by all kinds, so a list may end before a valid id. If only id 5 was set as a
    // float, that list has 6 slots: id 7 is past its end and id 3 is empty, and both give the
    // fallback.
    if (id < 0 || static_cast<std::size_t>(id) >= values.size()) return otherwise;
    return values[static_cast<std::size_t>(id)].value_or(otherwise);
}
template <class T>
bool Has(const std::vector<std::optional<T>>& values, int id) {
    return id >= 0 && static_cast<std::size_t>(id) < values.size() && values[static_cast<std::size_t>(id)].has_value();
}
}  // namespace

Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
    // Doubling here puts the factor 2 into every product below. A quarter turn about z, q = (0, 0,
    // 0.7071, 0.7071), gives zz = 1 and wz = 1, so column 0 is (0, 1, 0): the x axis turns onto y.
    // Nothing is normalised, so the quaternion must already have unit length.
    const float x = q.x * 2.0f, y = q.y * 2.0f, z = q.z * 2.0f;
    const float xx = q.x * x, yy = q.y * y, zz = q.z * z;
    const float xy = q.x * y, xz = q.x * z, yz = q.y * z;
    const float wx = q.w * x, wy = q.w * y, wz = q.w * z;
    Matrix4x4 r;
    r.m = {1.0f - (yy + zz),
           xy + wz,
           xz - wy,
           0.0f,  // column 0
           xy - wz,
           1.0f - (xx + zz),
           yz + wx,
           0.0f,  // column 1
           xz + wy,
           yz - wx,
           1.0f - (xx + yy),
           0.0f,  // column 2
           0.0f,
           0.0f,
           0.0f,
           1.0f};
    return r;
}

// Built on the first call, so code that runs during static initialisation can already use it.
ShaderGlobals::Globals& ShaderGlobals::Store() {
    static Globals globals;
    return globals;
}

float ShaderGlobals::GetGlobalFloat(std::string_view name) { return Lookup(Store().floats, name, 0.0f); }
Vector4 ShaderGlobals::GetGlobalVector(std::string_view name) { return Lookup(Store().vectors, name, Vector4{}); }
Color ShaderGlobals::GetGlobalColor(std::string_view name) { return Lookup(Store().colors, name, Color{}); }
Matrix4x4 ShaderGlobals::GetGlobalMatrix(std::string_view name) {
    return Lookup(Store().matrices, name, Matrix4x4::identity());
}
// Keywords do not count here, only the four value kinds.
bool ShaderGlobals::HasGlobal(std::string_view name) {
    const Globals& g = Store();
    const int id = RenderNames::Find(name);
    return Has(g.floats, id) || Has(g.vectors, id) || Has(g.colors, id) || Has(g.matrices, id);
}
// A keyword that was disabled reads the same as one never touched.
bool ShaderGlobals::IsKeywordEnabled(std::string_view keyword) { return Lookup(Store().keywords, keyword, false); }

namespace {

const int kProcessState = ProcessState::Register(&ShaderGlobals::ResetGlobals);

}  // namespace

}  // namespace qor::engine
