/*
 * Counts the users of one blurred screen copy and draws it once per run of use. The first Require
 * allocates the texture and starts a routine that waits for the end of the frame, then calls
 * RenderBlur; the last Release frees the texture. The texture handle links the two: a routine that
 * wakes after the release finds none and draws nothing.
 */
#include "presentation/render/blur_manager.h"

#include <algorithm>
#include <utility>

#include "platform/engine/core/screen.h"
#include "platform/engine/render/render_pipeline.h"

namespace qor {

namespace E = engine;

std::shared_ptr<E::Component> BlurManager::Clone() const {
    auto copy = std::make_shared<BlurManager>();
    copy->SetEnabled(enabled());
    copy->blurMaterial = blurMaterial;
    copy->textureName = textureName;
    copy->passes = passes;
    copy->downscale = downscale;
    return copy;
}

void BlurManager::OnCreated() { instance = this; }

void BlurManager::OnDestroyed() {
    if (instance == this) instance = nullptr;
}

// Integer division drops the remainder: a height of 1080 with a downscale of 16 gives 67. The
// clamp also keeps a downscale of 0 from dividing by zero.
int BlurManager::GetWidth() const { return E::Screen::width() / std::clamp(downscale, 1, 16); }
int BlurManager::GetHeight() const { return E::Screen::height() / std::clamp(downscale, 1, 16); }

void BlurManager::Require() {
    if (textureRefCount_ != 0) {
        ++textureRefCount_;
        return;
    }
    if (!texture_) {
        E::RenderTextureDescriptor d;
        d.width = GetWidth();
        d.height = GetHeight();
        E::RenderingUtils::ReAllocateIfNeeded(texture_, d, {1.0f, 1.0f}, E::FilterMode::Bilinear,
                                              E::TextureWrapMode::Clamp, 1, 0.0f, textureName);
    }
    // A render still waiting from an earlier first reference gives way to this one.
    E::Routines::instance().Stop(routine_);
    // The routine is stepped twice: the first step sets its own `waited` flag and asks for the end
    // of the frame, the second draws and finishes.
    routine_ = E::Routines::instance().Start(*this, [this, waited = false]() mutable {
        if (!waited) {
            waited = true;
            return E::RoutineWait::WaitForEndOfFrame();
        }
        RenderBlur();
        return E::RoutineWait::Done();
    });
    ++textureRefCount_;
}

void BlurManager::Release() {
    if (--textureRefCount_ > 0) return;
    E::RTHandles::Release(texture_);
    // A call without a matching Require takes the count to -1; resetting it to 0 lets the next
    // Require count as a first one again.
    textureRefCount_ = 0;
}

void BlurManager::RenderBlur() {
    // The routine is on its last step, so its id is dropped before any early return and a later
    // Require has no old id to stop.
    routine_ = 0;
    // Released before the frame ended: nothing to draw into.
    if (!texture_) return;
    E::CommandBuffer* cmd = E::CommandBufferPool::Get("BlurManager");
    E::RTHandlePtr temp;
    E::RenderTextureDescriptor d;
    d.width = E::Screen::width();
    d.height = E::Screen::height();
    E::RenderingUtils::ReAllocateIfNeeded(temp, d, {1.0f, 1.0f}, E::FilterMode::Bilinear, E::TextureWrapMode::Clamp, 1,
                                          0.0f, "BlurTempTarget");
    cmd->Blit(E::RTHandles::CameraTarget(), temp, E::FilterMode::Bilinear);
    const int n = std::clamp(passes, 2, 16);
    // An odd count starts in the texture, so each blit reads the one before and
    // the last one writes the bound texture.
    E::RTHandlePtr from = n % 2 != 0 ? texture_ : temp;
    E::RTHandlePtr to = n % 2 != 0 ? temp : texture_;
    // The screen copy lands in the temporary target, so an odd count needs this plain copy first.
    // With three passes the material then runs texture to temporary at 1.5 and temporary to
    // texture at 2.5: one material blit fewer than the count.
    if (n % 2 != 0) cmd->Blit(temp, texture_, E::FilterMode::Bilinear);
    for (int i = 1; i <= n - 2; ++i) {
        cmd->SetGlobalFloat(kOffset, static_cast<float>(i) + 0.5f);
        cmd->Blit(from, to, E::FilterMode::Bilinear, blurMaterial, -1);
        std::swap(from, to);
    }
    cmd->SetGlobalFloat(kOffset, static_cast<float>(n) - 0.5f);
    cmd->Blit(from, to, E::FilterMode::Bilinear, blurMaterial, -1);
    cmd->SetGlobalTexture(textureName, texture_);
    E::ScriptableRenderContext().ExecuteCommandBuffer(*cmd);
    E::RTHandles::Release(temp);
    cmd->Clear();
    E::CommandBufferPool::Release(cmd);
}

}  // namespace qor
