#pragma once
// Reveals a text letter by letter: every `speed` seconds one more letter shows,
// the newest one shaken inside a circle of `shakeOffest`. Blank letters (a quad
// whose first two corners coincide) are not counted.
#include <memory>
#include <string>
#include <vector>

#include "gui/toolkit/graphics/mesh_effects.h"

namespace qor {

class UITextEffect final : public BaseMeshEffect {
public:
    UITextEffect() = default;
    UITextEffect(const UITextEffect& other)
        : BaseMeshEffect(other), speed(other.speed), shakeOffest(other.shakeOffest), playOnAwake(other.playOnAwake) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<UITextEffect>(*this); }

    float speed = 0.05f;
    float shakeOffest = 4.0f;
    bool playOnAwake = true;

    // Starts the reveal over.
    void Play();
    // Gives the text on its object the value and starts the reveal over.
    void SetText(const std::string& value);
    bool playing() const { return playing_; }
    // Letters shown at `elapsed` seconds into the reveal: the elapsed half steps
    // rounded to the nearest (halves to even), halved; every letter with a
    // `speed` of 0 or less.
    int RevealedLetters(float elapsed) const;

    void ModifyMesh(VertexHelper& vh) override;

protected:
    void OnEnabled() override;
    void OnUpdate() override;

private:
    float start_ = 0.0f;
    bool playing_ = false;
    std::vector<UIVertex> kept_;  // reused by each redraw
};

}  // namespace qor
