/*
 * Announces registered atlases to listeners and turns sprite rectangles, borders and padding into
 * texture coordinates and sizes. The current atlas sits in one static handle that is set before
 * the listeners are invoked and cleared afterwards, so a listener must read it during the call.
 */
#include "platform/engine/canvas/sprite_atlas_manager.h"

namespace qor::engine {

namespace {
Handle<SpriteAtlas>& Last() {
    // Built on first use, so it does not depend on the initialisation order of other statics.
    static Handle<SpriteAtlas> last;
    return last;
}
}  // namespace

Canvas::Listeners& SpriteAtlasManager::atlasRegistered() {
    static Canvas::Listeners listeners;
    return listeners;
}

const SpriteAtlas* SpriteAtlasManager::lastRegistered() { return Last().get(); }

void SpriteAtlasManager::Register(const Handle<SpriteAtlas>& atlas) {
    if (!atlas) return;
    Last() = atlas;
    atlasRegistered().Invoke();
    Last() = nullptr;
}

Vector4 SpriteUtility::GetOuterUV(const Sprite& sprite) {
    // Guards the divisions below against a missing or empty texture.
    const Texture2D* t = sprite.texture.get();
    if (t == nullptr || t->width <= 0 || t->height <= 0) return {};
    const Rect r = sprite.textureRect();
    const float w = static_cast<float>(t->width);
    const float h = static_cast<float>(t->height);
    return {r.xMin / w, r.yMin / h, (r.xMin + r.width) / w, (r.yMin + r.height) / h};
}

Vector4 SpriteUtility::GetInnerUV(const Sprite& sprite) {
    const Texture2D* t = sprite.texture.get();
    if (t == nullptr || t->width <= 0 || t->height <= 0) return {};
    const Rect r = sprite.textureRect();
    const Vector4 b = sprite.border;
    const float w = static_cast<float>(t->width);
    const float h = static_cast<float>(t->height);
    // In a texture 256 wide, a sprite at x 64, 128 wide, with side borders of 16 spans 0.3125 to
    // 0.6875.
    return {(r.xMin + b.x) / w, (r.yMin + b.y) / h, (r.xMin + r.width - b.z) / w, (r.yMin + r.height - b.w) / h};
}

Vector4 SpriteUtility::GetPadding(const Sprite& sprite) { return sprite.padding; }

Vector2 SpriteUtility::GetMinSize(const Sprite& sprite) {
    const Vector4 b = sprite.border;
    const Vector4 p = sprite.padding;
    return {b.x + b.z + p.x + p.z, b.y + b.w + p.y + p.w};
}

}  // namespace qor::engine
