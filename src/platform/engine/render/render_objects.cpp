/*
 * Checks, stores and derives the data behind meshes, textures, materials, cameras and renderers in
 * plain memory. Mesh buffers are built in order: vertex or index params fix the size, data writes
 * are checked against it, and sub-meshes are checked against the index buffer. A texture's texels
 * are written first, and Apply then derives the lower levels from them. Shaders and property ids
 * live in function-local tables shared by the whole process, and materials turn an id back into
 * its name before each lookup.
 */
#include "platform/engine/render/render_objects.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/core/scene.h"
#include "platform/engine/core/screen.h"

namespace qor::engine {

float Material::GetFloat(const std::string& property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

bool operator==(const MaterialPropertyBlock& a, const MaterialPropertyBlock& b) {
    return a.floats_ == b.floats_ && a.colors_ == b.colors_ && a.vectors_ == b.vectors_ && a.textures_ == b.textures_;
}

// The chain is sized here but stays clear until Apply(true) fills it. An 8 x 2 texture gets levels
// of 4 x 1, 2 x 1 and 1 x 1; a 1 x 1 texture gets none beyond level 0.
Handle<Texture2D> Texture2D::Create(std::string name, int width, int height, TextureFormat format, bool mipChain,
                                    bool linear) {
    if (width < 1 || height < 1)
        throw EngineArgumentError("Texture '" + name + "' needs a size of at least 1 x 1, not " +
                                  std::to_string(width) + " x " + std::to_string(height) + ".");
    // The name is moved away here, so the size check above, whose message uses it, has to come
    // first.
    auto texture = Handle<Texture2D>::Make(std::move(name));
    texture->width = width;
    texture->height = height;
    texture->format = format;
    texture->linear = linear;
    texture->isReadable = true;
    texture->hasMipChain_ = mipChain;
    texture->pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color{});
    if (mipChain) {
        int w = width, h = height;
        while (w > 1 || h > 1) {
            // Halving rounds down, and the floor of 1 keeps a narrow side alive while the longer
            // one goes on shrinking: 5 x 3 gives 2 x 1, then 1 x 1.
            w = std::max(1, w / 2);
            h = std::max(1, h / 2);
            texture->mips_.emplace_back(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), Color{});
        }
    }
    return texture;
}

const std::vector<Color>& Texture2D::MipPixels(int level) const {
    if (level < 0 || level >= mipmapCount())
        throw EngineArgumentError("Texture '" + name() + "' has no mip level " + std::to_string(level) + ".");
    // Level 0 lives in `pixels` and not in the chain, so level 1 is mips_[0].
    return level == 0 ? pixels : mips_[static_cast<std::size_t>(level) - 1];
}

// Leaves the lower levels as they were; Apply(true) has to follow for them to match.
void Texture2D::SetPixelData(std::vector<Color> data) {
    // A negative side counts as 0, since casting it straight to size_t would give a huge size. A
    // texture whose size was never set thus takes just an empty vector.
    if (data.size() != static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0)))
        throw EngineArgumentError("Texture '" + name() + "' takes " + std::to_string(width) + " x " +
                                  std::to_string(height) + " texels, not " + std::to_string(data.size()) + ".");
    pixels = std::move(data);
}

