/*
 * Builds a list of sprites from newline-separated names and searches it linearly, by name or by
 * object identity.
 */
#include "platform/engine/canvas/sprite_atlas.h"

namespace qor::engine {

Handle<SpriteAtlas> SpriteAtlas::FromNames(std::string name, std::span<const std::uint8_t> payload) {
    auto atlas = Handle<SpriteAtlas>::Make(std::move(name));
    const std::string_view text(reinterpret_cast<const char*>(payload.data()), payload.size());
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // A last line without a break runs to the end of the text; start then passes the size and
        // the loop ends.
        if (end == std::string_view::npos) end = text.size();
        if (end > start) atlas->Add(Handle<Sprite>::Make(std::string(text.substr(start, end - start))));
        start = end + 1;
    }
    return atlas;
}

Handle<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    for (const Handle<Sprite>& s : sprites_) {
        // The first match wins when two sprites share a name.
        if (s && s->name() == name) return s;
    }
    return nullptr;
}

bool SpriteAtlas::CanBindTo(const Sprite* sprite) const {
    if (sprite == nullptr) return false;
    for (const Handle<Sprite>& s : sprites_) {
        // Compares objects, so an equal name is not enough.
        if (s.get() == sprite) return true;
    }
    return false;
}

}  // namespace qor::engine
