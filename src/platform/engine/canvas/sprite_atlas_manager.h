#pragma once
// The notification that a sprite atlas was registered (its sprites then have
// their texture), and the sprite data the interface reads.
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/sprite_atlas.h"
#include "platform/engine/render/render_objects.h"

namespace qor::engine {

namespace SpriteAtlasManager {
// Raised after an atlas has been registered; lastRegistered() names it while the listeners run.
Canvas::Listeners& atlasRegistered();
const SpriteAtlas* lastRegistered();
void Register(const Handle<SpriteAtlas>& atlas);
}  // namespace SpriteAtlasManager

namespace SpriteUtility {
// (xMin, yMin, xMax, yMax) of the sprite's rectangle in its texture; zero without a texture.
Vector4 GetOuterUV(const Sprite& sprite);
// The outer UVs inset by the border.
Vector4 GetInnerUV(const Sprite& sprite);
// Left, bottom, right, top transparent margins, in pixels.
Vector4 GetPadding(const Sprite& sprite);
// Borders plus padding on each axis, in pixels.
Vector2 GetMinSize(const Sprite& sprite);
}  // namespace SpriteUtility

}  // namespace qor::engine
