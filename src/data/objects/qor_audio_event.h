#pragma once
// QorAudioEvent: a reference to a sound event, carried by definitions and handed
// on unchanged to the sound service.
#include <cstdint>
#include <string>

#include "foundation/defs/def_describe.h"

namespace qor {

class QorAudioEvent {
public:
    std::string eventName;
    std::uint32_t eventId = 0;
    // The sound bank asset's GUID; empty when the reference holds no asset.
    std::string assetGUID;

    bool isNull() const { return assetGUID.empty(); }
    friend bool operator==(const QorAudioEvent&, const QorAudioEvent&) = default;
};

}  // namespace qor

QOR_DEF(qor::QorAudioEvent, "QorAudioEvent", void, QOR_FIELD(eventName, qor::mark::audio),
        QOR_FIELD(eventId, qor::mark::audio), QOR_FIELD(assetGUID, qor::mark::audio));
