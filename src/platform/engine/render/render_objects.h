#pragma once
// Property bags standing in for the host's drawing: assets (mesh, material,
// texture, sprite, font) and the components that show them. Nothing is drawn;
// they hold what the program writes so tests can read it back.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/base/math_types.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/object.h"
#include "platform/engine/render/material_property_block.h"
#include "platform/engine/render/mesh_layout.h"
#include "platform/engine/render/render_targets.h"
#include "platform/engine/render/shader_globals.h"

namespace qor {
template <typename T>
struct QorReflect;
}  // namespace qor

namespace qor::engine {

class Mesh final : public Object {
public:
    using Object::Object;
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<int> triangles;
    // The interface's streams: byte colours, four 4-D UV channels, normals, tangents.
    std::vector<Color32> colors32;
    std::vector<Vector4> uvChannels[4];
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
    // Set by RecalculateBounds (empty at the origin for no vertices).
    Bounds bounds;
    void RecalculateBounds();

    // Marks a mesh rewritten every frame; recorded only.
    void MarkDynamic() { dynamic_ = true; }
    bool isDynamic() const { return dynamic_; }

    // Sends the arrays to the graphics device; with `markNoLongerReadable` the
    // host would drop its copy. Headless both are recorded only: the arrays stay.
    void UploadMeshData(bool markNoLongerReadable) {
        ++uploads_;
        if (markNoLongerReadable) readable_ = false;
    }
    int uploadCount() const { return uploads_; }
    bool isReadable() const { return readable_; }

    // The raw buffers. Sizes are checked: a count, range or layout the buffers do
    // not hold throws EngineArgumentError and changes nothing. Room is kept across
    // Clear and smaller sizes, so a mesh rebuilt each frame stops allocating.
    //
    // `count` vertices of one interleaved stream; contents kept up to the new size.
    void SetVertexBufferParams(int count, std::span<const VertexAttributeDescriptor> layout);
    // Copies data[dataStart, dataStart + count) to vertices [meshStart, ...); T is
    // one vertex of the layout.
    template <typename T>
    void SetVertexBufferData(std::span<const T> data, int dataStart, int meshStart, int count) {
        static_assert(std::is_trivially_copyable_v<T>);
        WriteVertices(data.data(), data.size(), sizeof(T), dataStart, meshStart, count);
    }
    void SetIndexBufferParams(int count, IndexFormat format);
    void SetIndexBufferData(std::span<const std::uint16_t> data, int dataStart, int meshStart, int count);
    // Replaces the sub-meshes; each range must lie in the index buffer.
    void SetSubMeshes(std::span<const SubMeshDescriptor> descriptors);
    // Empties the buffers, the layout, the sub-meshes and the plain arrays above.
    void Clear();

    // Takes the raw buffers, layout and sub-meshes of `from`, keeping this capacity.
    void CopyRawBuffers(const Mesh& from);

    int vertexBufferCount() const { return vertexCount_; }
    int vertexStride() const { return stride_; }
    const std::vector<VertexAttributeDescriptor>& vertexLayout() const { return layout_; }
    // Vertex `index` read back as a T of the stride's size.
    template <typename T>
    T GetVertex(int index) const {
        static_assert(std::is_trivially_copyable_v<T>);
        T out;
        std::memcpy(&out, VertexAt(index, sizeof(T)), sizeof(T));
        return out;
    }
    IndexFormat indexFormat() const { return indexFormat_; }
    const std::vector<std::uint32_t>& indexBuffer() const { return indices_; }
    const std::vector<SubMeshDescriptor>& subMeshes() const { return subMeshes_; }

private:
    void WriteVertices(const void* data, std::size_t dataCount, std::size_t size, int dataStart, int meshStart,
                       int count);
    const std::byte* VertexAt(int index, std::size_t size) const;

