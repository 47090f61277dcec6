#include "foundation/errors/assert.h"

#include <gtest/gtest.h>

// Catches an assert macro that is compiled out of the test build.
TEST(QorAssertDeathTest, FailingConditionAbortsInTests) {
    EXPECT_DEATH(QOR_ASSERT(1 + 1 == 3, "arithmetic"), "assertion failed");
}
