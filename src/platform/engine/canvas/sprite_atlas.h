#pragma once
// A sprite atlas: sprites packed in one asset, taken out by name. The atlas keeps
// one sprite object per name, so every take of a name gives that same object.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/object.h"
#include "platform/engine/render/render_objects.h"

namespace qor::engine {

class SpriteAtlas final : public Object {
public:
    using Object::Object;
    // The atlas of the names in a bundled payload: UTF-8 text, one name per line
    // ("\n"; a final line break is optional, empty lines are skipped).
    static Handle<SpriteAtlas> FromNames(std::string name, std::span<const std::uint8_t> payload);

    void Add(Handle<Sprite> sprite) { sprites_.push_back(std::move(sprite)); }
    // The packed sprite of that name, or none.
    Handle<Sprite> GetSprite(std::string_view name) const;
    std::size_t spriteCount() const { return sprites_.size(); }
    // Whether the sprite is one of this atlas's.
    bool CanBindTo(const Sprite* sprite) const;

private:
    std::vector<Handle<Sprite>> sprites_;
};

}  // namespace qor::engine
