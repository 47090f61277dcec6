/*
 * Maps down-sampling codes to scale factors, with one strict lookup that throws and a tolerant
 * wrapper for render settings that logs and falls back to full size.
 */
#include "presentation/render/down_sample.h"

#include <string>

#include "foundation/errors/errors.h"
#include "platform/engine/base/engine_log.h"

namespace qor {

float DownSampleUtil::GetPercent(DownSample sample) {
    switch (sample) {
        case DownSample::None: return 1.0f;
        case DownSample::Half: return 0.5f;
        case DownSample::Quarter: return 0.25f;
        case DownSample::EightyPercent: return 0.8f;
        case DownSample::SeventyPercent: return 0.7f;
        case DownSample::SixtyPercent: return 0.6f;
        case DownSample::FortyPercent: return 0.4f;
        case DownSample::TwentyPercent: return 0.2f;
        case DownSample::TenPercent: return 0.1f;
    }
    // Reached by an integer cast to the enum that matches no case, such as 3.
    throw OutOfRangeError("Specified argument was out of the range of valid values. (Parameter 'sample', value " +
                          std::to_string(static_cast<int>(sample)) + ")");
}

float DownSampleUtil::ScaleOrFull(DownSample sample, QorLogOnce<>& reported, std::string_view owner,
                                  std::string_view setting) {
    try {
        return GetPercent(sample);
    } catch (const OutOfRangeError& e) {
        // The caller owns the flag, so a setting read for every camera does not fill the log.
        if (reported.First()) {
            engine::LogError(std::string(owner) + std::string(setting) +
                             " is not a down-sampling code; the full size is used: " + e.what());
        }
        return 1.0f;
    }
}

int DownSampleUtil::GetLength(int length, DownSample sample) {
    // Half of 1079 is 539.5 and gives 539. Unlike ScaleOrFull, this lets the exception for an
    // unknown code through.
    return static_cast<int>(GetPercent(sample) * static_cast<float>(length));
}

}  // namespace qor