void Texture2D::Apply(bool updateMipmaps) {
    // Counted before the early return, so a call that remakes no levels still counts as an upload.
    ++applyCount_;
    if (!updateMipmaps || !hasMipChain_) return;
    // Each level is made from the one just above it, not from level 0, so the levels must be
    // filled in order, largest first.
    const std::vector<Color>* above = &pixels;
    int aw = width, ah = height;
    for (std::vector<Color>& level : mips_) {
        const int w = std::max(1, aw / 2), h = std::max(1, ah / 2);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                Color sum{};
                // A side of 1 above keeps its one texel on that axis.
                const int x1 = std::min(2 * x + 1, aw - 1), y1 = std::min(2 * y + 1, ah - 1);
                // Four texels are summed even when some coincide, which keeps the division by 4
                // right. Under a 4 x 1 level, texel 1 reads columns 2 and 3 of row 0 twice each,
                // giving their plain mean.
                for (const auto& [sx, sy] :
                     {std::pair{2 * x, 2 * y}, std::pair{x1, 2 * y}, std::pair{2 * x, y1}, std::pair{x1, y1}}) {
                    const Color& c = (*above)[static_cast<std::size_t>(sy) * static_cast<std::size_t>(aw) +
                                              static_cast<std::size_t>(sx)];
                    sum = Color{sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
                }
                level[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
                    Color{sum.r / 4, sum.g / 4, sum.b / 4, sum.a / 4};
            }
        }
        above = &level;
        aw = w;
        ah = h;
    }
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    if (!isReadable) {
        throw EngineError("Texture '" + name() + "' is not readable, its pixels cannot be accessed by the program.");
    }
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        throw EngineError("Texture '" + name() + "' has no pixels of its size.");
    }
    // Clamping the indices lets the sampler ask for neighbours one step outside the texture and
    // get the edge texel.
    const auto at = [this](int x, int y) -> const Color& {
        x = std::clamp(x, 0, width - 1);
        y = std::clamp(y, 0, height - 1);
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    };
    // Texel centres sit at half steps; non-finite coordinates sample the first texel.
    const float fx = std::isfinite(u) ? std::clamp(u, 0.0f, 1.0f) * static_cast<float>(width) - 0.5f : 0.0f;
    // With a height of 4, v = 0.5 gives 1.5: halfway between rows 1 and 2. v = 0 gives -0.5, so
    // rows -1 and 0 are asked for and both clamp to row 0.
    const float fy = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) * static_cast<float>(height) - 0.5f : 0.0f;
    // floor is needed because a plain cast rounds toward zero: -0.5 would become 0 and leave a
    // negative weight, where floor gives -1 and a weight of 0.5.
    const int x0 = static_cast<int>(std::floor(fx));
    const int y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(x0);
    const float ty = fy - static_cast<float>(y0);
    const auto mix = [](const Color& a, const Color& b, float t) {
        return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    };
    // Blends along x on both rows, then along y between the two results.
    return mix(mix(at(x0, y0), at(x0 + 1, y0), tx), mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx), ty);
}

int Material::GetInt(const std::string& property) const {
    auto it = ints_.find(property);
    return it == ints_.end() ? 0 : it->second;
}

std::string Material::GetTag(const std::string& tag, bool, const std::string& defaultValue) const {
    auto it = tags_.find(tag);
    return it == tags_.end() ? defaultValue : it->second;
}

// An unset property gives a default Color, even for "_Color", where color() gives white.
Color Material::GetColor(const std::string& property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Color{} : it->second;
}

namespace {
struct PropertyIds {
    std::map<std::string, int, std::less<>> ids;
    std::vector<std::string> names;
};
// Built on first use, so it is ready even when called during static initialisation. These ids are
// separate from those of RenderNames.
PropertyIds& propertyIds() {
    static PropertyIds table;
    return table;
}
}  // namespace

int Shader::PropertyToID(const std::string& name) {
    PropertyIds& table = propertyIds();
    // The id offered is the current length of `names`, so it equals the index the name is about to
    // take: the first name gets 0, the second 1. For a known name try_emplace changes nothing and
    // `it` points at the old entry.
    auto [it, added] = table.ids.try_emplace(name, static_cast<int>(table.names.size()));
    // Must happen for each added entry and no other, or ids and indexes in `names` drift apart.
    if (added) table.names.push_back(name);
    return it->second;
}

// The reference points into a vector that PropertyToID may grow, so use it before another name is
// added.
const std::string& Shader::PropertyName(int id) {
    const PropertyIds& table = propertyIds();
    if (id < 0 || static_cast<std::size_t>(id) >= table.names.size())
        throw EngineArgumentError("No shader property has the id " + std::to_string(id) + ".");
    return table.names[static_cast<std::size_t>(id)];
}

