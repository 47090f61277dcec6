/*
 * Turns the images chosen by the mode into material writes. Enabling and disabling both gather the
 * images afresh and hand them to one setter, differing only in the value written. The list of
 * copied materials doubles as the mark that the first switch has happened, so it decides between
 * copying and reusing until destruction empties it.
 */
#include "game/gui/utilities/gray_scale_image_group.h"

#include "gui/toolkit/graphics/image.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/render/render_objects.h"

namespace qor {

namespace {

// The object's images and those of the active objects below it, depth first.
// Activity is read from each object's own flag: the group is enabled while its
// hierarchy is still being switched on.
void CollectActive(const engine::GameObject& object, std::vector<Image*>& out) {
    for (const auto& image : object.GetComponents<Image>()) out.push_back(image.get());
    const engine::Transform& t = object.transform();
    for (std::size_t i = 0; i < t.childCount(); ++i) {
        const engine::GameObject& child = t.GetChild(i).gameObject();
        // An inactive child cuts off its whole subtree; the flag of the object the walk starts
        // from is not tested.
        if (child.activeSelf()) CollectActive(child, out);
    }
}

}  // namespace

std::vector<Image*> GrayScaleImageGroup::Images() const {
    std::vector<Image*> images;
    if (mode == Mode::Child || mode == Mode::Both) CollectActive(gameObject(), images);
    if (mode == Mode::List || mode == Mode::Both) {
        for (const auto& image : list) {
            if (Image* i = image.get()) images.push_back(i);
        }
    }
    return images;
}

void GrayScaleImageGroup::SetGrayScale(const std::vector<Image*>& images, bool enable) {
    // Read once before the loop, because the loop fills `materials_`: a test inside it would copy
    // the material of the first image only.
    const bool first = materials_.empty();
    for (Image* image : images) {
        if (image == nullptr) continue;
        engine::Handle<engine::Material> material = image->material();
        if (!material) continue;
        if (first) {
            material = engine::Handle<engine::Material>::Make(*material);
            materials_.push_back(material);
            image->SetMaterial(material);
        }
        // On the first switch `material` already names the copy, so the original keeps its value.
        material->SetFloat("_GrayScale", enable ? 1.0f : 0.0f);
    }
}

void GrayScaleImageGroup::OnEnabled() { SetGrayScale(Images(), true); }

void GrayScaleImageGroup::OnDisabled() { SetGrayScale(Images(), false); }

void GrayScaleImageGroup::OnDestroyed() {
    for (const auto& material : materials_) engine::DestroyImmediate(material);
    materials_.clear();
}

}  // namespace qor
