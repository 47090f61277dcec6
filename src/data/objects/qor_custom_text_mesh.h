#pragma once
// QorCustomTextMesh: draws a short text (typically a number) from sprites cut from
// one texture. Each character of the formatted text, or each "<name>", picks the
// sprite of that name (case-insensitive); the sprites are laid side by side as
// quads of one mesh on one baseline, placed around the object's origin by the
// pivot. The text is the format's argument, never a format itself.
//
// The mesh is rebuilt on every effective change of text or format; changing the
// sprites or texture after creation does not rebuild it.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/objects/qor_custom_text_parser.h"
#include "platform/engine/core/component.h"
#include "platform/engine/render/material_property_block.h"
#include "platform/engine/render/render_objects.h"

namespace qor {

template <class T>
struct QorReflect;

class QorCustomTextMesh final : public engine::Behaviour {
    friend struct QorReflect<QorCustomTextMesh>;

public:
    static constexpr const char* kShaderName = "Qor/Unlit/TransparentColor";

    QorCustomTextMesh() = default;
    QorCustomTextMesh(const QorCustomTextMesh& other);
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorCustomTextMesh>(*this); }

    // The texture the material shows; the sprites must be cut from it.
    engine::Handle<engine::Texture2D> texture;

    const std::string& text() const { return text_; }
    void SetText(const std::string& text);
    // A composite format, "{0}" standing for the text.
    const std::string& format() const { return format_; }
    void SetFormat(const std::string& format);
    const std::vector<engine::Handle<engine::Sprite>>& sprites() const { return sprites_; }
    // Caches the sprites; two whose lower-cased names are equal fail naming the name.
    void SetSprites(std::vector<engine::Handle<engine::Sprite>> sprites);
    // The format applied to the text; FormatError for a malformed format.
    std::string resultText() const;
    // The object's rectangle pivot, or (0.5, 0.5) without one.
    engine::Vector2 pivot() const;
    // The shared material's colour (white without renderer or material); a colour
    // set through the property block is not seen here.
    engine::Color color();
    // Writes "_Color" into the property block and applies it to the renderer.
    void SetColor(const engine::Color& color);

    void CacheSprites();
    // The sprite of a token, or none.
    engine::Handle<engine::Sprite> GetSprite(const std::string& token) const;
    // Parses the formatted text and rebuilds the mesh.
    void Refresh();

    // The built mesh; none before the object is created.
    const engine::Handle<engine::Mesh>& mesh() const { return mesh_; }
    // How often the mesh was built.
    int buildCount() const { return buildCount_; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Initialize();
    void BuildMesh(const std::vector<std::string>& tokens, engine::Vector2 pivot, std::size_t length);

    std::string format_ = "{0}";
    std::string text_;
    std::vector<engine::Handle<engine::Sprite>> sprites_;
    engine::Handle<engine::Mesh> mesh_;
    std::map<std::string, engine::Handle<engine::Sprite>> spriteCache_;
    std::shared_ptr<engine::MaterialPropertyBlock> matBlock_;
    engine::Handle<engine::MeshRenderer> renderer_;
    int buildCount_ = 0;
};

}  // namespace qor