    bool dynamic_ = false;
    int uploads_ = 0;
    bool readable_ = true;
    int vertexCount_ = 0;
    int stride_ = 0;
    std::vector<VertexAttributeDescriptor> layout_;
    std::vector<std::byte> vertexBytes_;
    IndexFormat indexFormat_ = IndexFormat::UInt16;
    std::vector<std::uint32_t> indices_;
    std::vector<SubMeshDescriptor> subMeshes_;
};

class Texture2D;

// A shader known by name. Headless every name is built in: Find gives the one
// shader of that name, made on first use (none for the empty name). Main thread.
class Shader final : public Object, public ShaderGlobals {
public:
    using Object::Object;
    static Handle<Shader> Find(const std::string& name);
    // The id of a shader property name, the same for the name for the whole
    // process; ids are only a faster way to name properties, never stored.
    static int PropertyToID(const std::string& name);
    // The name of an id PropertyToID gave; EngineArgumentError for any other.
    static const std::string& PropertyName(int id);
};

class Material final : public Object {
public:
    using Object::Object;
    // A material of the named shader (the name is also the material's).
    static Handle<Material> WithShader(const std::string& shader);
    // A new material with the source's name and properties, drawn by `shader`.
    static Handle<Material> CopyWithShader(const Material& source, const Shader& shader);
    std::string shaderName;
    int renderQueue = 2000;
    // Shader tags the material overrides ("RenderType" and the like).
    void SetOverrideTag(const std::string& tag, const std::string& value) { tags_[tag] = value; }
    // The material's override of the tag, else the shader's (headless shaders
    // declare none), else `defaultValue`; the fallback search changes nothing here.
    std::string GetTag(const std::string& tag, bool searchFallbacks, const std::string& defaultValue = {}) const;
    Handle<Texture2D> mainTexture;
    // The "_Color" property; white until set.
    Color color() const { return colors_.contains("_Color") ? colors_.at("_Color") : Color{1.0f, 1.0f, 1.0f, 1.0f}; }
    void SetColor(const Color& value) { colors_["_Color"] = value; }
    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    // 0 when never set.
    float GetFloat(const std::string& property) const;
    void SetColor(const std::string& property, const Color& value) { colors_[property] = value; }
    Color GetColor(const std::string& property) const;
    void SetVector(const std::string& property, const Vector4& value) { vectors_[property] = value; }
    // Zero when never set.
    Vector4 GetVector(const std::string& property) const {
        auto it = vectors_.find(property);
        return it == vectors_.end() ? Vector4{} : it->second;
    }
    void SetInt(const std::string& property, int value) { ints_[property] = value; }
    // 0 when never set.
    int GetInt(const std::string& property) const;
    bool HasProperty(const std::string& property) const {
        return floats_.contains(property) || colors_.contains(property) || ints_.contains(property);
    }
    void EnableKeyword(const std::string& keyword) { keywords_[keyword] = true; }
    void DisableKeyword(const std::string& keyword) { keywords_[keyword] = false; }
    bool IsKeywordEnabled(const std::string& keyword) const {
        auto it = keywords_.find(keyword);
        return it != keywords_.end() && it->second;
    }
    // Hidden from the editor and never written to a scene; recorded only.
    bool hideAndDontSave = false;
    const std::map<std::string, float>& floats() const { return floats_; }
    const std::map<std::string, Color>& colors() const { return colors_; }
    void SetTexture(const std::string& property, const Handle<Texture2D>& value) { textures_[property] = value; }
    // None when never set.
    Handle<Texture2D> GetTexture(const std::string& property) const {
        auto it = textures_.find(property);
        return it == textures_.end() ? Handle<Texture2D>() : it->second;
    }
    // The same by property id (Shader::PropertyToID).
    void SetFloat(int id, float value) { SetFloat(Shader::PropertyName(id), value); }
    float GetFloat(int id) const { return GetFloat(Shader::PropertyName(id)); }
    void SetColor(int id, const Color& value) { SetColor(Shader::PropertyName(id), value); }
    Color GetColor(int id) const { return GetColor(Shader::PropertyName(id)); }
    void SetTexture(int id, const Handle<Texture2D>& value) { SetTexture(Shader::PropertyName(id), value); }
    Handle<Texture2D> GetTexture(int id) const { return GetTexture(Shader::PropertyName(id)); }

private:
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::map<std::string, int> ints_;
    std::map<std::string, Vector4> vectors_;
    std::map<std::string, bool> keywords_;
    std::map<std::string, Handle<Texture2D>> textures_;
    std::map<std::string, std::string> tags_;
};

// How a texture's texels are stored.
enum class TextureFormat : int { Alpha8 = 1, RGB24 = 3, RGBA32 = 4 };

class Texture2D final : public Object {
public:
    using Object::Object;
    // A readable texture of the size, every texel clear. With `mipChain` it has
    // the full chain of levels (each half the one before, down to 1 x 1), made
    // by Apply(true). A `linear` texture is sampled as stored, not as sRGB.
    // EngineArgumentError for a size below 1 on an axis.
    static Handle<Texture2D> Create(std::string name, int width, int height, TextureFormat format, bool mipChain,
                                    bool linear);

