#pragma once
// The engine's global shader state: values every material can read by name, and
// keywords switched on for every shader. Headless it is a store that tests read
// back; Shader (render_objects.h) offers it as its static functions. Main thread only.
#include <array>
#include <map>
#include <set>
#include <string>

#include "platform/engine/math_types.h"

namespace qor::engine {

// Column-major 4x4 matrix, as the engine's.
struct Matrix4x4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    float at(int row, int column) const { return m[static_cast<std::size_t>(column * 4 + row)]; }
    static Matrix4x4 identity() { return {}; }
    // The rotation matrix of a unit quaternion.
    static Matrix4x4 Rotate(const Quaternion& q);
    friend bool operator==(const Matrix4x4&, const Matrix4x4&) = default;
};

class ShaderGlobals {
public:
    static void SetGlobalFloat(const std::string& name, float value) { Store().floats[name] = value; }
    static void SetGlobalVector(const std::string& name, const Vector4& value) { Store().vectors[name] = value; }
    static void SetGlobalColor(const std::string& name, const Color& value) { Store().colors[name] = value; }
    static void SetGlobalMatrix(const std::string& name, const Matrix4x4& value) { Store().matrices[name] = value; }
    // 0, zero or identity when never set.
    static float GetGlobalFloat(const std::string& name);
    static Vector4 GetGlobalVector(const std::string& name);
    static Color GetGlobalColor(const std::string& name);
    static Matrix4x4 GetGlobalMatrix(const std::string& name);
    // Whether any value of that name was set.
    static bool HasGlobal(const std::string& name);

    static void EnableKeyword(const std::string& keyword) { Store().keywords.insert(keyword); }
    static void DisableKeyword(const std::string& keyword) { Store().keywords.erase(keyword); }
    static bool IsKeywordEnabled(const std::string& keyword) { return Store().keywords.contains(keyword); }

    // Forgets every value and keyword (a new engine session; tests).
    static void ResetGlobals() { Store() = {}; }

private:
    struct Globals {
        std::map<std::string, float> floats;
        std::map<std::string, Vector4> vectors;
        std::map<std::string, Color> colors;
        std::map<std::string, Matrix4x4> matrices;
        std::set<std::string> keywords;
    };
    static Globals& Store();
};

}  // namespace qor::engine
