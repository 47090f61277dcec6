/*
 * Ties the image's sprite to the localisation manager for the life of the component. Creation sets
 * the sprite once and then subscribes; each language change sets it again. The token is 0 while
 * there is no subscription, and both setup and removal test it.
 */
#include "game/gui/utilities/image_localizer.h"

#include "foundation/localization/localization_manager.h"
#include "foundation/log/qor_logger.h"
#include "gui/controls/qor_gui_dynamic_image.h"
#include "gui/toolkit/graphics/image.h"
#include "platform/engine/base/application.h"
#include "platform/engine/core/game_object.h"

namespace qor {

QorImageLocalizer::~QorImageLocalizer() { UninitializeLocalization(); }

void QorImageLocalizer::OnCreated() {
    if (!engine::Application::isPlaying()) return;
    if (gameObject().GetComponent<QorGuiDynamicAsyncImage>()) {
        QorLogger::Error({"Qor", "Localization"},
                         "QorImageLocalizer can not work with QorGuiDynamicAsyncImage, please remove one.");
    }
    InitializeLocalization();
}

void QorImageLocalizer::OnDestroyed() { UninitializeLocalization(); }

void QorImageLocalizer::InitializeLocalization() {
    if (!QorLocalizationManager::initialized()) {
        QorLogger::Error({"Qor", "Localization"},
                         "QorImageLocalizer need localize but QorLocalizeManager not initialized");
        return;
    }
    UpdateContent();
    // A repeated call refreshes the sprite but adds no second listener.
    if (languageToken_ == 0) {
        languageToken_ =
            QorLocalizationManager::languageChangeEnd().Add([this](const QorLanguageIdentifier&) { UpdateContent(); });
    }
}

void QorImageLocalizer::UninitializeLocalization() {
    if (languageToken_ != 0) QorLocalizationManager::languageChangeEnd().Remove(languageToken_);
    // Clearing the token lets OnDestroyed and the destructor both come here. The listener captures
    // `this`, so it must be removed before the object goes.
    languageToken_ = 0;
}

void QorImageLocalizer::UpdateContent() {
    if (const auto image = gameObject().GetComponent<Image>()) {
        image->SetSprite(QorLocalizationManager::LocalizeSprite(key));
    }
}

}  // namespace qor