    int width = 0;
    int height = 0;
    TextureFormat format = TextureFormat::RGBA32;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;
    FilterMode filterMode = FilterMode::Bilinear;
    bool linear = false;
    // Pixels readable by the program: `pixels` holds width x height colours, row by row from the bottom.
    bool isReadable = false;
    std::vector<Color> pixels;
    // One texel in UV units; zero for an empty texture.
    Vector2 texelSize() const {
        return {width > 0 ? 1.0f / static_cast<float>(width) : 0.0f,
                height > 0 ? 1.0f / static_cast<float>(height) : 0.0f};
    }
    // Bilinear sample at (u, v), clamped to the edges. Throws EngineError when
    // the texture is not readable or its pixels do not match its size.
    Color GetPixelBilinear(float u, float v) const;

    // Levels including the first; 1 without a chain.
    int mipmapCount() const { return hasMipChain_ ? static_cast<int>(mips_.size()) + 1 : 1; }
    bool hasMipChain() const { return hasMipChain_; }
    // The texels of a level, row by row from the bottom; level 0 is `pixels`.
    // Valid until the next Apply. EngineArgumentError outside 0..mipmapCount()-1.
    const std::vector<Color>& MipPixels(int level) const;
    // Level 0 from `data` (width x height texels, row by row from the bottom);
    // EngineArgumentError when the count does not match the size.
    void SetPixelData(std::vector<Color> data);
    // Hands the pixels to the renderer; with `updateMipmaps` the lower levels are
    // remade from level 0 (each texel the mean of the 2 x 2 above it).
    void Apply(bool updateMipmaps);
    // How often Apply ran; the renderer uploads once per call.
    int applyCount() const { return applyCount_; }

private:
    bool hasMipChain_ = false;
    std::vector<std::vector<Color>> mips_;
    int applyCount_ = 0;
};

// A texture the engine renders into.
class RenderTexture final : public Object {
public:
    using Object::Object;
    int width = 0;
    int height = 0;
    RenderTextureFormat format = RenderTextureFormat::Default;
    // Bits of the depth buffer: 0, 16, 24 or 32.
    int depth = 0;
    // Allocates the memory at the current size; logged "create <name> <w>x<h>".
    void Create();
    // Frees the memory, keeping the settings; logged "release <name>" when created.
    void Release();
    // Drops the contents; recorded only.
    void DiscardContents() {}
    bool IsCreated() const { return created_; }

private:
    bool created_ = false;
};

class Sprite final : public Object {
public:
    using Object::Object;
    Handle<Texture2D> texture;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    // The sprite's own mesh: 2D vertices in local units, 16-bit triangle indices
    // and texture coordinates, and its local bounds.
    std::vector<Vector2> vertices;
    std::vector<std::uint16_t> triangles;
    std::vector<Vector2> uv;
    Bounds bounds;
    // Left, bottom, right, top, in pixels: the nine-slice border and the transparent margins.
    Vector4 border;
    Vector4 padding;
    // Packed into an atlas (its texture then holds other sprites too).
    bool packed = false;
    // The alpha channel kept in a texture of its own, or none.
    Handle<Texture2D> associatedAlphaSplitTexture;
    // Where the sprite lies in its texture: `rect` unless set.
    Rect textureRect() const { return textureRect_.width > 0 || textureRect_.height > 0 ? textureRect_ : rect; }
    void SetTextureRect(const Rect& r) { textureRect_ = r; }

private:
    Rect textureRect_;
};

class Font final : public Object {
public:
    using Object::Object;
    int fontSize = 16;
    int lineHeight = 16;
    // A dynamic font renders glyphs at any size; a fixed one only at fontSize.
    bool dynamic = true;
    // Draws the glyphs; its main texture is the glyph texture.
    Handle<Material> material;
};

// A font asset of the rich-text package.
class RichTextFont final : public Object {
public:
    using Object::Object;
    Handle<Font> sourceFont;
};

// Same numbering as the framework's camera clear flags.
enum class CameraClearFlags : int { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera final : public Component {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<Camera>(*this); }
    bool enabled = true;
    bool orthographic = false;
    float orthographicSize = 5.0f;
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    int cullingMask = -1;
    float depth = 0.0f;
    // 0 takes the screen size of the host loop's device.
    int pixelWidth = 0;
    int pixelHeight = 0;
    int targetDisplay = 0;
    // Renders into this texture instead of the screen when set.
    Handle<RenderTexture> targetTexture;
    // Game unless an editor or reflection camera (render_pipeline.h's CameraType bits).
    int cameraType = 1;
    // Width over height; 0 takes the pixel size's.
    float aspect = 0.0f;
    bool allowHDR = true;
    bool allowMSAA = true;
    // Set in place of the matrices the transform and lens give (camera_matrices.h).
    std::optional<Matrix4x4> worldToCameraMatrixOverride;
    std::optional<Matrix4x4> projectionMatrixOverride;
    // The size rendered at: the target texture's, else pixelWidth/pixelHeight when
    // set, else the screen's (screen.h).
    int targetPixelWidth() const;
    int targetPixelHeight() const;
    // The first enabled camera on an active object tagged "MainCamera" in the
    // active scene, or none.
    static Handle<Camera> main();
};

// Whether a camera asks for a texture itself or as the pipeline's settings say.
enum class CameraOverrideOption : int { Off = 0, On = 1, UsePipelineSettings = 2 };

enum class CameraRenderType : int { Base = 0, Overlay = 1 };

// The render pipeline's extra data on a camera.
class CameraRenderData final : public Component {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<CameraRenderData>(*this); }
    void RemapReferences(const ObjectRemap& remap) override {
        for (Handle<Camera>& camera : cameraStack) remap(camera);
    }
    // An overlay camera renders only as part of a base camera's stack, after it and
    // into its target.
    CameraRenderType renderType = CameraRenderType::Base;
    std::vector<Handle<Camera>> cameraStack;
    bool renderPostProcessing = false;
    // Which of the pipeline's renderers draws the camera; recorded only.
    int rendererIndex = 0;
    bool renderShadows = true;
    CameraOverrideOption requiresDepthOption = CameraOverrideOption::UsePipelineSettings;
    CameraOverrideOption requiresColorOption = CameraOverrideOption::UsePipelineSettings;
};

