#pragma once
// The single-precision vectors of pose data (components x, y, z, w) and int2.
#include <cstdint>

namespace qor {

struct float2 {
    float x = 0, y = 0;
    friend bool operator==(const float2&, const float2&) = default;
};
struct float3 {
    float x = 0, y = 0, z = 0;
    friend bool operator==(const float3&, const float3&) = default;
};
struct float4 {
    float x = 0, y = 0, z = 0, w = 0;
    friend bool operator==(const float4&, const float4&) = default;
};
struct int2 {
    std::int32_t x = 0, y = 0;
    friend bool operator==(const int2&, const int2&) = default;
};

}  // namespace qor
