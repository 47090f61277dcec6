/*
 * Turns a string into quads and keeps that string in step with the localisation service. Setters
 * store a value and mark vertices or layout dirty; a later rebuild reaches OnPopulateMesh, which
 * runs the generator and scales its output to local units. Localised content passes through
 * UpdateContent, which applies the font, composes the string with GetText and stores it with
 * SetText. Drawing and size measuring use separate generators, so measuring does not disturb the
 * cached drawing result. Font tracking and the language subscription hold references to the object
 * and must be undone when it is disabled or destroyed.
 */
#include "gui/toolkit/graphics/text.h"

#include <cmath>

#include "foundation/localization/localization_manager.h"
#include "foundation/log/qor_logger.h"
#include "foundation/util/format.h"
#include "platform/engine/core/game_object.h"

namespace qor {

namespace {

// One shared handle for the process, so assigning the default font twice compares equal in SetFont
// and does nothing the second time.
engine::Handle<engine::Font> BuiltinFont() {
    static const engine::Handle<engine::Font> font = engine::Handle<engine::Font>::Make("Arial.ttf");
    return font;
}

// Clears the flag on every way out of mesh generation.
struct FlagScope {
    // Copying is deleted because a second destructor would clear the flag while the first scope
    // still needs it.
    explicit FlagScope(bool& f) : flag(f) { flag = true; }
    ~FlagScope() { flag = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;
    bool& flag;
};

}  // namespace

Text::~Text() { Unsubscribe(); }

// Only stores the values. Nothing is looked up until OnCreated runs UpdateContent.
void Text::SetDesignerLocalization(bool localizedText, QorLocalizationKeyRef textKeyRef,
                                   QorLocalizationKeyRef fontKeyRef, std::optional<std::vector<std::string>> params) {
    localized_ = localizedText;
    textKey_ = std::move(textKeyRef);
    fontKey_ = std::move(fontKeyRef);
    paramArray_ = std::move(params);
}

void Text::SetFont(const engine::Handle<engine::Font>& value) {
    if (m_FontData.font == value) return;
    // Untracking happens while trackedFont() still reports the old font, and tracking resumes once
    // it reports the new one. Swapping the order would present the wrong font to the tracker.
    FontUpdateTracker::UntrackText(this);
    m_FontData.font = value;
    FontUpdateTracker::TrackText(this);
    SetAllDirty();
}

void Text::AssignDefaultFont() { SetFont(BuiltinFont()); }

void Text::SetText(const std::string& value) {
    // Emptying the text marks only the vertices dirty; a change to other text marks the layout
    // too.
    if (value.empty()) {
        if (m_Text.empty()) return;
        m_Text.clear();
        SetVerticesDirty();
        return;
    }
    if (m_Text == value) return;
    m_Text = value;
    SetVerticesDirty();
    SetLayoutDirty();
}

engine::TextGenerator& Text::cachedTextGenerator() {
    if (!m_TextCache) {
        // The current text length is passed as a size hint; it is taken once, at creation, and
        // later texts reuse the same generator.
        m_TextCache = m_Text.empty() ? std::make_unique<engine::TextGenerator>()
                                     : std::make_unique<engine::TextGenerator>(static_cast<int>(m_Text.size()));
    }
    return *m_TextCache;
}

engine::TextGenerator& Text::cachedTextGeneratorForLayout() {
    if (!m_TextCacheForLayout) m_TextCacheForLayout = std::make_unique<engine::TextGenerator>();
    return *m_TextCacheForLayout;
}

// The font's own texture wins, since glyph UVs refer to it; then the assigned material's texture,
// then plain white.
engine::Handle<engine::Texture2D> Text::mainTexture() const {
    const engine::Font* f = m_FontData.font.get();
    if (f != nullptr && f->material && f->material->mainTexture) return f->material->mainTexture;
    if (m_Material) return m_Material->mainTexture;
    return engine::Canvas::whiteTexture();
}

// Gives generator pixels per local unit, by which callers divide generated sizes. A dynamic font
// is rasterised at the canvas scale. A fixed font has one baked size, so the ratio does the
// scaling: baked at 32 and shown at 16 gives 2, which halves the generated glyphs.
float Text::pixelsPerUnit() {
    engine::Canvas* c = canvas();
    if (c == nullptr) return 1.0f;
    const engine::Font* f = m_FontData.font.get();
    if (f == nullptr || f->dynamic) return c->scaleFactor;
    if (m_FontData.fontSize <= 0 || f->fontSize <= 0) return 1.0f;
    return static_cast<float>(f->fontSize) / static_cast<float>(m_FontData.fontSize);
}

engine::TextGenerationSettings Text::GetGenerationSettings(engine::Vector2 extents) {
    engine::TextGenerationSettings s;
    s.generationExtents = extents;
    const engine::Font* f = m_FontData.font.get();
    // Sizes are passed only for dynamic fonts; a fixed font keeps the settings' defaults and is
    // scaled through pixelsPerUnit instead.
    if (f != nullptr && f->dynamic) {
        s.fontSize = m_FontData.fontSize;
        s.resizeTextMinSize = m_FontData.minSize;
        s.resizeTextMaxSize = m_FontData.maxSize;
    }
    s.textAnchor = m_FontData.alignment;
    s.alignByGeometry = m_FontData.alignByGeometry;
    s.scaleFactor = pixelsPerUnit();
    s.color = m_Color;
    s.font = f;
    s.pivot = rectTransform().pivot();
    s.richText = m_FontData.richText;
    s.lineSpacing = m_FontData.lineSpacing;
    s.fontStyle = static_cast<int>(m_FontData.fontStyle);
    s.resizeTextForBestFit = m_FontData.bestFit;
    s.updateBounds = false;
    s.horizontalOverflow = static_cast<int>(m_FontData.horizontalOverflow);
    s.verticalOverflow = static_cast<int>(m_FontData.verticalOverflow);
    return s;
}

engine::Vector2 Text::GetTextAnchorPivot(TextAnchor anchor) {
    const int a = static_cast<int>(anchor);
    if (a < 0 || a > 8) return {};
    // Anchors count row by row from the upper left, three to a row. For 5, the column 5 % 3 = 2
    // gives x = 1 and the row 5 / 3 = 1 gives y = 0.5, the middle right.
    return {static_cast<float>(a % 3) * 0.5f, 1.0f - static_cast<float>(a / 3) * 0.5f};
}

void Text::FontTextureChanged() {
    // Populating the generator can itself make the font rebuild its texture; the flag keeps that
    // from re-entering mesh generation.
    if (IsDestroyed() || m_DisableFontTextureRebuiltCallback) return;
    // Invalidated even when inactive, because the cached glyph UVs point into the old texture.
    cachedTextGenerator().Invalidate();
    if (!IsActive()) return;
    // During a rebuild pass the geometry is regenerated at once; outside one, marking dirty leaves
    // it to the next pass.
    if (CanvasUpdateRegistry::IsRebuildingGraphics() || CanvasUpdateRegistry::IsRebuildingLayout()) {
        UpdateGeometry();
    } else {
        SetAllDirty();
    }
}

float Text::preferredWidth() {
    // Zero extents: the width is measured without reference to the current rect.
    const engine::TextGenerationSettings s = GetGenerationSettings({});
    return cachedTextGeneratorForLayout().GetPreferredWidth(displayedText(), s) / pixelsPerUnit();
}

float Text::preferredHeight() {
    // Height depends on where lines wrap, so the current width is passed and only the height is
    // left at zero.
    const engine::TextGenerationSettings s = GetGenerationSettings({GetPixelAdjustedRect().width, 0.0f});
    return cachedTextGeneratorForLayout().GetPreferredHeight(displayedText(), s) / pixelsPerUnit();
}

void Text::SetTextKey(const QorLocalizationKeyRef& value) {
    // The new key is dropped, not kept for later, when the service is not initialised.
    if (!QorLocalizationManager::initialized()) {
        QorLogger::Error(logTags,
                         "Text(" + gameObject().name() + ") SetTextKey but QorLocalizeManager not initialized");
        return;
    }
    textKey_ = value;
    UpdateContent();
}

void Text::SetFontKey(const QorLocalizationKeyRef& value) {
    if (!QorLocalizationManager::initialized()) {
        QorLogger::Error(logTags,
                         "Text(" + gameObject().name() + ") SetFontKey but QorLocalizeManager not initialized");
        return;
    }
    fontKey_ = value;
    UpdateContent();
}

void Text::SetParamArray(std::optional<std::vector<std::string>> value) {
    paramArray_ = std::move(value);
    UpdateContent();
}

void Text::UpdateContent() {
    if (!localized_) return;
    // A service that is not ready refuses lookups; the text stays as it is.
    try {
        // The font goes first, so listeners called at the end see both changes. A key that yields
        // no font logs a warning and the text is still updated.
        if (fontKey_.IsValid()) {
            if (!ApplyLocalizedFont(fontKey_)) {
                QorLogger::Warning(logTags, "Localized font is null. Control is (" + gameObject().name() +
                                                "). Key is [" + fontKey_.text() + "].");
            }
        }
        SetText(GetText());
    } catch (const Error& e) {
        QorLogger::Error(logTags, this, "Text(" + gameObject().name() + ") UpdateContent failed: " + e.what());
        return;
    }
    // Raised even when the new string equals the old one, but not after a failed lookup, which has
    // already returned.
    if (m_OnContentUpdate.size() > 0) m_OnContentUpdate.Invoke(m_Text);
}

bool Text::ApplyLocalizedFont(const QorLocalizationKeyRef& key) {
    auto f = QorLocalizationManager::LocalizeFont(key);
    if (f) SetFont(f);
    return static_cast<bool>(f);
}

std::string Text::GetText() {
    if (!localized_) return m_Text;
    // A localised text without a valid key is shown empty.
    if (!textKey_.IsValid()) return {};
    std::string format = QorLocalizationManager::LocalizeString(textKey_);
    if (!paramArray_ || paramArray_->empty()) return format;
    // Full-width braces are converted before counting, so placeholders typed with them count as
    // arguments too.
    format = QorLocalizationManager::ReplaceFullWidthCurlyBraces(std::move(format));
    const int count = QorLocalizationManager::CountArguments(format);
    const std::vector<std::string>& params = *paramArray_;
    // The counts must match exactly. A format taking two arguments given three parameters logs "3
    // != 2" and is returned with its placeholders unfilled.
    if (count == static_cast<int>(params.size())) {
        // Parameters are only ever arguments, never formats.
        std::vector<FormatArg> args;
        args.reserve(params.size());
        for (const std::string& p : params) args.emplace_back(p);
        try {
            return FormatArgs(format, args);
        } catch (const FormatError& e) {
            QorLogger::Warning(
                logTags, "Text.UpdateContent: " + std::string(e.what()) + " Control is (" + gameObject().name() + ").");
            return format;
        }
    }
    QorLogger::Warning(logTags, "Text.UpdateContent: params number not match " + std::to_string(params.size()) +
                                    " != " + std::to_string(count) + ". Control is (" + gameObject().name() + ").");
    return format;
}

void Text::OnLanguageChanged(const QorLanguageIdentifier& language) {
    // With no language selected the key's own text is shown, and content listeners are not called.
    if (language == QorLanguageIdentifier::none()) {
        SetText(textKey_.text());
        return;
    }
    UpdateContent();
}

void Text::Unsubscribe() {
    // Token 0 means not subscribed, so both OnDestroyed and the destructor can call this.
    if (languageToken_ == 0) return;
    QorLocalizationManager::languageChangeEnd().Remove(languageToken_);
    languageToken_ = 0;
}

void Text::OnCreated() {
    MaskableGraphic::OnCreated();
    if (!localized_) return;
    if (!QorLocalizationManager::initialized()) {
        QorLogger::Error(logTags,
                         "Text(" + gameObject().name() + ") need localize but QorLocalizeManager not initialized");
        return;
    }
    UpdateContent();
    // The callback captures a raw this, so the token must be removed before the object dies.
    languageToken_ = QorLocalizationManager::languageChangeEnd().Add(
        [this](const QorLanguageIdentifier& language) { OnLanguageChanged(language); });
}

void Text::OnEnabled() {
    MaskableGraphic::OnEnabled();
    // A disabled text is untracked and may have missed a font texture change, so its cached glyphs
    // are discarded.
    cachedTextGenerator().Invalidate();
    FontUpdateTracker::TrackText(this);
}

void Text::OnDisabled() {
    FontUpdateTracker::UntrackText(this);
    MaskableGraphic::OnDisabled();
}

void Text::OnDestroyed() {
    Unsubscribe();
    MaskableGraphic::OnDestroyed();
}

void Text::UpdateGeometry() {
    if (m_FontData.font) Graphic::UpdateGeometry();
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    if (!m_FontData.font) {
        // The helper is shared: leave nothing of the previous graphic in it.
        vh.Clear();
        return;
    }
    FlagScope scope(m_DisableFontTextureRebuiltCallback);
    const engine::Rect r = rectTransform().rect();
    // Extents come from the unadjusted rect; pixel alignment is applied afterwards through the
    // rounding offset.
    const engine::TextGenerationSettings settings = GetGenerationSettings({r.width, r.height});
    engine::TextGenerator& generator = cachedTextGenerator();
    generator.Populate(displayedText(), settings);
    const float unitsPerPixel = 1.0f / pixelsPerUnit();
    const std::vector<engine::TextVertex>& verts = generator.verts();
    if (verts.empty()) {
        vh.Clear();
        return;
    }
    // The shift that aligns the first vertex moves the whole text, keeping glyph spacing intact.
    // If 10.3 is adjusted to 10, each vertex moves by -0.3.
    engine::Vector2 roundingOffset{verts[0].position.x * unitsPerPixel, verts[0].position.y * unitsPerPixel};
    const engine::Vector2 snapped = PixelAdjustPoint(roundingOffset);
    roundingOffset = {snapped.x - roundingOffset.x, snapped.y - roundingOffset.y};
    // Compares squared length, so shifts shorter than 1e-5 units are skipped.
    const bool offset = roundingOffset.x * roundingOffset.x + roundingOffset.y * roundingOffset.y >= 1e-10f;
    vh.Clear();
    for (std::size_t i = 0; i < verts.size(); ++i) {
        const std::size_t slot = i & 3;
        UIVertex& v = m_TempVerts[slot];
        // Resetting the slot gives the fields not set below their defaults instead of values from
        // an earlier glyph.
        v = UIVertex{};
        v.position = {verts[i].position.x * unitsPerPixel, verts[i].position.y * unitsPerPixel,
                      verts[i].position.z * unitsPerPixel};
        if (offset) {
            v.position.x += roundingOffset.x;
            v.position.y += roundingOffset.y;
        }
        v.color = verts[i].color;
        v.uv0 = {verts[i].uv.x, verts[i].uv.y, 0.0f, 0.0f};
        // Every fourth vertex completes a quad; i & 3 runs 0, 1, 2, 3 and then starts over.
        if (slot == 3) vh.AddUIVertexQuad(m_TempVerts);
    }
}

}  // namespace qor
