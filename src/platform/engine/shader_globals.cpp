/*
 * Answers reads of global shader values from one process-wide store with a separate map per value
 * type, and builds rotation matrices from quaternions.
 */
#include "platform/engine/shader_globals.h"

namespace qor::engine {

namespace {
template <class Map>
typename Map::mapped_type Lookup(const Map& map, const std::string& name, typename Map::mapped_type otherwise) {
    auto it = map.find(name);
    return it == map.end() ? otherwise : it->second;
}
}  // namespace

// Expects a unit quaternion, as nothing is normalized here. The 16 values are listed column by
// column: a quarter turn about z, (0, 0, 0.7071, 0.7071), gives zz = 1 and wz = 1, so column 0 is
// about (0, 1, 0) and x turns into y.
Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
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

ShaderGlobals::Globals& ShaderGlobals::Store() {
    static Globals globals;
    return globals;
}

float ShaderGlobals::GetGlobalFloat(const std::string& name) { return Lookup(Store().floats, name, 0.0f); }
Vector4 ShaderGlobals::GetGlobalVector(const std::string& name) { return Lookup(Store().vectors, name, Vector4{}); }
Color ShaderGlobals::GetGlobalColor(const std::string& name) { return Lookup(Store().colors, name, Color{}); }
Matrix4x4 ShaderGlobals::GetGlobalMatrix(const std::string& name) {
    // A missing matrix reads as identity, which leaves what it multiplies unchanged.
    return Lookup(Store().matrices, name, Matrix4x4::identity());
}
// Tells a value that was set to its default from one never set, which the getters cannot: both
// read as 0 for a float.
bool ShaderGlobals::HasGlobal(const std::string& name) {
    const Globals& g = Store();
    return g.floats.contains(name) || g.vectors.contains(name) || g.colors.contains(name) || g.matrices.contains(name);
}

}  // namespace qor::engine
