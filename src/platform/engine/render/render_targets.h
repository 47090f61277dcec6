#pragma once
// Render targets, record-only: texture descriptions, handles that own a render
// texture allocated at a scale of a description, temporary textures, global
// texture bindings, and the render log that every allocation, release and
// executed render command appends to (what tests read back). Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/base/math_types.h"
#include "platform/engine/core/object.h"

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

private:
    // The formats the device lacks; a fresh process has every one.
    static std::set<RenderTextureFormat>& Unsupported();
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
    // The name's RenderNames id, looked up again only when the name changed.
    int NameId() const;

private:
    mutable int nameId_ = -1;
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
RTHandlePtr Alloc(std::string_view name);
// Frees the handle's texture (logged "release <name>") and clears the pointer;
// nothing for none or the camera target. A handle and texture nobody else holds
// any more are made again by a later allocation instead of new ones.
void Release(RTHandlePtr& handle);
}  // namespace RTHandles

namespace RenderingUtils {
// Keeps the handle when its texture still exists and matches the description,
// scale and sampling; otherwise releases it and allocates a new one (logged
// "allocate <name> <width>x<height>"). True when it allocated.
bool ReAllocateIfNeeded(RTHandlePtr& handle, const RenderTextureDescriptor& descriptor, Vector2 scale,
                        FilterMode filterMode, TextureWrapMode wrapMode, int anisoLevel, float mipMapBias,
                        std::string_view name);
}  // namespace RenderingUtils

// Textures bound for every shader by name.
class GlobalTextures {
public:
    // Logged "global texture <name> = <handle>".
    static void Set(std::string_view name, const RTHandlePtr& handle);
    static void Set(int nameId, const RTHandlePtr& handle);
    // The handle last bound under the name, or none.
    static RTHandlePtr Get(std::string_view name);
    static void Reset();
};

// What the headless renderer did, as plain records: a tag and fields read by
// kind, so a frame appends without allocating; the text tests read is formed
// when read. Name fields are RenderNames ids, -1 for none (absent where marked).
enum class RenderCommandKind : std::uint8_t {
    GlobalFloat,     // a name, v[0]
    GlobalVector,    // a name, v
    GlobalColor,     // a name, v
    GlobalMatrix,    // a name, b the matrix in its list
    EnableKeyword,   // a name
    DisableKeyword,  // a name
    Clear,           // flags the clear flags, v the colour
    Target,          // a colour, b depth (absent)
    Blit,            // a source, b destination, c material (absent), d pass, flags the filter
    GlobalTexture,   // a name, b the handle's name (in a list: the texture in its list)
    BeginSample,     // a name
    EndSample,       // a name
    Draw,            // a override material (absent), b its pass, c layer mask, d/e pass names, flags DrawFlag
    Skybox,          // a camera name
    // Entries of the render log only.
    Allocate,       // a name, b width, c height
    Release,        // a name
    RenderCamera,   // a camera name
    InvertCulling,  // flags 1 for on
    Text,           // a the line in the log's free lines
};

// The engine's depth and stencil comparisons and stencil operations, by its values.
enum class CompareFunction : int {
    Disabled = 0,
    Never = 1,
    Less = 2,
    Equal = 3,
    LessEqual = 4,
    Greater = 5,
    NotEqual = 6,
    GreaterEqual = 7,
    Always = 8
};
enum class StencilOp : int {
    Keep = 0,
    Zero = 1,
    Replace = 2,
    IncrementSaturate = 3,
    DecrementSaturate = 4,
    Invert = 5,
    IncrementWrap = 6,
    DecrementWrap = 7
};

// The value's name ("LessEqual", "Replace"); "?" for none of the values.
const char* CompareFunctionName(CompareFunction f);
const char* StencilOpName(StencilOp op);

// The draw's switches in RenderCommand::flags. The values of each override that
// is on follow the draw's pass names in the ids beside the records, in this
// order: depth (write, compare), stencil (reference, compare, pass, fail,
// depth-fail), camera (restore, field of view and the offset's four components
// as float bits).
enum DrawFlag : std::uint8_t {
    kDrawTransparent = 1,
    kDrawNoPerObjectData = 2,
    kDrawDepth = 4,
    kDrawStencil = 8,
    kDrawCamera = 16
};
constexpr int kDrawDepthValues = 2;
constexpr int kDrawStencilValues = 5;
constexpr int kDrawCameraValues = 6;
// How many override values follow a draw's pass names.
constexpr int DrawOverrideValues(std::uint8_t flags) {
    return ((flags & kDrawDepth) != 0 ? kDrawDepthValues : 0) + ((flags & kDrawStencil) != 0 ? kDrawStencilValues : 0) +
           ((flags & kDrawCamera) != 0 ? kDrawCameraValues : 0);
}

struct RenderCommand {
    RenderCommandKind kind = RenderCommandKind::Text;
    std::uint8_t flags = 0;
    int a = -1;
    int b = -1;
    int c = -1;
    // A draw's pass names: `e` ids from `d` in the ids beside the records.
    int d = 0;
    int e = 0;
    std::array<float, 4> v{};
};

// What the headless renderer was asked to do, in order.
class RenderLog {
public:
    // A free line (rare entries; it is kept as text).
    static void Add(std::string entry);
    // A command's entry; a draw's pass names are read from `passIds` (d, e).
    static void Add(const RenderCommand& entry, std::span<const int> passIds = {});
    // The entries as text, formed when read; valid until the log next changes.
    static const std::vector<std::string>& entries();
    // The entries as recorded; valid until the log next changes.
    static std::span<const RenderCommand> records();
    // Keeps the room, so a log cleared every frame stops allocating.
    static void Clear();
    // Off by default; tests and the benchmark switch it on.
    static void SetEnabled(bool enabled);
    static bool enabled();
};

}  // namespace qor::engine
