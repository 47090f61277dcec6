// The library's own double conversion (used inside qlua for vector fields and
// defaults) must be the fixed-point core's, bit for bit.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/math/fix.h"
#include "platform/qlua/detail/qlua_internal.h"

namespace {

TEST(QluaNumberConversion, MatchesTheCore) {
    const std::vector<double> values = {0.0,  -0.0,   1.0,    -1.0,  0.1,    1.0 / 3.0, -2.75, 1e-12, 2097151.999,
                                        -2097152.0, 4e9, 2147483648.0, -2147483648.0, 1e19, 1e100, -1e300, 1e300,
                                        0.0 / 0.0, 1.0 / 0.0, -1.0 / 0.0};
    for (double v : values) {
        EXPECT_EQ(qlua::detail::NumberToRaw(v), qor::fix::FromDouble(v).RawValue()) << v;
        const qor::fix f = qor::fix::FromDouble(v);
        EXPECT_EQ(qlua::detail::RawToNumber(f.RawValue()), f.AsDouble()) << v;
    }
}

}  // namespace
