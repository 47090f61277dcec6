/*
 * Defines plain structs that identify a target by GUID, page name or index, and leave looking it
 * up to other code. The type parameter T appears in no field: it only keeps references to
 * different targets from being mixed at compile time. A tag base class marks a reference as hard
 * or soft, and the two concepts at the end let generic code pick references by tag or by GUID
 * field. Whatever a reference held, Reset puts it in a state that isValid refuses.
 */
#pragma once
// References between definitions: small values holding asset GUIDs (never object
// links), plus engine assets as the authoring side knows them (GUID and name).
// A "usable GUID" is present, not empty and not "Null". isNull of every
// reference below is !isValid, so a [required] reference is really checked;
// the page soft reference offers no isNull.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "foundation/asset_interfaces/asset_loader.h"
#include "foundation/defs/def_base.h"

namespace qor {

inline constexpr std::string_view QorNullGuid = "Null";

// The order of the tests matters, since the text may be read only once it is known to be present.
// The comparison is case-sensitive: "Null" is refused, while "null" would pass.
inline bool QorIsUsableGuid(const QorString& guid) {
    return guid.has_value() && !guid->empty() && *guid != QorNullGuid;
}

// Kinds of engine assets a definition field may hold.
template <QorUnityAssetType Type>
struct QorAssetKind {
    static constexpr QorUnityAssetType assetType = Type;
};
using QorTextureAsset = QorAssetKind<QorUnityAssetType::Texture2D>;
using QorSpriteAsset = QorAssetKind<QorUnityAssetType::Sprite>;
using QorMeshAsset = QorAssetKind<QorUnityAssetType::Mesh>;
using QorMaterialAsset = QorAssetKind<QorUnityAssetType::Material>;
using QorPrefabAsset = QorAssetKind<QorUnityAssetType::GameObject>;
using QorSkeletonDataAsset = QorAssetKind<QorUnityAssetType::SkeletonData>;
using QorAnimationGraphAsset = QorAssetKind<QorUnityAssetType::Graph>;
using QorPersonaDataAsset = QorAssetKind<QorUnityAssetType::PersonaData>;
using QorObjectAsset = QorAssetKind<QorUnityAssetType::Object>;

// An engine asset held by a definition: the asset's GUID and name. No GUID is no asset.
template <typename Kind>
struct QorAsset {
    static constexpr QorUnityAssetType assetType = Kind::assetType;
    QorString guid;
    QorString assetName;
    // Looser than QorIsUsableGuid: the text "Null" counts as a live asset here.
    bool alive() const { return guid.has_value() && !guid->empty(); }
    // Two absent assets are the same (no) asset.
    friend bool operator==(const QorAsset& a, const QorAsset& b) {
        // With at least one side absent, the two are equal only if both are, so a leftover name on
        // an asset without GUID makes no difference.
        if (!a.alive() || !b.alive()) return a.alive() == b.alive();
        // The name counts too: the same GUID under two names gives two different assets.
        return a.guid == b.guid && a.assetName == b.assetName;
    }
};

// Marks hard references (walked for definition dependencies).
struct QorHardRefTag {};
// Marks soft references. It is unrelated to the hard tag, so QorHardRef is false for types that
// carry only this one.
struct QorSoftRefTag {};

// Reference to a chunk by GUID alone. Soft selects both the tag base and the validity rule, so
// with the GUID "-1" the soft form is valid and the hard form is null.
template <typename T, bool Soft>
struct QorChunkRefBase : std::conditional_t<Soft, QorSoftRefTag, QorHardRefTag> {
    static constexpr std::string_view NullValue = QorNullGuid;
    QorString assetGUID;
    // The hard form also refuses "-1"; the soft form counts it as usable.
    bool isValid() const { return QorIsUsableGuid(assetGUID) && (Soft || *assetGUID != "-1"); }
    bool isNull() const { return !isValid(); }
    void Reset() { assetGUID = std::string(); }
    // Compares the stored GUIDs as they are, without asking whether either is usable.
    bool Equals(const QorChunkRefBase& o) const { return assetGUID == o.assetGUID; }
    friend bool operator==(const QorChunkRefBase& a, const QorChunkRefBase& b) { return a.Equals(b); }
    // By GUID, so references can key a map.
    friend bool operator<(const QorChunkRefBase& a, const QorChunkRefBase& b) { return a.assetGUID < b.assetGUID; }
};
template <typename T>
using QorChunkRef = QorChunkRefBase<T, false>;
template <typename T>
using QorChunkSoftRef = QorChunkRefBase<T, true>;

// Soft reference that carries a whole engine asset, name included. Its GUID sits inside asset
// rather than in an assetGUID member, so QorGuidRef does not match it.
template <typename Kind>
struct QorAssetSoftRef : QorSoftRefTag {
    QorAsset<Kind> asset;
    bool isValid() const { return asset.alive(); }
    bool isNull() const { return !asset.alive(); }
    void Reset() { asset = QorAsset<Kind>{}; }
    // Uses the asset's own equality, so two references without a GUID are equal whatever names
    // they hold.
    bool Equals(const QorAssetSoftRef& o) const { return asset == o.asset; }
    friend bool operator==(const QorAssetSoftRef& a, const QorAssetSoftRef& b) { return a.Equals(b); }
    friend bool operator<(const QorAssetSoftRef& a, const QorAssetSoftRef& b) {
        return std::tie(a.asset.guid, a.asset.assetName) < std::tie(b.asset.guid, b.asset.assetName);
    }
};

// Reference to a record by page name and index, with no GUID. Only the index decides validity.
template <typename T, bool Soft>
struct QorSingletonRecordRefBase : std::conditional_t<Soft, QorSoftRefTag, QorHardRefTag> {
    QorSingletonRecordRefBase() = default;
    // Takes the index unchecked; a negative one gives a null reference. The page name starts empty
    // and can be filled in afterwards.
    explicit QorSingletonRecordRefBase(std::int32_t index) : pageName(std::string()), recordIndex(index) {}
    QorString pageName;
    // Zero is a real index, so a default-constructed reference is valid and means record 0. Call
    // Reset to get a null one.
    std::int32_t recordIndex = 0;
    bool isValid() const { return recordIndex >= 0; }
    bool isNull() const { return !isValid(); }
    void Reset() {
        pageName = std::string();
        // Must be negative: 0 would leave the reference valid.
        recordIndex = -1;
    }
    bool Equals(const QorSingletonRecordRefBase& o) const {
        return pageName == o.pageName && recordIndex == o.recordIndex;
    }
    friend bool operator==(const QorSingletonRecordRefBase& a, const QorSingletonRecordRefBase& b) {
        return a.Equals(b);
    }
    friend bool operator<(const QorSingletonRecordRefBase& a, const QorSingletonRecordRefBase& b) {
        // Page name first, then index: ("A", 5) sorts before ("B", 1), and ("A", 1) before ("A",
        // 5).
        return std::tie(a.pageName, a.recordIndex) < std::tie(b.pageName, b.recordIndex);
    }
};
template <typename T>
using QorSingletonRecordRef = QorSingletonRecordRefBase<T, false>;
template <typename T>
using QorSingletonRecordSoftRef = QorSingletonRecordRefBase<T, true>;

// Hard reference to a whole book, by GUID alone. Unlike the hard chunk reference, it accepts "-1"
// as a usable GUID.
template <typename T>
struct QorInstancedRecordBookRef : QorHardRefTag {
    QorInstancedRecordBookRef() = default;
    explicit QorInstancedRecordBookRef(QorString guid) : assetGUID(std::move(guid)) {}
    static constexpr std::string_view NullValue = QorNullGuid;
    QorString assetGUID;
    bool isValid() const { return QorIsUsableGuid(assetGUID); }
    bool isNull() const { return !isValid(); }
    void Reset() { assetGUID = std::string(); }
    friend bool operator==(const QorInstancedRecordBookRef&, const QorInstancedRecordBookRef&) = default;
};

// Reference to one page of a book. Both parts are needed: a usable GUID with an empty page name is
// not valid.
template <typename T, bool Soft>
struct QorInstancedRecordPageRefBase : std::conditional_t<Soft, QorSoftRefTag, QorHardRefTag> {
    QorInstancedRecordPageRefBase() = default;
    // The GUID alone does not make a valid reference; pageName must be set afterwards.
    explicit QorInstancedRecordPageRefBase(QorString guid) : assetGUID(std::move(guid)), pageName(std::string()) {}
    static constexpr std::string_view NullValue = QorNullGuid;
    QorString assetGUID;
    QorString pageName;
    bool isValid() const { return QorIsUsableGuid(assetGUID) && pageName.has_value() && !pageName->empty(); }
    bool isNull() const requires(!Soft) { return !isValid(); }
    void Reset() {
        assetGUID = std::string();
        pageName = std::string();
    }
    friend bool operator==(const QorInstancedRecordPageRefBase&, const QorInstancedRecordPageRefBase&) = default;
};
template <typename T>
using QorInstancedRecordPageRef = QorInstancedRecordPageRefBase<T, false>;
template <typename T>
using QorInstancedRecordPageSoftRef = QorInstancedRecordPageRefBase<T, true>;

// Hard reference to one line of a page, found by book GUID, page name and line id.
template <typename T>
struct QorInstancedRecordLineRef : QorHardRefTag {
    QorInstancedRecordLineRef() = default;
    // Starts with the same page name and line id that Reset leaves, so it stays null until
    // pageName is set.
    explicit QorInstancedRecordLineRef(QorString guid)
        : assetGUID(std::move(guid)), pageName(std::string()), lineId(-1) {}
    static constexpr std::string_view NullValue = QorNullGuid;
    QorString assetGUID;
    QorString pageName;
    // Defaults to 0, whereas Reset and the GUID constructor set -1. Since isValid ignores it, code
    // that needs a real line must check the id itself.
    std::int32_t lineId = 0;
    // The line id plays no part in validity.
    bool isValid() const { return QorIsUsableGuid(assetGUID) && pageName.has_value() && !pageName->empty(); }
    bool isNull() const { return !isValid(); }
    void Reset() {
        assetGUID = std::string();
        pageName = std::string();
        lineId = -1;
    }
    friend bool operator==(const QorInstancedRecordLineRef&, const QorInstancedRecordLineRef&) = default;
};

// A reference whose GUID names another definition.
template <typename R>
concept QorGuidRef = requires(const R& r) {
    { r.assetGUID } -> std::convertible_to<const QorString&>;
};
// Tests the tag alone. A hard singleton record reference passes although it has no assetGUID, so
// code that reads the GUID must also require QorGuidRef.
template <typename R>
concept QorHardRef = std::is_base_of_v<QorHardRefTag, R>;

}  // namespace qor
