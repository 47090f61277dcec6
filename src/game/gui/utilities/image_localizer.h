#pragma once
// Gives the image on its object the sprite of its localisation key, and again
// on every change of language. It runs only while the game plays, and only on
// an object without a dynamic async image, which localises by itself.
#include <memory>

#include "foundation/localization/localization_tables.h"
#include "platform/engine/core/component.h"

namespace qor {

class QorImageLocalizer final : public engine::Behaviour {
public:
    QorImageLocalizer() = default;
    QorImageLocalizer(const QorImageLocalizer& other) : engine::Behaviour(other), key(other.key) {}
    ~QorImageLocalizer() override;
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorImageLocalizer>(*this); }

    QorLocalizationKeyRef key;

    void InitializeLocalization();
    void UninitializeLocalization();
    void UpdateContent();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    int languageToken_ = 0;
};

}  // namespace qor
