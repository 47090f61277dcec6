#pragma once
// The sound settings: a data asset of the engine's resources loaded by name
// "QorAudioSettings" (JSON: an object of field names and numbers), e.g.
//
//   {"maxAttenDistance": 20, "planeDistToListener": 10, "attenRadius": 1}
//
// A file that is not valid, or a field of the wrong kind, is refused whole and
// the defaults hold.
#include <cstdint>
#include <span>

#include "foundation/math/fix.h"
#include "platform/engine/assets/resources.h"

namespace qor {

class QorAudioSettings : public engine::DataAsset {
public:
    static constexpr const char* assetName = "QorAudioSettings";

    // Carried with the settings; the sound service does not read it.
    fix maxAttenDistance = fix(20);
    // Depth at which sound objects are placed in front of the listener.
    fix planeDistToListener = fix(10);
    // Distance from the centre line of an object on the border of the view.
    fix attenRadius = fix::One;

    QorAudioSettings() : DataAsset(assetName) {}

    // Throws FormatError naming the refused field.
    void Read(std::span<const std::uint8_t> bytes) override;

    // The settings from the current resources, or the defaults after one warning
    // (missing) or one error (refused). Never null.
    static engine::Handle<QorAudioSettings> Load();
};

}  // namespace qor