Handle<Shader> Shader::Find(const std::string& name) {
    static std::map<std::string, Handle<Shader>, std::less<>> shaders;
    if (name.empty()) return nullptr;
    // operator[] adds an empty handle for a new name, which the next line fills through the
    // reference.
    Handle<Shader>& shader = shaders[name];
    if (!shader) shader = Handle<Shader>::Make(name);
    return shader;
}

Handle<Material> Material::CopyWithShader(const Material& source, const Shader& shader) {
    // The copy constructor brings the property maps, tags, keywords and render queue along. Later
    // changes to these on one material do not reach the other, though both hold handles to the
    // same textures.
    Handle<Material> copy(std::make_shared<Material>(source));
    copy->shaderName = shader.name();
    return copy;
}

Handle<Material> Material::WithShader(const std::string& shader) {
    Handle<Material> material = Handle<Material>::Make(shader);
    material->shaderName = shader;
    return material;
}

// Reads the plain `vertices` array; the raw vertex buffer plays no part.
void Mesh::RecalculateBounds() {
    // Also guards front(), which must not be called on an empty vector.
    if (vertices.empty()) {
        bounds = {};
        return;
    }
    // Starting from a real vertex rather than zero keeps the origin out of the box when no vertex
    // lies there.
    Vector3 lo = vertices.front();
    Vector3 hi = lo;
    for (const Vector3& v : vertices) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    bounds.center = {(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f, (lo.z + hi.z) * 0.5f};
    // Extents are half the size: x from -1 to 3 gives a centre of 1 and an extent of 2.
    bounds.extents = {(hi.x - lo.x) * 0.5f, (hi.y - lo.y) * 0.5f, (hi.z - lo.z) * 0.5f};
}

void RenderTexture::Create() {
    created_ = true;
    // The log line is built only when logging is on, which spares the string work otherwise.
    if (RenderLog::enabled())
        RenderLog::Add("create " + name() + " " + std::to_string(width) + "x" + std::to_string(height));
}

void RenderTexture::Release() {
    // Makes a second release, or one before Create, do nothing and log nothing.
    if (!created_) return;
    created_ = false;
    if (RenderLog::enabled()) RenderLog::Add("release " + name());
}

// Width and height fall back separately, so a camera may set one and take the other from the
// screen.
int Camera::targetPixelWidth() const {
    if (targetTexture) return targetTexture->width;
    return pixelWidth > 0 ? pixelWidth : Screen::width();
}
int Camera::targetPixelHeight() const {
    if (targetTexture) return targetTexture->height;
    return pixelHeight > 0 ? pixelHeight : Screen::height();
}

Handle<Camera> Camera::main() {
    const Scene* scene = Scene::active();
    if (scene == nullptr) return nullptr;
    // Asked in every camera render, so the walk makes no lists.
    Handle<Camera> found;
    scene->ForEachObject([&found](const GameObject& go) {
        // The callback cannot stop the walk, so once a camera is found the remaining objects
        // return at once.
        if (found || !go.activeInHierarchy() || go.tag() != "MainCamera") return;
        go.ForEachComponent<Camera>([&found](Camera& camera, const std::shared_ptr<Component>& c) {
            if (!found && camera.enabled) found = Handle<Camera>(std::static_pointer_cast<Camera>(c));
        });
    });
    return found;
}

void MeshRenderer::SetSharedMaterials(std::span<const Handle<Material>> materials) {
    // The list and `sharedMaterial` are set together; sharedMaterials() relies on the first entry
    // matching to know the list still holds.
    sharedMaterials_.assign(materials.begin(), materials.end());
    sharedMaterial = materials.empty() ? Handle<Material>() : materials.front();
}

std::vector<Handle<Material>> MeshRenderer::sharedMaterials() const {
    // After the list {A, B} is set, assigning C to `sharedMaterial` breaks the match and gives
    // {C}. Assigning A again brings the match, and the whole list, back.
    if (!sharedMaterials_.empty() && sharedMaterials_.front() == sharedMaterial) return sharedMaterials_;
    if (!sharedMaterial) return {};
    return {sharedMaterial};
}

const std::vector<Handle<Material>>& MeshRenderer::ownMaterials() {
    // Made again only when the shared materials were replaced since.
    if (!ownMade_ || sharedMaterials() != ownMaterials_) {
        std::vector<Handle<Material>> copies;
        for (const Handle<Material>& m : sharedMaterials()) {
            // An empty slot stays empty, so each copy keeps its position and still pairs with the
            // same sub-mesh.
            copies.push_back(m ? Handle<Material>(std::make_shared<Material>(*m)) : Handle<Material>());
        }
        // Installing the copies as the shared materials makes the next call compare equal and skip
        // the work. It has to precede the move below, which empties `copies`.
        SetSharedMaterials(copies);
        ownMaterials_ = std::move(copies);
        ownMade_ = true;
    }
    return ownMaterials_;
}

namespace {

std::string Range(int start, int count) { return std::to_string(start) + " + " + std::to_string(count); }

// [start, start + count) lies in [0, size).
bool Inside(int start, int count, std::size_t size) {
    // Added in 64 bits, since a start near the int limit plus a count would overflow an int. A
    // count of 0 with start equal to size passes.
    return start >= 0 && count >= 0 && static_cast<std::int64_t>(start) + count <= static_cast<std::int64_t>(size);
}

}  // namespace

// Checks everything before the first member changes, so a throw leaves the old buffer whole.
void Mesh::SetVertexBufferParams(int count, std::span<const VertexAttributeDescriptor> layout) {
    if (count < 0) throw EngineArgumentError("Mesh " + name() + ": negative vertex count " + std::to_string(count));
    if (layout.empty()) throw EngineArgumentError("Mesh " + name() + ": a vertex layout needs an attribute");
    int stride = 0;
    for (const VertexAttributeDescriptor& d : layout) {
        if (d.stream != 0) throw EngineArgumentError("Mesh " + name() + ": only stream 0 is supported");
        if (d.dimension < 1 || d.dimension > 4)
            throw EngineArgumentError("Mesh " + name() + ": attribute dimension " + std::to_string(d.dimension));
        // Attributes are packed without gaps: three components of a 4-byte format add 12 bytes.
        stride += FormatSize(d.format) * d.dimension;
    }
    layout_.assign(layout.begin(), layout.end());
    stride_ = stride;
    vertexCount_ = count;
    // Keeps bytes, not vertices: if the stride changes, the old bytes are read under the new
    // layout.
    vertexBytes_.resize(static_cast<std::size_t>(count) * static_cast<std::size_t>(stride));
}

void Mesh::WriteVertices(const void* data, std::size_t dataCount, std::size_t size, int dataStart, int meshStart,
                         int count) {
    // With no layout set, or after Clear, the stride is 0 and every write is refused, even one of
    // no vertices.
    if (static_cast<int>(size) != stride_)
        throw EngineArgumentError("Mesh " + name() + ": vertex of " + std::to_string(size) + " bytes, layout stride " +
                                  std::to_string(stride_));
    if (!Inside(dataStart, count, dataCount) || !Inside(meshStart, count, static_cast<std::size_t>(vertexCount_)))
        throw EngineArgumentError("Mesh " + name() + ": vertex range " + Range(meshStart, count) +
                                  " outside the buffer");
    if (count == 0) return;  // an empty buffer's data() may be null
    // Starts and counts are in vertices and are scaled to bytes here: vertex 2 at a stride of 12
    // begins at byte 24.
    std::memcpy(vertexBytes_.data() + static_cast<std::size_t>(meshStart) * size,
                static_cast<const std::byte*>(data) + static_cast<std::size_t>(dataStart) * size,
                static_cast<std::size_t>(count) * size);
}

// The pointer holds until the vertex buffer is resized; GetVertex copies from it at once, which
// also avoids any alignment demand on the bytes.
const std::byte* Mesh::VertexAt(int index, std::size_t size) const {
    if (index < 0 || index >= vertexCount_ || static_cast<int>(size) != stride_)
        throw EngineArgumentError("Mesh " + name() + ": no vertex " + std::to_string(index));
    return vertexBytes_.data() + static_cast<std::size_t>(index) * size;
}

void Mesh::CopyRawBuffers(const Mesh& from) {
    // Interface meshes have none: skip the copies every rebuild would make.
    const auto empty = [](const Mesh& m) {
        return m.vertexCount_ == 0 && m.stride_ == 0 && m.layout_.empty() && m.vertexBytes_.empty() &&
               m.indexFormat_ == IndexFormat::UInt16 && m.indices_.empty() && m.subMeshes_.empty();
    };
    // Both must be empty: if only `from` is, this mesh still has old buffers to drop.
    if (empty(from) && empty(*this)) return;
    vertexCount_ = from.vertexCount_;
    stride_ = from.stride_;
    // Assigning ranges reuses the room already held. `from` must be another mesh, as a vector
    // cannot be assigned from its own range.
    layout_.assign(from.layout_.begin(), from.layout_.end());
    vertexBytes_.assign(from.vertexBytes_.begin(), from.vertexBytes_.end());
    indexFormat_ = from.indexFormat_;
    indices_.assign(from.indices_.begin(), from.indices_.end());
    subMeshes_.assign(from.subMeshes_.begin(), from.subMeshes_.end());
}

void Mesh::SetIndexBufferParams(int count, IndexFormat format) {
    if (count < 0) throw EngineArgumentError("Mesh " + name() + ": negative index count " + std::to_string(count));
    indexFormat_ = format;
    // Indices are held as 32-bit values whatever the format, so changing the format converts
    // nothing. Added entries are 0.
    indices_.resize(static_cast<std::size_t>(count));
}

void Mesh::SetIndexBufferData(std::span<const std::uint16_t> data, int dataStart, int meshStart, int count) {
    if (indexFormat_ != IndexFormat::UInt16)
        throw EngineArgumentError("Mesh " + name() + ": 16-bit indices for a 32-bit index buffer");
    if (!Inside(dataStart, count, data.size()) || !Inside(meshStart, count, indices_.size()))
        throw EngineArgumentError("Mesh " + name() + ": index range " + Range(meshStart, count) +
                                  " outside the buffer");
    // Each 16-bit index is widened to 32 bits as it is copied.
    std::copy_n(data.begin() + dataStart, count, indices_.begin() + meshStart);
}

void Mesh::SetSubMeshes(std::span<const SubMeshDescriptor> descriptors) {
    // All ranges are checked before the list is replaced, so one bad range keeps the old
    // sub-meshes. The index buffer must already have its size.
    for (const SubMeshDescriptor& d : descriptors) {
        if (!Inside(d.indexStart, d.indexCount, indices_.size()))
            throw EngineArgumentError("Mesh " + name() + ": sub-mesh " + Range(d.indexStart, d.indexCount) +
                                      " outside the index buffer");
    }
    subMeshes_.assign(descriptors.begin(), descriptors.end());
}

// The index format, the dynamic mark and the upload count stay. The stride does not, so
// SetVertexBufferParams must run again before vertices are written.
void Mesh::Clear() {
    vertices.clear();
    uv.clear();
    colors.clear();
    triangles.clear();
    colors32.clear();
    for (auto& channel : uvChannels) channel.clear();
    normals.clear();
    tangents.clear();
    bounds = {};
    vertexCount_ = 0;
    stride_ = 0;
    layout_.clear();
    vertexBytes_.clear();
    indices_.clear();
    subMeshes_.clear();
}

}  // namespace qor::engine
