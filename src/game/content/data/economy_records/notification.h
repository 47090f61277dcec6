/*
 * Ties a gameplay event to the three localized texts of a push notification, and describes both
 * the event enum and the record to the def system.
 */
#pragma once
// The push notifications by gameplay.
#include <cstdint>

#include "game/content/data/droppables.h"

namespace qor {

enum class NotificationGameplayType : std::int32_t {
    None = 0,
    ScienceTree_DevelopmentComplete = 1,
    CityDevelopment_ResourceFull = 2,
    CityDevelopment_ConstructionComplete = 3,
    Development_DevelopmentComplete = 4,
    Expedition_Complete = 5
};
// Push notifications.
struct NotificationRecord : QorSingletonRecord {
    // Empty braces give the value 0, so a record starts at None until a gameplay type is set.
    NotificationGameplayType gameplayType{};
    QorLocalizationKeyRef title;
    QorLocalizationKeyRef subtitle;
    QorLocalizationKeyRef body;
};

}  // namespace qor

// Repeats the enumerators by hand, so a new gameplay type needs an entry in both lists.
QOR_DEF_ENUM(qor::NotificationGameplayType, QOR_ENUM_VALUE(None), QOR_ENUM_VALUE(ScienceTree_DevelopmentComplete),
             QOR_ENUM_VALUE(CityDevelopment_ResourceFull), QOR_ENUM_VALUE(CityDevelopment_ConstructionComplete),
             QOR_ENUM_VALUE(Development_DevelopmentComplete), QOR_ENUM_VALUE(Expedition_Complete));
QOR_DEF_MARKED(qor::NotificationRecord, "NotificationRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "Notification", "Vexa/NotificationRecord"),
               QOR_FIELD(gameplayType), QOR_FIELD(title), QOR_FIELD(subtitle), QOR_FIELD(body));
