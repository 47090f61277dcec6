#pragma once
// A mesh effect on a text graphic that spreads or tightens the glyphs of each
// line by a spacing in hundredths of the font size, keeping each line's
// alignment; with rich text it leaves the tags' vertices in place. It relies on
// the text layout giving every UTF-16 unit of the text six vertices.
#include <memory>
#include <string_view>

#include "gui/toolkit/graphics/mesh_effects.h"

namespace qor {

template <typename T>
struct QorReflect;

class QorGuiLetterSpacing : public BaseMeshEffect {
    friend struct QorReflect<QorGuiLetterSpacing>;

public:
    static constexpr std::string_view SupportedTagRegexPattersn =
        "<b>|</b>|<i>|</i>|<size=.*?>|</size>|<color=.*?>|</color>|<material=.*?>|</material>";

    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorGuiLetterSpacing>(*this); }

    float spacing() const { return m_spacing; }
    // A different value marks the text graphic's vertices dirty.
    void SetSpacing(float value);
    bool useRichText = false;

    void ModifyMesh(VertexHelper& vh) override;

private:
    float m_spacing = 0.0f;
};

}  // namespace qor
