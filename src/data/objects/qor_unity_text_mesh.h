#pragma once
// The text wrappers the scripts change texts through: one over the engine's 3D
// text component, one over QorCustomTextMesh. Reading with no component gives "";
// writing with none does nothing.
#include <memory>
#include <string>

#include "data/objects/qor_custom_text_mesh.h"
#include "platform/engine/canvas/text_3d.h"
#include "platform/engine/core/component.h"

namespace qor {

class QorUnityTextMesh : public engine::Behaviour {
public:
    virtual std::string text() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

class QorUnityTextMeshObject final : public QorUnityTextMesh {
public:
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<QorUnityTextMeshObject>(*this);
    }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(textMesh); }

    // Set in the template.
    engine::Handle<engine::Text3D> textMesh;

    std::string text() const override { return textMesh ? textMesh->text : std::string(); }
    void SetText(const std::string& text) override {
        if (textMesh) textMesh->text = text;
    }
};

class QorUnityCustomTextMeshObject final : public QorUnityTextMesh {
public:
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<QorUnityCustomTextMeshObject>(*this);
    }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(textMesh); }

    // Set in the template.
    engine::Handle<QorCustomTextMesh> textMesh;

    std::string text() const override { return textMesh ? textMesh->text() : std::string(); }
    void SetText(const std::string& text) override {
        if (textMesh) textMesh->SetText(text);
    }
};

}  // namespace qor