class Skybox final : public Component {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<Skybox>(*this); }
    Handle<Material> material;
};

class MeshFilter final : public Component {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<MeshFilter>(*this); }
    Handle<Mesh> sharedMesh;
};

class MeshRenderer final : public Component {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<MeshRenderer>(*this); }
    bool enabled = true;
    // The first of the shared materials; setting it alone draws with it alone.
    Handle<Material> sharedMaterial;
    int sortingLayerID = 0;
    int sortingOrder = 0;
    // One material per sub-mesh, in order.
    void SetSharedMaterials(std::span<const Handle<Material>> materials);
    // What the renderer draws with: the list last set, or the shared material alone
    // once that was set on its own.
    std::vector<Handle<Material>> sharedMaterials() const;
    std::vector<Handle<Material>> materials() const { return sharedMaterials(); }
    // The renderer's own copies of its shared materials, made on first use, which
    // it then draws with (the engine's per-renderer material instances); changing
    // them leaves the shared materials alone. Valid while the renderer lives.
    const std::vector<Handle<Material>>& ownMaterials();
    // The world bounds of what it draws; set by the content (headless, nothing is measured).
    Bounds bounds;
    void SetPropertyBlock(const MaterialPropertyBlock& block) {
        propertyBlock_ = block;
        ++propertyBlockApplications_;
    }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = propertyBlock_; }
    // How often a block was applied, so tests can tell an application from none.
    int propertyBlockApplications() const { return propertyBlockApplications_; }

private:
    friend struct qor::QorReflect<MeshRenderer>;
    MaterialPropertyBlock propertyBlock_;
    int propertyBlockApplications_ = 0;
    std::vector<Handle<Material>> sharedMaterials_;
    std::vector<Handle<Material>> ownMaterials_;
    bool ownMade_ = false;
};

class SpriteRenderer final : public Component {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<SpriteRenderer>(*this); }
    bool enabled = true;
    Handle<Sprite> sprite;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    int sortingLayerID = 0;
    int sortingOrder = 0;
};

}  // namespace qor::engine
