#pragma once
// Lights and the scene's lighting settings, record-only.
#include <memory>

#include "platform/engine/base/math_types.h"
#include "platform/engine/core/component.h"

namespace qor::engine {

enum class LightType : int { Spot = 0, Directional = 1, Point = 2 };

class Light final : public Component {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<Light>(*this); }
    bool enabled = true;
    LightType type = LightType::Directional;
    // As set on the light, not scaled by the intensity.
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float intensity = 1.0f;
};

class RenderSettings {
public:
    static Color ambientSkyColor();
    static void SetAmbientSkyColor(const Color& color);
};

// The main light a camera renders with: the brightest enabled directional light
// on an active object of the active scene (the first of equals), or null.
Light* FindMainLight();

// An sRGB channel value to linear space.
float GammaToLinearSpace(float value);

}  // namespace qor::engine
