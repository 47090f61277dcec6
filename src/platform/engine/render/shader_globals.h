#pragma once
// The engine's global shader state: values every material can read by name, and
// keywords switched on for every shader. Headless it is a store that tests read
// back; Shader (render_objects.h) offers it as its static functions. Main thread only.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/base/math_types.h"
#include "platform/engine/render/render_names.h"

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
    // By name, or by RenderNames id (what command lists hold).
    static void SetGlobalFloat(std::string_view name, float value) { SetGlobalFloat(RenderNames::Id(name), value); }
    static void SetGlobalVector(std::string_view name, const Vector4& value) {
        SetGlobalVector(RenderNames::Id(name), value);
    }
    static void SetGlobalColor(std::string_view name, const Color& value) {
        SetGlobalColor(RenderNames::Id(name), value);
    }
    static void SetGlobalMatrix(std::string_view name, const Matrix4x4& value) {
        SetGlobalMatrix(RenderNames::Id(name), value);
    }
    static void SetGlobalFloat(int id, float value) { Slot(Store().floats, id) = value; }
    static void SetGlobalVector(int id, const Vector4& value) { Slot(Store().vectors, id) = value; }
    static void SetGlobalColor(int id, const Color& value) { Slot(Store().colors, id) = value; }
    static void SetGlobalMatrix(int id, const Matrix4x4& value) { Slot(Store().matrices, id) = value; }
    // 0, zero or identity when never set.
    static float GetGlobalFloat(std::string_view name);
    static Vector4 GetGlobalVector(std::string_view name);
    static Color GetGlobalColor(std::string_view name);
    static Matrix4x4 GetGlobalMatrix(std::string_view name);
    // Whether any value of that name was set.
    static bool HasGlobal(std::string_view name);

    static void EnableKeyword(std::string_view keyword) { EnableKeyword(RenderNames::Id(keyword)); }
    static void DisableKeyword(std::string_view keyword) { DisableKeyword(RenderNames::Id(keyword)); }
    static void EnableKeyword(int id) { Slot(Store().keywords, id) = true; }
    static void DisableKeyword(int id) { Slot(Store().keywords, id) = false; }
    static bool IsKeywordEnabled(std::string_view keyword);

    // Forgets every value and keyword (a new engine session; tests).
    static void ResetGlobals() { Store() = {}; }

private:
    // By RenderNames id; a name never set has no value.
    struct Globals {
        std::vector<std::optional<float>> floats;
        std::vector<std::optional<Vector4>> vectors;
        std::vector<std::optional<Color>> colors;
        std::vector<std::optional<Matrix4x4>> matrices;
        std::vector<std::optional<bool>> keywords;
    };
    static Globals& Store();
    // Grows only for a name not seen before.
    template <class T>
    static std::optional<T>& Slot(std::vector<std::optional<T>>& values, int id) {
        const auto at = static_cast<std::size_t>(id);
        if (at >= values.size()) values.resize(at + 1);
        return values[at];
    }
};

}  // namespace qor::engine
