#include "presentation/systems/qor_sprite_loader.h"

#include "assets/zub_loader.h"
#include "platform/engine/render_objects.h"

namespace qor {

engine::Handle<engine::Object> QorSpriteLoader::Load(const std::string& guid) {
    return ZubLoader::Load<engine::Sprite>(guid);
}

std::shared_ptr<QorAssetRequest> QorSpriteLoader::LoadAsync(const std::string& guid) {
    auto request = std::make_shared<QorAssetRequest>();
    auto operation = ZubLoader::LoadAsync<engine::Sprite>(guid, false);
    if (operation->finished()) {
        request->ForceSetResult(operation->isCompleted() ? operation->value() : nullptr);
        return request;
    }
    std::weak_ptr<QorAssetRequest> weak = request;
    operation->complete.Add([weak](ZubAssetOperation<engine::Sprite>& op) {
        if (auto r = weak.lock()) r->Complete(op.value());
    });
    operation->ZubOperation::error.Add([weak](ZubOperation&, const std::string&) {
        if (auto r = weak.lock()) r->Complete(nullptr);
    });
    return request;
}

void QorSpriteLoader::Unload(const engine::Handle<engine::Object>& sprite) {
    if (sprite) (void)ZubLoader::UnloadAsync(sprite);
}

}  // namespace qor
