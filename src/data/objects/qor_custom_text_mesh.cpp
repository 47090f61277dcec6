/*
 * Turns a formatted text into sprite quads by way of QorCustomTextParser. Creation makes the mesh,
 * the material and the sprite cache and then builds once; later changes of text or format go
 * through Refresh, which formats, parses and hands the tokens to BuildMesh. BuildMesh finds
 * sprites through the cache, so the cache must be filled before a build. Until creation the text
 * and format setters just store their values, and a null mesh_ marks that state.
 */
#include "data/objects/qor_custom_text_mesh.h"

#include <algorithm>

#include "foundation/errors/errors.h"
#include "foundation/util/format.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/scene.h"

namespace qor {
namespace {

// Characters of a UTF-8 text: one per lead byte.
std::size_t CharCount(const std::string& text) {
    std::size_t n = 0;
    for (char c : text) {
        // Continuation bytes have the form 10xxxxxx and are skipped: the two bytes C3 A9 are one
        // character, as C3 alone counts.
        if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) ++n;
    }
    return n;
}

// A sprite without a texture size maps to 0 rather than to infinities.
float TexCoord(float pixels, float size) { return size > 0.0f ? pixels / size : 0.0f; }

}  // namespace

// Copies just the authored values. Mesh, cache, property block and renderer start empty, so a
// clone makes its own in Initialize and destroying one object does not end the mesh of another.
QorCustomTextMesh::QorCustomTextMesh(const QorCustomTextMesh& other)
    : engine::Behaviour(other),
      texture(other.texture),
      format_(other.format_),
      text_(other.text_),
      sprites_(other.sprites_) {}

void QorCustomTextMesh::OnCreated() { Initialize(); }

void QorCustomTextMesh::Initialize() {
    mesh_ = engine::Handle<engine::Mesh>::Make("QorCustomTextMesh");
    renderer_ = gameObject().GetOrAddComponent<engine::MeshRenderer>();
    matBlock_ = std::make_shared<engine::MaterialPropertyBlock>();
    engine::Handle<engine::Material> material = engine::Material::WithShader(kShaderName);
    material->mainTexture = texture;
    renderer_->sharedMaterial = material;
    gameObject().GetOrAddComponent<engine::MeshFilter>()->sharedMesh = mesh_;
    // The cache comes before the build, which would otherwise find no sprites; two equal names
    // throw here, before the mesh is filled.
    CacheSprites();
    Refresh();
}

void QorCustomTextMesh::OnDestroyed() { engine::DestroyImmediate(mesh_); }

void QorCustomTextMesh::SetText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    if (mesh_) Refresh();
}

void QorCustomTextMesh::SetFormat(const std::string& format) {
    if (format == format_) return;
    format_ = format;
    if (mesh_) Refresh();
}

void QorCustomTextMesh::SetSprites(std::vector<engine::Handle<engine::Sprite>> sprites) {
    sprites_ = std::move(sprites);
    CacheSprites();
}

void QorCustomTextMesh::CacheSprites() {
    spriteCache_.clear();
    for (const auto& sprite : sprites_) {
        if (!sprite) continue;
        // Lower-cased like the parser's tokens, so a sprite "Coin" and the tag "<COIN>" meet at
        // "coin".
        std::string key = QorLowerInvariant(sprite->name());
        if (spriteCache_.contains(key)) {
            throw ArgumentError("An item with the same key has already been added. Key: " + key);
        }
        spriteCache_.emplace(std::move(key), sprite);
    }
}

engine::Handle<engine::Sprite> QorCustomTextMesh::GetSprite(const std::string& token) const {
    auto it = spriteCache_.find(token);
    return it == spriteCache_.end() ? nullptr : it->second;
}

std::string QorCustomTextMesh::resultText() const { return Format(format_, text_); }

engine::Vector2 QorCustomTextMesh::pivot() const {
    if (auto rect = gameObject().GetComponent<engine::RectTransform>()) return rect->pivot();
    return {0.5f, 0.5f};
}

