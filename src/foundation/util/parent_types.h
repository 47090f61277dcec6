#pragma once
// Small helpers on maps, lists, texts, rectangles and type descriptions.
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/utilities_reflection.h"
#include "platform/engine/math_types.h"

namespace qor {

// The YAML tree as GetScalarChild needs it: mappings with scalar keys, scalars.
struct QorYamlNode {
    enum class Kind : std::uint8_t { Scalar, Mapping, Sequence };
    Kind kind = Kind::Scalar;
    std::string value;  // a scalar's text
    std::vector<std::pair<std::string, std::shared_ptr<QorYamlNode>>> children;  // a mapping's entries
};

// The parents of a type, produced step by step: interfaces first when asked
// for, then the base chain up to the root. The type itself is not included.
class QorParentTypes {
public:
    class Enumerator {
    public:
        Enumerator(const QorTypeInfo* type, bool includeInterface)
            : type_(type), includeInterface_(includeInterface) {}
        bool MoveNext();
        const QorTypeInfo* Current() const { return current_; }
        // Raises NotSupportedError: a walk in progress cannot be rewound.
        [[noreturn]] void Reset();

    private:
        const QorTypeInfo* type_;
        bool includeInterface_;
        std::size_t interfaceIndex_ = 0;
        bool onBases_ = false;
        const QorTypeInfo* current_ = nullptr;
    };

    class iterator {
    public:
        using value_type = const QorTypeInfo*;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        explicit iterator(Enumerator e) : e_(std::move(e)) { Advance(); }
        const QorTypeInfo* operator*() const { return e_->Current(); }
        iterator& operator++() {
            Advance();
            return *this;
        }
        void operator++(int) { Advance(); }
        bool operator==(std::default_sentinel_t) const { return !e_; }

    private:
        void Advance() {
            if (e_ && !e_->MoveNext()) e_.reset();
        }
        std::optional<Enumerator> e_;
    };

    QorParentTypes(const QorTypeInfo* type, bool includeInterface)
        : type_(type), includeInterface_(includeInterface) {}
    // Every enumeration walks the sequence afresh.
    Enumerator GetEnumerator() const { return Enumerator(type_, includeInterface_); }
    iterator begin() const { return iterator(GetEnumerator()); }
    std::default_sentinel_t end() const { return {}; }

private:
    const QorTypeInfo* type_;
    bool includeInterface_;
};

class QorExtensions {
public:
    static int ToInt(bool value) { return value ? 1 : 0; }

    // Lower-cases the first character only; none stays none.
    static std::string ToFirstCharacterLowercase(std::string_view value);
    static std::string ToFirstCharacterLowercase(const std::string& value) {
        return ToFirstCharacterLowercase(std::string_view(value));
    }
    static std::string ToFirstCharacterLowercase(const char* value) {
        return ToFirstCharacterLowercase(std::string_view(value));
    }
    static std::optional<std::string> ToFirstCharacterLowercase(const std::optional<std::string>& value) {
        if (!value) return std::nullopt;
        return ToFirstCharacterLowercase(std::string_view(*value));
    }

    // The value under `key`, or the empty value (none) when absent; adds nothing.
    template <typename Map, typename Key>
    static typename Map::mapped_type GetValue(const Map& dict, const Key& key) {
        const auto it = dict.find(key);
        return it == dict.end() ? typename Map::mapped_type{} : it->second;
    }

    // Adds when absent; an existing value is kept and false returned.
    template <typename Map, typename Key, typename Value>
    static bool TryAdd(Map& dict, Key&& key, Value&& value) {
        return dict.try_emplace(std::forward<Key>(key), std::forward<Value>(value)).second;
    }

    template <typename List>
    static void EnsureCount(List& list, int count, const typename List::value_type& value = {}) {
        while (static_cast<long long>(list.size()) < count) list.push_back(value);
    }

    // The scalar child stored under `name` in a mapping, or null.
    static const QorYamlNode* GetScalarChild(const QorYamlNode& root, std::string_view name);

    static engine::Rect Shrink(const engine::Rect& rect, float size) { return Shrink(rect, size, size); }
    static engine::Rect Shrink(const engine::Rect& rect, float x, float y) {
        return engine::Rect{rect.xMin + x, rect.yMin + y, rect.width - 2 * x, rect.height - 2 * y};
    }

    static QorParentTypes GetParentTypes(const QorTypeInfo* type, bool includeInterface = false) {
        return QorParentTypes(type, includeInterface);
    }

    // Interface rectangles: any transform with GetWorldCorners(Vector3[4]) filling
    // bottom-left, top-left, top-right, bottom-right.
    template <typename RectTransform>
    static std::array<engine::Vector3, 4> GetCorners(const RectTransform& t) {
        std::array<engine::Vector3, 4> c{};
        t.GetWorldCorners(c.data());
        return c;
    }
    template <typename RectTransform>
    static float MinX(const RectTransform& t) {
        return GetCorners(t)[0].x;
    }
    template <typename RectTransform>
    static float MinY(const RectTransform& t) {
        return GetCorners(t)[0].y;
    }
    template <typename RectTransform>
    static float MaxX(const RectTransform& t) {
        return GetCorners(t)[2].x;
    }
    template <typename RectTransform>
    static float MaxY(const RectTransform& t) {
        return GetCorners(t)[1].y;
    }
    template <typename RectTransform>
    static engine::Rect GetWorldRect(const RectTransform& t) {
        const auto c = GetCorners(t);
        return engine::Rect{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }
    // Edges may coincide.
    template <typename RectTransform>
    static bool FullyContains(const RectTransform& t, const RectTransform& other) {
        const auto a = GetWorldRect(t);
        const auto b = GetWorldRect(other);
        return a.xMin <= b.xMin && a.yMin <= b.yMin && a.xMin + a.width >= b.xMin + b.width &&
               a.yMin + a.height >= b.yMin + b.height;
    }
};

}  // namespace qor
