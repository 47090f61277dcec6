#pragma once
// The game's down-sampling choices: codes (not divisors) and their scales.
#include <string_view>

#include "foundation/log/qor_log_once.h"

namespace qor {

enum class DownSample : int {
    None = 1,
    Half = 2,
    Quarter = 4,
    EightyPercent = 5,
    SeventyPercent = 7,
    SixtyPercent = 8,
    FortyPercent = 10,
    TwentyPercent = 20,
    TenPercent = 40,
};

struct DownSampleUtil {
    // The scale of a code; OutOfRangeError naming "sample" for any other value.
    static float GetPercent(DownSample sample);
    // What a render setting scales by: the code's scale, or for any other value
    // the full size after one logged error per `reported` flag, so a bad setting
    // does not stop the camera's render. The error names `owner` then `setting`.
    static float ScaleOrFull(DownSample sample, QorLogOnce<>& reported, std::string_view owner,
                             std::string_view setting);
    // The scaled length, truncated toward zero.
    static int GetLength(int length, DownSample sample);
};

}  // namespace qor
