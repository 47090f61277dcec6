#pragma once
// The host's interface drawing, headless: canvases, the canvas renderers that
// record what each element would draw, canvas groups and raycast filters.
// Once per host frame (after the late updates) the objects under root canvases
// whose rectangle changed size are told, the canvases announce that they are
// about to render, then every root canvas numbers its renderers' depths in
// hierarchy order. Enabling or disabling a canvas tells the behaviours under it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/base/math_types.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/object.h"
#include "platform/engine/render/render_objects.h"

namespace qor::engine {

class RectTransform;

enum class RenderMode : int { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of a drawn interface: how it is placed on the screen, which camera
// draws it, and its sorting.
class Canvas final : public Behaviour {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<Canvas>(*this); }
    void RemapReferences(const ObjectRemap& remap) override { remap(worldCamera); }

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Handle<Camera> worldCamera;
    float scaleFactor = 1.0f;
    float referencePixelsPerUnit = 100.0f;
    bool pixelPerfect = false;
    bool overrideSorting = false;
    int sortingLayerID = 0;
    int sortingOrder = 0;
    int targetDisplay = 0;

    // No enabled canvas above it.
    bool isRootCanvas() const;
    // The outermost enabled canvas among the object and its parents (itself at the root).
    Canvas& rootCanvas();
    // The draw position of the root canvas in the last update: overlay canvases by sorting order.
    int renderOrder() const;
    // The layer's place in the sorting layers.
    int sortingLayerValue() const;

    // Listeners of the notification, called in the order added without copying
    // the list (the notification runs every frame).
    class Listeners {
    public:
        int Add(std::function<void()> f);
        void Remove(int token);
        std::size_t size() const { return entries_.size(); }
        void Invoke();

    private:
        std::vector<std::pair<int, std::function<void()>>> entries_;
        int next_ = 1;
        bool invoking_ = false;
    };
    // Raised once per host frame before the canvases render.
    static Listeners& willRenderCanvases();
    // The notification and the depth numbering, as the host does each frame.
    static void ForceUpdateCanvases();
    // Enabled canvases in the order they were enabled; valid until one is enabled or disabled.
    static const std::vector<Canvas*>& enabledCanvases();

    // The default material of interface elements and the 4 x 4 white texture.
    static Handle<Material> GetDefaultCanvasMaterial();
    static Handle<Texture2D> whiteTexture();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    int renderOrder_ = 0;
};

// What one interface element would draw, recorded for inspection.
class CanvasRenderer final : public Component {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<CanvasRenderer>(*this); }

    bool cull = false;
    bool hasMoved = false;
    // The element's place in its canvas's last update, -1 before one.
    int absoluteDepth = -1;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float clippingSoftnessX = 0.0f;
    float clippingSoftnessY = 0.0f;
    bool hasRectClipping() const { return rectClipping_; }
    const Rect& clipRect() const { return clipRect_; }
    void EnableRectClipping(const Rect& rect) {
        rectClipping_ = true;
        clipRect_ = rect;
    }
    void DisableRectClipping() { rectClipping_ = false; }

    // Copies the streams (keeping this renderer's capacity); how often a mesh was set.
    void SetMesh(const Mesh& mesh);
    // SetMesh for a scratch mesh the caller fills anew each time: a stream with
    // the same room on both sides is exchanged, not copied, so no room moves
    // between meshes; `from` keeps unspecified contents.
    void TakeMesh(Mesh& from);
    // SetMesh without the copy: `write` fills the mesh in place (the streams keep
    // their capacity) and it counts as set once `write` returns.
    template <typename Write>
    void WriteMesh(Write&& write) {
        write(mesh_);
        ++meshUpdates_;
    }
    const Mesh& mesh() const { return mesh_; }
    int meshUpdates() const { return meshUpdates_; }
    int materialCount() const { return static_cast<int>(materials_.size()); }
    void SetMaterialCount(int count) { materials_.resize(count > 0 ? static_cast<std::size_t>(count) : 0); }
    void SetMaterial(const Handle<Material>& material, int index);
    Handle<Material> GetMaterial(int index = 0) const;
    void SetTexture(const Handle<Texture2D>& texture) { texture_ = texture; }
    const Handle<Texture2D>& texture() const { return texture_; }
    void SetAlphaTexture(const Handle<Texture2D>& texture) { alphaTexture_ = texture; }
    const Handle<Texture2D>& alphaTexture() const { return alphaTexture_; }
    // A stencil mask's undo: drawn after the element's children.
    bool hasPopInstruction = false;
    int popMaterialCount() const { return static_cast<int>(popMaterials_.size()); }
    void SetPopMaterialCount(int count) { popMaterials_.resize(count > 0 ? static_cast<std::size_t>(count) : 0); }
    void SetPopMaterial(const Handle<Material>& material, int index);
    Handle<Material> GetPopMaterial(int index) const;
    // Drops the mesh, materials and texture.
    void Clear();

private:
    Mesh mesh_;
    int meshUpdates_ = 0;
    std::vector<Handle<Material>> materials_;
    Handle<Texture2D> texture_;
    Handle<Texture2D> alphaTexture_;
    std::vector<Handle<Material>> popMaterials_;
    bool rectClipping_ = false;
    Rect clipRect_;
};

// The engine's hook through which components refuse raycast hits.
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

class CanvasGroup final : public Behaviour, public ICanvasRaycastFilter {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<CanvasGroup>(*this); }
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
    bool IsRaycastLocationValid(Vector2, const Camera*) const override { return blocksRaycasts; }
};

// The project's sorting layers in drawing order; id 0 is "Default".
namespace SortingLayers {
struct Layer {
    int id = 0;
    std::string name;
};
// Replaces the table; an empty one restores {0, "Default"}.
void Set(std::vector<Layer> layers);
// The layer's position in the table; 0 for an unknown id.
int GetLayerValueFromID(int id);
}  // namespace SortingLayers

// The engine's snapping of interface rectangles and points to whole pixels of the canvas.
namespace RectTransformUtility {
Rect PixelAdjustRect(const RectTransform& rect, const Canvas& canvas);
Vector2 PixelAdjustPoint(Vector2 point, const Canvas& canvas);
}  // namespace RectTransformUtility

}  // namespace qor::engine