engine::Color QorCustomTextMesh::color() {
    if (!renderer_ && !destroyed()) renderer_ = gameObject().GetComponent<engine::MeshRenderer>();
    if (!renderer_ || !renderer_->sharedMaterial) return {1.0f, 1.0f, 1.0f, 1.0f};
    return renderer_->sharedMaterial->color();
}

void QorCustomTextMesh::SetColor(const engine::Color& value) {
    if (!matBlock_) matBlock_ = std::make_shared<engine::MaterialPropertyBlock>();
    matBlock_->SetColor("_Color", value);
    if (!renderer_) renderer_ = gameObject().GetComponent<engine::MeshRenderer>();
    if (renderer_) renderer_->SetPropertyBlock(*matBlock_);
}

void QorCustomTextMesh::Refresh() {
    const std::string formatted = resultText();
    // The token list belongs to the parser, so the parser must live until BuildMesh returns.
    QorCustomTextParser parser;
    BuildMesh(parser.Parse(formatted), pivot(), CharCount(formatted));
}

// The arrays are sized by characters, not tokens: "<coin>5" has 7 characters and 2 tokens, so 28
// vertices and 42 indices are made, of which the quads fill at most 8 and 12. The rest stay zero
// and form triangles without area.
void QorCustomTextMesh::BuildMesh(const std::vector<std::string>& tokens, engine::Vector2 pv, std::size_t n) {
    std::vector<engine::Vector3> vertices(4 * n);
    std::vector<engine::Vector2> uv(4 * n);
    std::vector<int> triangles(6 * n);
    float width = 0.0f;
    float height = 0.0f;
    // A pass of its own, because the pivot offset needs the full width and the greatest height
    // before the first quad is placed.
    for (const std::string& token : tokens) {
        if (auto sprite = GetSprite(token)) {
            width += sprite->rect.width;
            height = std::max(height, sprite->rect.height);
        }
    }
    float x = 0.0f;
    // The bound n keeps the writes inside the arrays: a text that begins with a stray continuation
    // byte yields one token more than CharCount counts.
    for (std::size_t i = 0; i < tokens.size() && i < n; ++i) {
        const engine::Handle<engine::Sprite> sprite = GetSprite(tokens[i]);
        // x does not advance, so a token without a sprite leaves no gap.
        if (!sprite) continue;
        const engine::Rect r = sprite->rect;
        const float tw = sprite->texture ? static_cast<float>(sprite->texture->width) : 0.0f;
        const float th = sprite->texture ? static_cast<float>(sprite->texture->height) : 0.0f;
        // With sprites 10 and 20 wide, both 16 high, and pivot (0.5, 0.5), the first quad spans x
        // -15 to -5 and the second -5 to 15, both from y -8 to 8.
        const float x0 = x - pv.x * width;
        const float y0 = -pv.y * height;
        const std::size_t v = 4 * i;
        vertices[v] = {x0, y0, 0.0f};
        vertices[v + 1] = {x0, r.height + y0, 0.0f};
        x += r.width;
        vertices[v + 2] = {x - pv.x * width, r.height + y0, 0.0f};
        vertices[v + 3] = {x - pv.x * width, y0, 0.0f};
        uv[v] = {TexCoord(r.xMin, tw), TexCoord(r.yMin, th)};
        uv[v + 1] = {TexCoord(r.xMin, tw), TexCoord(r.height + r.yMin, th)};
        uv[v + 2] = {TexCoord(r.width + r.xMin, tw), TexCoord(r.height + r.yMin, th)};
        uv[v + 3] = {TexCoord(r.width + r.xMin, tw), TexCoord(r.yMin, th)};
        // Corners run lower left, upper left, upper right, lower right; the second token's
        // triangles are 4, 5, 6 and 4, 6, 7.
        const int b = static_cast<int>(v);
        const std::size_t t = 6 * i;
        triangles[t] = b;
        triangles[t + 1] = b + 1;
        triangles[t + 2] = b + 2;
        triangles[t + 3] = b;
        triangles[t + 4] = b + 2;
        triangles[t + 5] = b + 3;
    }
    mesh_->vertices = std::move(vertices);
    mesh_->uv = std::move(uv);
    mesh_->triangles = std::move(triangles);
    mesh_->RecalculateBounds();
    ++buildCount_;
}

}  // namespace qor
