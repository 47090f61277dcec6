#pragma once
// Stencil copies of interface materials, shared by reference count: one copy
// per base material and stencil setting, destroyed with its last user.
#include <string>
#include <vector>

#include "platform/engine/render/render_objects.h"

namespace qor {

// The engine's own comparisons and stencil operations.
using StencilOp = engine::StencilOp;
using CompareFunction = engine::CompareFunction;
// Channel bits; All is 15.
enum class ColorWriteMask { None = 0, Alpha = 1, Blue = 2, Green = 4, Red = 8, All = 15 };

class StencilMaterial {
public:
    // The interface shaders' switch for discarding transparent pixels under a mask.
    static constexpr const char* kAlphaClipKeyword = "UI_ALPHACLIP";

    static engine::Handle<engine::Material> Add(const engine::Handle<engine::Material>& baseMat, int stencilID,
                                                StencilOp operation, CompareFunction compareFunction,
                                                ColorWriteMask colorWriteMask, int readMask = 255, int writeMask = 255);
    static void Remove(const engine::Handle<engine::Material>& customMat);
    static void ClearAll();
    // Users of the copy, 0 when it is not in the cache.
    static int UseCount(const engine::Handle<engine::Material>& customMat);
    static int entryCount();

private:
    struct MatEntry {
        engine::Handle<engine::Material> baseMat;
        engine::Handle<engine::Material> customMat;
        int count = 0;
        int stencilId = 0;
        StencilOp operation = StencilOp::Keep;
        CompareFunction compareFunction = CompareFunction::Always;
        int readMask = 0;
        int writeMask = 0;
        bool useAlphaClip = false;
        ColorWriteMask colorMask = ColorWriteMask::All;
    };
    static std::vector<MatEntry>& m_List();
};

}  // namespace qor
