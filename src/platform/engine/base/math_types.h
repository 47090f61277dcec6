#pragma once
// The host engine's single-precision value types. The simulation never computes
// with these; it converts them to and from fixed point at the border.
#include <cstdint>

namespace qor::engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;
    friend bool operator==(const Vector2&, const Vector2&) = default;
};

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    friend bool operator==(const Vector3&, const Vector3&) = default;
};

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;
    friend bool operator==(const Vector4&, const Vector4&) = default;
};

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;
    friend bool operator==(const Quaternion&, const Quaternion&) = default;
};

// Rectangle by its minimum corner and size.
struct Rect {
    float xMin = 0.0f;
    float yMin = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Axis-aligned box by its centre and half sizes.
struct Bounds {
    Vector3 center;
    Vector3 extents;
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

// Colour with float channels, nominally 0..1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
    friend bool operator==(const Color&, const Color&) = default;
};

// Colour with byte channels.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
    friend bool operator==(const Color32&, const Color32&) = default;
};

}  // namespace qor::engine
