/*
 * Declares the text component together with the interface through which other controls use its
 * localised side. Property setters go through one compare-and-mark helper, so assigning an
 * unchanged value costs no rebuild. The stored string, font settings and keys are the lasting
 * state; the generators are caches built on demand. Subclasses can change what is drawn through
 * displayedText and how a font key resolves through ApplyLocalizedFont, leaving the stored text
 * untouched.
 */
#pragma once
// The text graphic: draws a string through the engine's text generator, is a
// layout element, and, when localised, takes its content (and optionally its
// font) from the localisation service by key, formatted with string
// parameters, and refreshes whenever the language changes.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/localization/localization_tables.h"
#include "gui/toolkit/graphics/font_data.h"
#include "gui/toolkit/graphics/maskable_graphic.h"
#include "gui/toolkit/layout/layout_interfaces.h"
#include "platform/engine/base/callback_list.h"
#include "platform/engine/canvas/text_generator.h"

namespace qor {

// Declared here only so that Text can befriend its specialisation, which gives that specialisation
// access to the private fields.
template <typename T>
struct QorReflect;

// The localised text contract that dynamic text controls program against.
class IQorGuiText {
public:
    using ContentUpdate = engine::CallbackList<const std::string&>;
    // Virtual, so that deleting through the interface runs the full destructor.
    virtual ~IQorGuiText() = default;
    virtual bool localized() const = 0;
    // The string stored last. It can differ from GetText, which composes the string afresh from
    // key and parameters.
    virtual const std::string& text() const = 0;
    virtual void SetText(const std::string& value) = 0;
    virtual const engine::Color& textColor() const = 0;
    virtual void SetTextColor(const engine::Color& value) = 0;
    virtual const QorLocalizationKeyRef& textKey() const = 0;
    virtual void SetTextKey(const QorLocalizationKeyRef& value) = 0;
    virtual const QorLocalizationKeyRef& fontKey() const = 0;
    virtual void SetFontKey(const QorLocalizationKeyRef& value) = 0;
    virtual const std::optional<std::vector<std::string>>& paramArray() const = 0;
    virtual void SetParamArray(std::optional<std::vector<std::string>> value) = 0;
    // Does the localised refresh; the key and parameter setters of Text call it after storing
    // their value.
    virtual void UpdateContent() = 0;
    // Computes and returns the string without storing it or notifying listeners.
    virtual std::string GetText() = 0;
    // Raised with the new text after each localised refresh.
    virtual ContentUpdate& OnContentUpdate() = 0;
};

class Text : public MaskableGraphic, public PreferredSizeLayoutElement, public ITrackedText, public IQorGuiText {
    friend struct QorReflect<Text>;

public:
    // Switches off the legacy mesh path, since this class fills a VertexHelper in OnPopulateMesh.
    Text() { SetUseLegacyMeshGeneration(false); }
    // The designer fields and the text; the copy builds its own caches and subscriptions.
    Text(const Text& other)
        : MaskableGraphic(other),
          PreferredSizeLayoutElement(other),
          ITrackedText(other),
          IQorGuiText(other),
          m_FontData(other.m_FontData),
          m_Text(other.m_Text),
          localized_(other.localized_),
          textKey_(other.textKey_),
          fontKey_(other.fontKey_),
          paramArray_(other.paramArray_) {}
    // Goes through the copy constructor, so the clone starts with no generators, no content
    // listeners and language token 0. It subscribes for itself in its own OnCreated. A new
    // designer field must be added to that constructor or clones will lose it.
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<Text>(*this); }
    ~Text() override;

    // Designer values of a template, set before the object is first active.
    void SetDesignerLocalization(bool localizedText, QorLocalizationKeyRef textKeyRef,
                                 QorLocalizationKeyRef fontKeyRef = {},
                                 std::optional<std::vector<std::string>> params = std::nullopt);

    // Read-only access: a change made past the setters would not mark anything dirty.
    const FontData& fontData() const { return m_FontData; }
    const engine::Handle<engine::Font>& font() const { return m_FontData.font; }
    void SetFont(const engine::Handle<engine::Font>& value);
    // Sets the engine's built-in font.
    void AssignDefaultFont();

    const std::string& text() const override { return m_Text; }
    // Stores the given string as it is. On a localised text the next UpdateContent replaces it.
    void SetText(const std::string& value) override;

