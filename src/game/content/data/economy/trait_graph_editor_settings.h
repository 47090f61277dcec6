#pragma once
// The trait graph authoring tool's three settings assets: how the tool shows
// attributes, how it draws the graph, and the layout it generates a shape from.
// They are no definitions: each lives at its fixed asset path under the project
// folder and is read by QorLoadEditorSettings, the stand-in for the editor's
// asset menu.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/defs/def_base.h"
#include "foundation/defs/def_refs.h"
#include "game/content/data/characters.h"

namespace qor {

// A colour of the tool's own drawing, in floating point.
struct ZavuvTraitEditorColor {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
    friend bool operator==(const ZavuvTraitEditorColor&, const ZavuvTraitEditorColor&) = default;
};
struct ZavuvTraitAttributeDisplay {
    ZavuvAttributeType type = ZavuvAttributeType::Attack;
    QorString text = std::string();
    ZavuvTraitEditorColor color;
};
struct ZavuvTraitGraphEditorSettings {
    static constexpr std::string_view assetMenu = "Vexa/Zavuv Trait Graph Editor Settings";
    static constexpr std::string_view assetPath = "Assets/Vexa/EditorResources/ZavuvTraitGraphEditorSettings.asset";
    std::vector<ZavuvTraitAttributeDisplay> attributeDisplays;
    // The first matching display's text, else the enumeration name.
    std::string GetAttributeText(ZavuvAttributeType type) const;
    // The first matching display's colour, else grey.
    ZavuvTraitEditorColor GetAttributeColor(ZavuvAttributeType type) const;
};

// A ring's width and height.
struct ZavuvTraitRingSize {
    float x = 0.0f;
    float y = 0.0f;
};
// The drawing of the graph: the control templates (objects holding a custom
// control) of each element, then the sizes.
struct ZavuvTraitGraphGuiSettings {
    static constexpr std::string_view assetMenu = "Vexa/Zavuv Trait Graph Gui Settings";
    static constexpr std::string_view assetPath = "Assets/Vexa/EditorResources/ZavuvTraitGraphGuiSettings.asset";
    std::vector<QorAsset<QorPrefabAsset>> ringTemplates;
    QorAsset<QorPrefabAsset> coreTemplate;
    QorAsset<QorPrefabAsset> pointTemplate;
    std::vector<QorAsset<QorPrefabAsset>> ringArcTemplates;
    QorAsset<QorPrefabAsset> nestedRingArcTemplate;
    QorAsset<QorPrefabAsset> lineTemplate;
    std::vector<ZavuvTraitRingSize> ringSizes;
    std::vector<float> ringArcWidths;
    float nestedRingArcWidth = 5.0f;
    float lineWidth = 5.0f;
};

// Opposite is a second name of Left: written as Left, read as either.
enum class ZavuvTraitRingLocation : std::int32_t {
    Right = 0,
    TopRight = 1,
    Top = 2,
    TopLeft = 3,
    Left = 4,
    Opposite = 4,
    BottomLeft = 5,
    Bottom = 6,
    BottomRight = 7,
    Count = 8
};
struct ZavuvTraitPointSettings {
    ZavuvTraitRingLocation location = ZavuvTraitRingLocation::Right;
    bool availableByDefault = false;
};
// A nested ring placed at a location of its ring.
struct ZavuvTraitNestedRingSettings {
    ZavuvTraitRingLocation location = ZavuvTraitRingLocation::Right;
    std::vector<ZavuvTraitPointSettings> points;
};
struct ZavuvTraitRingSettings {
    std::vector<ZavuvTraitNestedRingSettings> nestedRings;
    std::vector<ZavuvTraitPointSettings> points;
};
// The layout the tool generates a graph's shape from.
struct ZavuvTraitGraphSettings {
    static constexpr std::string_view assetMenu = "Vexa/Zavuv Trait Graph Settings";
    static constexpr std::string_view assetPath = "Assets/Vexa/EditorResources/ZavuvTraitGraphSettings.asset";
    std::int32_t layerCount = 2;
    float centerRingRadiusRatio = 0.2f;
    float nestedRingRadiusRatio = 0.1f;
    float pointRadiusRatio = 0.03f;
    float coreRadiusRatio = 0.7f;
    std::vector<ZavuvTraitRingSettings> rings;
};

// A settings asset as read: its values, and why the file could not be used.
template <class T>
struct QorEditorSettingsLoad {
    T settings;
    std::optional<std::string> error;  // names the asset path
};
// Reads T from `project`/T::assetPath, a JSON object of its fields of at most
// QorEditorSettingsMaxBytes. A missing asset gives the defaults; one that is
// too large, malformed or of the wrong shape gives the defaults and an error.
inline constexpr std::uintmax_t QorEditorSettingsMaxBytes = 4u << 20;
template <class T>
QorEditorSettingsLoad<T> QorLoadEditorSettings(const std::filesystem::path& project);
extern template QorEditorSettingsLoad<ZavuvTraitGraphEditorSettings> QorLoadEditorSettings(
    const std::filesystem::path&);
extern template QorEditorSettingsLoad<ZavuvTraitGraphGuiSettings> QorLoadEditorSettings(const std::filesystem::path&);
extern template QorEditorSettingsLoad<ZavuvTraitGraphSettings> QorLoadEditorSettings(const std::filesystem::path&);

}  // namespace qor

