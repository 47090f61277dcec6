/*
 * Copies field values into a graphic's own material, slot by slot. OnCreated swaps in the copy and
 * resolves the property ids; ReadCaches and ManualUpdate then use one slot number for a field, its
 * id and its cached value, so a subclass must list its fields in the same order on every call. A
 * separate behaviour at the end forwards a texture in a similar changed-only way.
 */
#include "gui/controls/mesh/qor_gui_material_animation.h"

#include "platform/engine/core/game_object.h"
#include "platform/engine/core/scene.h"

namespace qor {

namespace {

// The colour threshold every control uses: smaller changes are not written.
bool ColourDiffers(const engine::Color& a, const engine::Color& b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    // This is the squared distance over all four channels: a step of 0.001 in one gives 1e-6 and
    // is written, 0.000001 gives 1e-12 and is not.
    return dr * dr + dg * dg + db * db + da * da >= 9.9999994e-11f;
}

}  // namespace

void QorGuiMaterialAnimation::OnCreated() {
    std::array<Field, kMaxFields> fields;
    const std::size_t n = Fields(fields);
    for (std::size_t i = 0; i < n; ++i) ids_[i] = engine::Shader::PropertyToID(fields[i].property);
    graphic = gameObject().GetComponent<Graphic>();
    if (!graphic) return;
    material = graphic->material();
    if (!material) return;
    materialInstance = engine::Handle<engine::Material>(std::make_shared<engine::Material>(*material));
    graphic->SetMaterial(materialInstance);
}

void QorGuiMaterialAnimation::OnDestroyed() {
    // The graphic gets its first material back before the copy is destroyed, so it is not left
    // holding a destroyed one.
    if (graphic) graphic->SetMaterial(material);
    if (materialInstance) engine::DestroyImmediate(materialInstance);
    materialInstance = nullptr;
}

void QorGuiMaterialAnimation::OnEnabled() {
    QorManualUpdater::OnEnabled();
    if (priming_ == Priming::EveryEnable) ReadCaches();
}

void QorGuiMaterialAnimation::OnStart() {
    if (priming_ == Priming::BeforeFirstFrame) ReadCaches();
}

// Changes only the caches, not the fields: a field of 0 over a material value of 1 is written at
// the next ManualUpdate.
void QorGuiMaterialAnimation::ReadCaches() {
    engine::Handle<engine::Material> drawn = graphic ? graphic->materialForRendering() : nullptr;
    if (!drawn) return;
    std::array<Field, kMaxFields> fields;
    const std::size_t n = Fields(fields);
    for (std::size_t i = 0; i < n; ++i) {
        if (fields[i].value != nullptr) floatCache_[i] = drawn->GetFloat(ids_[i]);
        if (fields[i].colour != nullptr) colourCache_[i] = drawn->GetColor(ids_[i]);
    }
}

void QorGuiMaterialAnimation::ManualUpdate(float, float) {
    engine::Handle<engine::Material> drawn = graphic ? graphic->materialForRendering() : nullptr;
    // The caches stay untouched without a material, so pending changes are written once there is
    // one.
    if (!drawn) return;
    std::array<Field, kMaxFields> fields;
    const std::size_t n = Fields(fields);
    for (std::size_t i = 0; i < n; ++i) {
        // Exact comparison: a float is written whenever it moved at all.
        if (fields[i].value != nullptr && *fields[i].value != floatCache_[i]) {
            drawn->SetFloat(ids_[i], *fields[i].value);
            floatCache_[i] = *fields[i].value;
        }
        // A skipped colour leaves the cache alone, so slow drift adds up against the last written
        // colour until it reaches the threshold.
        if (fields[i].colour != nullptr && ColourDiffers(*fields[i].colour, colourCache_[i])) {
            drawn->SetColor(ids_[i], *fields[i].colour);
            colourCache_[i] = *fields[i].colour;
        }
    }
}

void SpecialWindow_RavudiVevedor_SetTexture::OnStart() {
    graphic = gameObject().GetComponent<Graphic>();
    image = graphic;
}

void SpecialWindow_RavudiVevedor_SetTexture::OnUpdate() {
    if (!image || !graphic) return;
    engine::Handle<engine::Texture2D> texture = image->mainTexture();
    // Comparing with the last texture seen avoids a SetTexture on every frame.
    if (texture == baseMap) return;
    baseMap = texture;
    if (engine::Handle<engine::Material> drawn = graphic->materialForRendering())
        drawn->SetTexture("_BaseMap", baseMap);
}

}  // namespace qor
