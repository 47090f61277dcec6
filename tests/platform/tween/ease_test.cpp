#include "platform/tween/ease.h"

#include <gtest/gtest.h>

namespace qor::tween {
namespace {

// Catches a curve that does not start at 0 or end at 1 (a property would jump
// when its tween starts or rest off its end value).
TEST(EaseTest, EveryCodeRunsFromZeroToOne) {
    for (int code = 0; code < kEaseCount; ++code) {
        SCOPED_TRACE(code);
        EXPECT_NEAR(EvaluateEase(code, 0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(EvaluateEase(code, 1.0f), 1.0f, 1e-5f);
        EXPECT_NEAR(EvaluateEase(code, -0.5f), 0.0f, 1e-5f) << "time below 0 is clamped";
        EXPECT_NEAR(EvaluateEase(code, 1.5f), 1.0f, 1e-5f) << "time beyond 1 is clamped";
    }
}

// Catches codes shifted against the stored designer values.
TEST(EaseTest, CodesPickTheirCurves) {
    struct Case {
        int code;
        float t;
        float expected;
    };
    const Case cases[] = {
        {0, 0.5f, 0.75f},               // unset is out-quadratic
        {1, 0.3f, 0.3f},                // linear
        {2, 0.5f, 1.0f - 0.70710678f},  // in-sine
        {3, 0.5f, 0.70710678f},         // out-sine
        {4, 0.25f, 0.14644661f},        // in-out-sine
        {5, 0.5f, 0.25f},               // in-quad
        {6, 0.5f, 0.75f},               // out-quad
        {7, 0.25f, 0.125f},             // in-out-quad
        {8, 0.5f, 0.125f},              // in-cubic
        {9, 0.5f, 0.875f},              // out-cubic
        {10, 0.25f, 0.0625f},           // in-out-cubic
        {11, 0.5f, 0.0625f},            // in-quart
        {12, 0.5f, 0.9375f},            // out-quart
        {13, 0.75f, 0.96875f},          // in-out-quart
        {14, 0.5f, 0.03125f},           // in-quint
        {15, 0.5f, 0.96875f},           // out-quint
        {16, 0.25f, 0.015625f},         // in-out-quint
        {17, 0.5f, 0.03125f},           // in-expo
        {18, 0.5f, 0.96875f},           // out-expo
        {19, 0.5f, 0.5f},               // in-out-expo
        {20, 0.6f, 0.2f},               // in-circ
        {21, 0.4f, 0.8f},               // out-circ
        {22, 0.5f, 0.5f},               // in-out-circ
        {23, 0.5f, -0.015625f},         // in-elastic dips below 0
        {24, 0.5f, 1.015625f},          // out-elastic overshoots
        {25, 0.5f, 0.5f},               // in-out-elastic
        {26, 0.5f, -0.0876975f},        // in-back pulls back first
        {27, 0.5f, 1.0876975f},         // out-back overshoots
        {28, 0.5f, 0.5f},               // in-out-back
        {29, 0.5f, 0.234375f},          // in-bounce
        {30, 0.5f, 0.765625f},          // out-bounce
        {31, 0.5f, 0.5f},               // in-out-bounce
        {32, 0.1f, 0.1f},               // flash: shown slice
        {32, 0.25f, 0.0f},              // flash: dark slice
        {33, 0.4f, 0.16f},              // in-flash
        {34, 0.4f, 0.64f},              // out-flash
        {35, 0.4f, 0.32f},              // in-out-flash
        {35, 0.5f, 0.0f},               // in-out-flash: dark slice
        {99, 0.5f, 0.75f},              // unknown: the default curve
        {-1, 0.5f, 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_NEAR(EvaluateEase(c.code, c.t), c.expected, 1e-4f);
    }
}

}  // namespace
}  // namespace qor::tween
