#pragma once
// The value an input control or action delivers. Controls carry floats (buttons,
// axes), 2D vectors or integers; a binding composite may build a value of its own
// type, carried as Custom.
#include <any>
#include <cmath>

#include "platform/engine/base/math_types.h"

namespace qor::engine {

enum class InputValueKind { None, Float, Vector2, Integer, Custom };

struct InputValue {
    InputValueKind kind = InputValueKind::None;
    float floatValue = 0.0f;
    Vector2 vector2Value;
    int intValue = 0;
    std::any customValue;

    static InputValue Float(float v) {
        InputValue r;
        r.kind = InputValueKind::Float;
        r.floatValue = v;
        return r;
    }
    static InputValue Vec2(Vector2 v) {
        InputValue r;
        r.kind = InputValueKind::Vector2;
        r.vector2Value = v;
        return r;
    }
    static InputValue Integer(int v) {
        InputValue r;
        r.kind = InputValueKind::Integer;
        r.intValue = v;
        return r;
    }
    template <typename T>
    static InputValue Custom(T v) {
        InputValue r;
        r.kind = InputValueKind::Custom;
        r.customValue = std::move(v);
        return r;
    }

    // How far the value is from rest; a custom value counts as actuated.
    float Magnitude() const {
        switch (kind) {
            case InputValueKind::Float: return std::fabs(floatValue);
            case InputValueKind::Vector2: return std::hypot(vector2Value.x, vector2Value.y);
            case InputValueKind::Integer: return intValue != 0 ? 1.0f : 0.0f;
            case InputValueKind::Custom: return customValue.has_value() ? 1.0f : 0.0f;
            case InputValueKind::None: break;
        }
        return 0.0f;
    }

    // The custom value as T; nullptr when the value holds something else.
    template <typename T>
    const T* As() const {
        return kind == InputValueKind::Custom ? std::any_cast<T>(&customValue) : nullptr;
    }
};

}  // namespace qor::engine
