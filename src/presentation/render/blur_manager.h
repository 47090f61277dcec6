#pragma once
// BlurManager: the blurred backdrop that modal windows share. The first
// reference copies the finished frame at the end of the engine frame, blurs it
// into a screen-sized texture and binds that globally; later references only
// count; the last one frees the texture. `instance` is the manager created last,
// and none once it goes.
#include <memory>
#include <string>

#include "platform/engine/core/component.h"
#include "platform/engine/core/routine.h"
#include "platform/engine/render/render_targets.h"

namespace qor {

class BlurManager final : public engine::Behaviour {
public:
    static constexpr const char* kOffset = "_BlurOffset";
    static inline BlurManager* instance = nullptr;

    // The copy has the settings; no texture or reference.
    std::shared_ptr<engine::Component> Clone() const override;

    // Set in the scene.
    std::string blurMaterial = "Blur";
    std::string textureName = "_BlurTexture";
    int passes = 2;     // used clamped to 2..16
    int downscale = 1;  // used clamped to 1..16

    void Require();
    void Release();
    // The screen's size divided by the downscale.
    int GetWidth() const;
    int GetHeight() const;
    int refCount() const { return textureRefCount_; }
    // The blurred texture, or none; valid until the last Release.
    const engine::RTHandlePtr& texture() const { return texture_; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    // The routine's one step, at the end of the frame the first Require came in.
    void RenderBlur();

    engine::RTHandlePtr texture_;
    int textureRefCount_ = 0;
    engine::Routines::Id routine_ = 0;
};

}  // namespace qor
