#pragma once
// The rich-text graphic: a text whose <link=ID>...</link> tags mark links. The
// tags are not drawn; the characters between them belong to the link, and a
// point on one of their rectangles hits it. A font key names a rich-text font.
#include <memory>
#include <string>
#include <vector>

#include "gui/toolkit/graphics/text.h"

namespace qor {

class RichText : public Text {
public:
    struct Link {
        std::string id;
        // Visible characters [first, end) of the laid-out text.
        int first = 0;
        int end = 0;
    };

    RichText() { SetSupportRichText(true); }
    RichText(const RichText& other) = default;
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<RichText>(*this); }

    // The links of the current text, in order.
    const std::vector<Link>& links();
    // Lines of the current layout in the rectangle; 0 without a font.
    int laidOutLineCount();
    // The index in links() of the link under a screen point as the camera sees
    // it (none for an overlay canvas), or -1.
    int FindIntersectingLink(engine::Vector2 screenPoint, const engine::Camera* camera);

protected:
    const std::string& displayedText() override;
    bool ApplyLocalizedFont(const QorLocalizationKeyRef& key) override;

private:
    void Parse();
    engine::TextGenerator& Populated();

    std::string parsedSource_;
    bool parsed_ = false;
    std::string displayed_;
    std::vector<Link> links_;
};

}  // namespace qor