QOR_DEF_ENUM(qor::ZavuvTraitRingLocation, QOR_ENUM_VALUE(Right), QOR_ENUM_VALUE(TopRight), QOR_ENUM_VALUE(Top),
             QOR_ENUM_VALUE(TopLeft), QOR_ENUM_VALUE(Left), QOR_ENUM_VALUE(Opposite), QOR_ENUM_VALUE(BottomLeft),
             QOR_ENUM_VALUE(Bottom), QOR_ENUM_VALUE(BottomRight), QOR_ENUM_VALUE(Count));
QOR_DEF(qor::ZavuvTraitEditorColor, "ZavuvTraitEditorColor", void, QOR_FIELD(r), QOR_FIELD(g), QOR_FIELD(b),
        QOR_FIELD(a));
QOR_DEF(qor::ZavuvTraitAttributeDisplay, "ZavuvTraitAttributeDisplay", void, QOR_FIELD(type), QOR_FIELD(text),
        QOR_FIELD(color));
QOR_DEF(qor::ZavuvTraitGraphEditorSettings, "ZavuvTraitGraphEditorSettings", void, QOR_FIELD(attributeDisplays));
QOR_DEF(qor::ZavuvTraitRingSize, "ZavuvTraitRingSize", void, QOR_FIELD(x), QOR_FIELD(y));
QOR_DEF(qor::ZavuvTraitGraphGuiSettings, "ZavuvTraitGraphGuiSettings", void, QOR_FIELD(ringTemplates),
        QOR_FIELD(coreTemplate), QOR_FIELD(pointTemplate), QOR_FIELD(ringArcTemplates),
        QOR_FIELD(nestedRingArcTemplate), QOR_FIELD(lineTemplate), QOR_FIELD(ringSizes), QOR_FIELD(ringArcWidths),
        QOR_FIELD(nestedRingArcWidth), QOR_FIELD(lineWidth));
QOR_DEF(qor::ZavuvTraitPointSettings, "ZavuvTraitPointSettings", void, QOR_FIELD(location),
        QOR_FIELD(availableByDefault));
QOR_DEF(qor::ZavuvTraitNestedRingSettings, "ZavuvTraitNestedRingSettings", void, QOR_FIELD(location),
        QOR_FIELD(points));
QOR_DEF(qor::ZavuvTraitRingSettings, "ZavuvTraitRingSettings", void, QOR_FIELD(nestedRings), QOR_FIELD(points));
QOR_DEF(qor::ZavuvTraitGraphSettings, "ZavuvTraitGraphSettings", void, QOR_FIELD(layerCount),
        QOR_FIELD(centerRingRadiusRatio), QOR_FIELD(nestedRingRadiusRatio), QOR_FIELD(pointRadiusRatio),
        QOR_FIELD(coreRadiusRatio), QOR_FIELD(rings));
