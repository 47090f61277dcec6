#pragma once
// Per-renderer overrides of material properties: what a renderer draws with on top
// of its shared material, without touching the material itself.
#include <map>
#include <string>

#include "platform/engine/base/math_types.h"
#include "platform/engine/core/object.h"

namespace qor::engine {

class Texture2D;

class MaterialPropertyBlock {
public:
    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    void SetColor(const std::string& property, const Color& value) { colors_[property] = value; }
    void SetVector(const std::string& property, const Vector4& value) { vectors_[property] = value; }
    // 0, clear and zero when never set.
    float GetFloat(const std::string& property) const {
        auto it = floats_.find(property);
        return it == floats_.end() ? 0.0f : it->second;
    }
    Color GetColor(const std::string& property) const {
        auto it = colors_.find(property);
        return it == colors_.end() ? Color{} : it->second;
    }
    Vector4 GetVector(const std::string& property) const {
        auto it = vectors_.find(property);
        return it == vectors_.end() ? Vector4{} : it->second;
    }
    // A none texture is kept as set: it hides the material's own texture.
    void SetTexture(const std::string& property, const Handle<Texture2D>& value) { textures_[property] = value; }
    // None when never set.
    Handle<Texture2D> GetTexture(const std::string& property) const {
        auto it = textures_.find(property);
        return it == textures_.end() ? Handle<Texture2D>() : it->second;
    }
    bool HasTexture(const std::string& property) const { return textures_.contains(property); }
    bool HasProperty(const std::string& property) const {
        return floats_.contains(property) || colors_.contains(property) || vectors_.contains(property);
    }
    bool isEmpty() const { return floats_.empty() && colors_.empty() && vectors_.empty() && textures_.empty(); }
    void Clear() {
        floats_.clear();
        colors_.clear();
        vectors_.clear();
        textures_.clear();
    }
    // Defined with the textures (render_objects.cpp).
    friend bool operator==(const MaterialPropertyBlock&, const MaterialPropertyBlock&);

private:
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::map<std::string, Vector4> vectors_;
    std::map<std::string, Handle<Texture2D>> textures_;
};

}  // namespace qor::engine
