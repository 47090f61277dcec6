#pragma once
// Render targets, record-only: texture descriptions, handles that own a render
// texture allocated at a scale of a description, temporary textures, global
// texture bindings, and the render log that every allocation, release and
// executed render command appends to (what tests read back). Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math_types.h"
#include "platform/engine/object.h"

namespace qor::engine {

class RenderTexture;

// The engine's render texture formats (its numbering).
enum class RenderTextureFormat : int {
    ARGB32 = 0,
    Depth = 1,
    ARGBHalf = 2,
    Shadowmap = 3,
    RGB565 = 4,
    Default = 7,
    DefaultHDR = 9,
    ARGB64 = 10,
    RGHalf = 13,
    RHalf = 15,
    RGBA64UNorm = 41,
};

// The formats this device can render into; tests switch one off.
class SystemInfo {
public:
    static bool SupportsRenderTextureFormat(RenderTextureFormat format);
    static void SetRenderTextureFormatSupport(RenderTextureFormat format, bool supported);
    // Every format supported again.
    static void ResetFormatSupport();
};

enum class FilterMode : int { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode : int { Repeat = 0, Clamp = 1 };

struct RenderTextureDescriptor {
    int width = 0;
    int height = 0;
    RenderTextureFormat colorFormat = RenderTextureFormat::Default;
    // 0 none, 16, 24 or 32.
    int depthBufferBits = 0;
    bool autoGenerateMips = false;
    int msaaSamples = 1;
    friend bool operator==(const RenderTextureDescriptor&, const RenderTextureDescriptor&) = default;
};

// A render target: a texture of the handle's own, the camera's target, or a
// name only (a global texture looked up when drawn).
class RTHandle {
public:
    std::string name;
    bool isCameraTarget = false;
    std::shared_ptr<RenderTexture> texture;
    RenderTextureDescriptor descriptor;
    Vector2 scale{1.0f, 1.0f};
    FilterMode filterMode = FilterMode::Point;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    int anisoLevel = 1;
    float mipMapBias = 0.0f;
};
using RTHandlePtr = std::shared_ptr<RTHandle>;

// The size of a description at a scale: each side rounded down after a
// tolerance of 1/1000 pixel (so 0.7 of 1920 is 1344 despite float error), at
// least 1.
int ScaledLength(int length, float scale);

namespace RTHandles {
// The camera's own target; one handle for every camera.
const RTHandlePtr& CameraTarget();
// A handle naming a global texture, owning nothing.
RTHandlePtr Alloc(const std::string& name);
// Frees the handle's texture (logged "release <name>") and clears the pointer;
// nothing for none or the camera target.
void Release(RTHandlePtr& handle);
}  // namespace RTHandles

namespace RenderingUtils {
// Keeps the handle when its texture still exists and matches the description,
// scale and sampling; otherwise releases it and allocates a new one (logged
// "allocate <name> <width>x<height>"). True when it allocated.
bool ReAllocateIfNeeded(RTHandlePtr& handle, const RenderTextureDescriptor& descriptor, Vector2 scale,
                        FilterMode filterMode, TextureWrapMode wrapMode, int anisoLevel, float mipMapBias,
                        const std::string& name);
}  // namespace RenderingUtils

// Textures bound for every shader by name.
class GlobalTextures {
public:
    // Logged "global texture <name> = <handle>".
    static void Set(const std::string& name, const RTHandlePtr& handle);
    // The handle last bound under the name, or none.
    static RTHandlePtr Get(const std::string& name);
    static void Reset();
};

// What the headless renderer was asked to do, in order.
class RenderLog {
public:
    static void Add(std::string entry);
    static const std::vector<std::string>& entries();
    static void Clear();
    // Off by default; tests and the benchmark switch it on.
    static void SetEnabled(bool enabled);
    static bool enabled();
};

}  // namespace qor::engine