    bool supportRichText() const { return m_FontData.richText; }
    void SetSupportRichText(bool value) { SetFontField(m_FontData.richText, value, true); }
    bool resizeTextForBestFit() const { return m_FontData.bestFit; }
    void SetResizeTextForBestFit(bool value) { SetFontField(m_FontData.bestFit, value, true); }
    int resizeTextMinSize() const { return m_FontData.minSize; }
    void SetResizeTextMinSize(int value) { SetFontField(m_FontData.minSize, value, true); }
    int resizeTextMaxSize() const { return m_FontData.maxSize; }
    void SetResizeTextMaxSize(int value) { SetFontField(m_FontData.maxSize, value, true); }
    TextAnchor alignment() const { return m_FontData.alignment; }
    void SetAlignment(TextAnchor value) { SetFontField(m_FontData.alignment, value, true); }
    bool alignByGeometry() const { return m_FontData.alignByGeometry; }
    // The one setter here that leaves layout alone, so changing it redraws the text without asking
    // for a new layout pass.
    void SetAlignByGeometry(bool value) { SetFontField(m_FontData.alignByGeometry, value, false); }
    int fontSize() const { return m_FontData.fontSize; }
    void SetFontSize(int value) { SetFontField(m_FontData.fontSize, value, true); }
    HorizontalWrapMode horizontalOverflow() const { return m_FontData.horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode value) { SetFontField(m_FontData.horizontalOverflow, value, true); }
    VerticalWrapMode verticalOverflow() const { return m_FontData.verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode value) { SetFontField(m_FontData.verticalOverflow, value, true); }
    float lineSpacing() const { return m_FontData.lineSpacing; }
    void SetLineSpacing(float value) { SetFontField(m_FontData.lineSpacing, value, true); }
    FontStyle fontStyle() const { return m_FontData.fontStyle; }
    void SetFontStyle(FontStyle value) { SetFontField(m_FontData.fontStyle, value, true); }

    // Used for drawing. The reference stays valid as long as the component, since the generator is
    // created once and never replaced.
    engine::TextGenerator& cachedTextGenerator();
    // Used for preferred sizes, whose extents differ from those used for drawing; sharing one
    // generator would make the two overwrite each other's results.
    engine::TextGenerator& cachedTextGeneratorForLayout();
    engine::Handle<engine::Texture2D> mainTexture() const override;
    // Not const-free of context: the value depends on the canvas, and is 1 when there is none.
    float pixelsPerUnit();
    engine::TextGenerationSettings GetGenerationSettings(engine::Vector2 extents);
    // Maps an anchor to a pivot with x and y in 0 to 1; values outside the nine anchors give a
    // default vector.
    static engine::Vector2 GetTextAnchorPivot(TextAnchor anchor);

    // ITrackedText.
    const engine::Font* trackedFont() const override { return m_FontData.font.get(); }
    // Does nothing while this text is filling its own mesh.
    void FontTextureChanged() override;

    // Layout sizes.
    float preferredWidth() override;
    // Depends on the rect's current width, so the width has to be settled before this is asked.
    float preferredHeight() override;

    // IQorGuiText.
    bool localized() const override { return localized_; }
    // Text colour is the graphic's own colour, not a second field, so both names read and write
    // one value.
    const engine::Color& textColor() const override { return color(); }
    void SetTextColor(const engine::Color& value) override { SetColor(value); }
    const QorLocalizationKeyRef& textKey() const override { return textKey_; }
    void SetTextKey(const QorLocalizationKeyRef& value) override;
    const QorLocalizationKeyRef& fontKey() const override { return fontKey_; }
    void SetFontKey(const QorLocalizationKeyRef& value) override;
    const std::optional<std::vector<std::string>>& paramArray() const override { return paramArray_; }
    // No value and an empty list act alike: the localised format is returned without formatting.
    void SetParamArray(std::optional<std::vector<std::string>> value) override;
    void UpdateContent() override;
    std::string GetText() override;
    ContentUpdate& OnContentUpdate() override { return m_OnContentUpdate; }

protected:
    // What the generator lays out: the text itself, or less of it.
    virtual const std::string& displayedText() { return m_Text; }
    // The font a font key gives; false when it gives none.
    virtual bool ApplyLocalizedFont(const QorLocalizationKeyRef& key);
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void UpdateGeometry() override;
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    // Returns before marking anything when the value is equal. layoutToo is true for fields that
    // can change the preferred size, such as the font size.
    template <typename T>
    void SetFontField(T& field, T value, bool layoutToo) {
        if (field == value) return;
        field = value;
        SetVerticesDirty();
        if (layoutToo) SetLayoutDirty();
    }
    void OnLanguageChanged(const QorLanguageIdentifier& language);
    void Unsubscribe();

    // Starts from the shared defaults, so a new text has usable sizes before any setter runs.
    FontData m_FontData = FontData::defaultFontData();
    std::string m_Text;
    // Null until first requested; not copied with the component.
    std::unique_ptr<engine::TextGenerator> m_TextCache;
    std::unique_ptr<engine::TextGenerator> m_TextCacheForLayout;
    // True only while OnPopulateMesh runs past its font check; FontTextureChanged returns early
    // during that time.
    bool m_DisableFontTextureRebuiltCallback = false;
    // Scratch space for one quad, reused for each glyph to avoid building a new array every time.
    UIVertex m_TempVerts[4];
    bool localized_ = false;
    QorLocalizationKeyRef textKey_;
    QorLocalizationKeyRef fontKey_;
    // Listeners belong to this instance and are not carried over to a copy.
    ContentUpdate m_OnContentUpdate;
    std::optional<std::vector<std::string>> paramArray_;
    // 0 while unsubscribed. It is set in OnCreated after the first refresh and reset by
    // Unsubscribe.
    int languageToken_ = 0;
};

}  // namespace qor
