/*
 * Copies animations and redirects their object references by walking the described fields, with no
 * code per section kind. Cloning a manager copies its animation list, and each copied animation
 * clones its sections; the remap later walks the same tree.
 */
#include "gui/tween/section_fields.h"

#include <type_traits>

namespace qor {
std::unique_ptr<Section> Section::Clone() const {
    std::unique_ptr<Section> copy;
    QorVisitPolyType<Section>(*this, [&copy]<class D>(const D& self) {
        // Tested at compile time, since make_unique for an abstract D would not compile.
        if constexpr (!std::is_abstract_v<D>) {
            auto fresh = std::make_unique<D>();
            QorCopyFields<D>(self, *fresh);
            copy = std::move(fresh);
        }
    });
    return copy;
}

void Section::RemapReferences(const engine::ObjectRemap& remap) {
    QorVisitPolyType<Section>(*this, [&remap]<class D>(D& self) {
        QorForEachField<D>(self, [&remap](const auto&, auto& member) {
            using M = std::remove_cvref_t<decltype(member)>;
            if constexpr (detail_template_kind::HandleOf<M>::value) remap(member);
        });
    });
}

Animation::Animation(const Animation& other) : name(other.name), stopCurrent(other.stopCurrent) {
    sections.reserve(other.sections.size());
    // An empty element stays empty, so positions match the source. `starting_` is not copied and
    // begins false.
    for (const auto& section : other.sections) sections.push_back(section ? section->Clone() : nullptr);
}

Animation& Animation::operator=(const Animation& other) {
    // The copy is complete before it is moved in, so if cloning throws, this animation keeps its
    // old sections.
    if (this != &other) *this = Animation(other);
    return *this;
}

std::shared_ptr<engine::Component> QorTweenManager::Clone() const {
    auto copy = std::make_shared<QorTweenManager>(*this);
    // The copied pointer still leads into the source's list; if kept, destroying the copy would
    // stop the source's animation.
    copy->currentAnimation_ = nullptr;
    return copy;
}

void QorTweenManager::RemapReferences(const engine::ObjectRemap& remap) {
    engine::Behaviour::RemapReferences(remap);
    for (Animation& animation : animations) {
        for (const auto& section : animation.sections) {
            if (section) section->RemapReferences(remap);
        }
    }
}

}  // namespace qor
