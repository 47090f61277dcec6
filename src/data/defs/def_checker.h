#pragma once
// The definition checker: walks authored definitions field by field (every
// serialised field that is not optional must be assigned), runs each
// definition's own Check(), and gathers the findings per file into one tree per
// kind. Rules report through CheckableExtensions and QorDefChecker::AddFieldEntry.
// State is static: one check at a time, on one thread.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/defs/def_files.h"
#include "foundation/defs/def_refs.h"
#include "foundation/errors/errors.h"
#include "foundation/math/fix.h"

namespace qor {

// The failure a rule raises for "no rule here"; the checker treats it as no rule.
class NotImplementedError : public Error {
public:
    NotImplementedError() : Error("The method or operation is not implemented.") {}
};

struct DefCheckErrorDetail {
    const QorDefFile* file = nullptr;
    std::vector<std::string> errorTexts;
    bool foldout = true;
};

class DirectoryNode {
public:
    explicit DirectoryNode(std::string subDirectoryName) : subDirectoryName_(std::move(subDirectoryName)) {}
    // The name up to its first '.'.
    std::string GetName() const { return subDirectoryName_.substr(0, subDirectoryName_.find('.')); }
    DirectoryNode& GetOrCreateChildNode(const std::string& name);
    void AddErrorDetail(DefCheckErrorDetail detail) { errorDetails_.push_back(std::move(detail)); }
    bool HasChildren() const { return !childNodes_.empty(); }
    bool IsEmpty() const { return childNodes_.empty() && errorDetails_.empty(); }
    bool IsUnfolding() const { return unfolding_; }
    void UnFold() { unfolding_ = true; }
    void Fold() { unfolding_ = false; }
    // Valid while the node lives.
    std::vector<const DirectoryNode*> GetChildNodes() const;
    const std::vector<DefCheckErrorDetail>& errorDetails() const { return errorDetails_; }
    // Own details, then the children's, depth first in creation order.
    std::vector<const DefCheckErrorDetail*> GetErrorDetailsIncludingChildren() const;

private:
    bool unfolding_ = false;
    std::string subDirectoryName_;
    std::map<std::string, std::size_t, std::less<>> nodeMap_;
    std::vector<std::unique_ptr<DirectoryNode>> childNodes_;
    std::vector<DefCheckErrorDetail> errorDetails_;
};

class QorErrorDetailTree {
public:
    QorErrorDetailTree(std::string treeName, std::string initialDirectory)
        : treeName_(std::move(treeName)), rootPath_(initialDirectory), rootNode_(std::move(initialDirectory)) {}
    // `path` must be the root path or below it.
    void InsertDetail(std::string path, DefCheckErrorDetail detail);
    const std::string& GetName() const { return treeName_; }
    const DirectoryNode& GetRootNode() const { return rootNode_; }

private:
    std::string treeName_;
    std::string rootPath_;
    DirectoryNode rootNode_;
};

class QorDefTypeRegistry;

// A file that could not be read, listed once under the kind it was meant to be.
struct QorUnreadableDefFile {
    std::string path;
    std::string message;
    // Unknown when the file says nothing readable: then its folder tells
    // ("Records" or "Archetypes" among the components, else a chunk).
    std::optional<QorConfType> kind;
    QorConfType Kind() const;
};

// A store of definition files by asset path, iterated in path order.
struct QorDefStore {
    const QorDefTypeRegistry* registry = nullptr;
    std::map<std::string, std::shared_ptr<QorDefFile>> files;
    std::vector<QorUnreadableDefFile> unreadable;
};

class QorDefChecker {
public:
    // Entry points of the tools. `store` must outlive the check.
    // Chunks under "Assets/Vexa/Chunks", records under "Assets/Vexa/Records",
    // then archetypes under "Assets/Vexa/Archetypes".
    static void CheckAll(const QorDefStore& store);
    static void CheckChunks(const QorDefStore& store, const std::string& path);
    static void CheckRecords(const QorDefStore& store, const std::string& path);
    static void CheckArchetypes(const QorDefStore& store, const std::string& path);
    static void CheckChunk(const QorDefStore& store, const std::string& assetPath);
    static void CheckRecord(const QorDefStore& store, const std::string& assetPath);
    static void CheckArchetype(const QorDefStore& store, const std::string& assetPath);
    static std::optional<DefCheckErrorDetail> GetChunkDetail(const QorDefStore& store, const std::string& assetPath);
    static std::optional<DefCheckErrorDetail> GetRecordDetail(const QorDefStore& store, const std::string& assetPath);
    static std::optional<DefCheckErrorDetail> GetArchetypeDetail(const QorDefStore& store,
                                                                 const std::string& assetPath);
    // Chunk, record, archetype; a kind not checked since Clear() gives null.
    static std::vector<const QorErrorDetailTree*> GetErrorDetailTrees();
    static void Clear();

    // Reporting; valid only while a check runs (else InvalidOperationError).
    static void AddEntry(const std::string& text);
    static void AddEntry(const QorString& text, const std::string& defaultText);
    static void AddFieldEntry(const std::string& fieldName, const QorString& text, const std::string& defaultText);
    static void AddElementEntry(const std::string& collectionName, const std::string& text, std::int32_t index);
    static void PushField(std::string fieldName) { fieldStack().push_back(std::move(fieldName)); }
    // OutOfRangeError on an empty stack.
    static void PopField();
    static std::vector<std::string>& fieldStack();
};

namespace check_detail {
inline bool NullOrEmpty(const QorString& s) { return !s || s->empty(); }

template <typename V>
bool IsNullTarget(const V& v) {
    if constexpr (std::is_same_v<V, QorString>) {
        return NullOrEmpty(v);
    } else if constexpr (std::is_same_v<V, std::string>) {
        return v.empty();
    } else if constexpr (requires { v.isNull(); }) {
        return v.isNull();
    } else if constexpr (requires {
                             v.alive();
                             V::assetType;
                         }) {
        // An engine asset without its GUID is unassigned; engine objects are
        // never stored, so they are not.
        return !v.alive();
    } else if constexpr (std::is_pointer_v<V> || requires {
                             v.get();
                             v.use_count();
                         }) {
        return v == nullptr;
    } else {
        return false;
    }
}

template <typename C>
std::size_t CountOf(const C& c) {
    if constexpr (requires { c.has_value(); }) {
        return c ? c->size() : 0;
    } else {
        return c.size();
    }
}

std::string FixText(fix v);

// However the scope ends, the field path returns to its depth, so a rule that
// fails part-way leaves no name behind.
class FieldPathRestore {
public:
    FieldPathRestore() : depth_(QorDefChecker::fieldStack().size()) {}
    ~FieldPathRestore() { QorDefChecker::fieldStack().resize(depth_); }
    FieldPathRestore(const FieldPathRestore&) = delete;
    FieldPathRestore& operator=(const FieldPathRestore&) = delete;

private:
    std::size_t depth_;
};

// Pushes a name on the field path for the scope.
class FieldPathScope : FieldPathRestore {
public:
    explicit FieldPathScope(std::string name) { QorDefChecker::PushField(std::move(name)); }
};
}  // namespace check_detail

// The check operations of rules. Each adds at most one entry per value and never
// fails because a rule is broken; `text`, when given, replaces the default text.
class CheckableExtensions {
public:
    static void AddError(const std::string& text) { QorDefChecker::AddEntry(text); }

    template <typename V>
    static void CheckNotNull(const std::string& fieldName, const V& target, const QorString& text = std::nullopt) {
        if (check_detail::IsNullTarget(target))
            QorDefChecker::AddFieldEntry(fieldName, text, "Target should be assigned");
    }
    static void CheckRange(const std::string& f, std::int32_t v, std::int32_t mn, std::int32_t mx,
                           const QorString& text = std::nullopt) {
        if (v < mn || v > mx)
            QorDefChecker::AddFieldEntry(
                f, text, "The value should between " + std::to_string(mn) + " and " + std::to_string(mx));
    }
    static void CheckRange(const std::string& f, fix v, fix mn, fix mx, const QorString& text = std::nullopt) {
        if (v < mn || v > mx)
            QorDefChecker::AddFieldEntry(
                f, text, "The value should between " + check_detail::FixText(mn) + " and " + check_detail::FixText(mx));
    }
    static void CheckValueNoLessThan(const std::string& f, std::int32_t v, std::int32_t c,
                                     const QorString& text = std::nullopt) {
        if (v < c) QorDefChecker::AddFieldEntry(f, text, "The value should no less than " + std::to_string(c));
    }
    static void CheckValueNoLessThan(const std::string& f, fix v, fix c, const QorString& text = std::nullopt) {
        if (v < c) QorDefChecker::AddFieldEntry(f, text, "The value should no less than " + check_detail::FixText(c));
    }
    static void CheckValueNoLargerThan(const std::string& f, std::int32_t v, std::int32_t c,
                                       const QorString& text = std::nullopt) {
        if (v > c) QorDefChecker::AddFieldEntry(f, text, "The value should no larger than " + std::to_string(c));
    }
    static void CheckValueNoLargerThan(const std::string& f, fix v, fix c, const QorString& text = std::nullopt) {
        if (v > c) QorDefChecker::AddFieldEntry(f, text, "The value should no larger than " + check_detail::FixText(c));
    }
    static void CheckUnequal(const std::string& f, std::int32_t v, std::int32_t c,
                             const QorString& text = std::nullopt) {
        if (v == c) QorDefChecker::AddFieldEntry(f, text, "The value should unequal to " + std::to_string(c));
    }
    static void CheckUnequal(const std::string& f, fix v, fix c, const QorString& text = std::nullopt) {
        if (v == c) QorDefChecker::AddFieldEntry(f, text, "The value should unequal to " + check_detail::FixText(c));
    }
    // The common rule "not below zero" of an int or fix field.
    template <typename V>
    requires std::is_same_v<V, fix> || std::is_same_v<V, std::int32_t>
    static void CheckNotNegative(const std::string& f, V v) { CheckValueNoLessThan(f, v, V{}); }
    template <typename C>
    static void CheckMoreThan(const std::string& f, const C& c, std::int32_t n, const QorString& text = std::nullopt) {
        if (static_cast<std::int64_t>(check_detail::CountOf(c)) <= n)
            QorDefChecker::AddFieldEntry(f, text, "The count should be more than " + std::to_string(n));
    }
    template <typename C>
    static void CheckNoMoreThan(const std::string& f, const C& c, std::int32_t n,
                                const QorString& text = std::nullopt) {
        if (static_cast<std::int64_t>(check_detail::CountOf(c)) > n)
            QorDefChecker::AddFieldEntry(f, text, "The count should be no more than " + std::to_string(n));
    }
    template <typename C>
    static void CheckLessThan(const std::string& f, const C& c, std::int32_t n, const QorString& text = std::nullopt) {
        if (static_cast<std::int64_t>(check_detail::CountOf(c)) >= n)
            QorDefChecker::AddFieldEntry(f, text, "The count should be less than " + std::to_string(n));
    }
    template <typename C>
    static void CheckNoLessThan(const std::string& f, const C& c, std::int32_t n,
                                const QorString& text = std::nullopt) {
        if (static_cast<std::int64_t>(check_detail::CountOf(c)) < n)
            QorDefChecker::AddFieldEntry(f, text, "The count should be no less than " + std::to_string(n));
    }
    // Elements numbered from 1; the element name ends in "]: " (so entries read "f[1]: : ...").
    template <typename L>
    static void CheckValidList(const std::string& f, const L& targets, const QorString& = std::nullopt) {
        std::size_t i = 0;
        for (const auto& e : targets) CheckNotNull(f + "[" + std::to_string(++i) + "]: ", e);
    }
    // Runs a nested value's own Check() under its name; not-implemented is no rule.
    template <typename V>
    static void CheckField(const std::string& f, V& value) {
        if constexpr (std::is_base_of_v<IQorCheckable, V>) {
            RunNested(f, value);
        } else if constexpr (requires {
                                 value.begin();
                                 value.end();
                             }) {
            using E = std::remove_cvref_t<decltype(*value.begin())>;
            if constexpr (requires {
                              value.begin()->first;
                              value.begin()->second;
                          }) {
                CheckMapField(f, value);
            } else if constexpr (std::is_base_of_v<IQorCheckable, E>) {
                std::size_t i = 0;
                for (auto& e : value) RunNested(f + "[" + std::to_string(++i) + "]", e);
            }
        }
    }

private:
    static void RunNested(const std::string& name, IQorCheckable& value) {
        const check_detail::FieldPathScope scope(name);
        try {
            value.Check();
        } catch (const NotImplementedError&) {
        }
    }
    template <typename M>
    static void CheckMapField(const std::string& f, M& map) {
        using K = std::remove_cvref_t<decltype(map.begin()->first)>;
        using V = std::remove_cvref_t<decltype(map.begin()->second)>;
        if (map.empty()) return;
        if constexpr (std::is_base_of_v<IQorCheckable, K>) {
            std::size_t i = 0;
            for (auto& [k, v] : map) RunNested(f + "[" + std::to_string(++i) + "].key", const_cast<K&>(k));
        }
        if constexpr (std::is_base_of_v<IQorCheckable, V>) {
            std::size_t i = 0;
            for (auto& [k, v] : map) RunNested(f + "[" + std::to_string(++i) + "].value", v);
        }
    }
};

}  // namespace qor

// Each named member of *this not below zero, one entry per field that is:
// QOR_CHECK_NOT_NEGATIVE(lifetime, health);
#define QOR_CHECK_NOT_NEGATIVE_1(f) ::qor::CheckableExtensions::CheckNotNegative(#f, f)
#define QOR_CHECK_NOT_NEGATIVE_2(f, ...) QOR_CHECK_NOT_NEGATIVE_1(f), QOR_CHECK_NOT_NEGATIVE_1(__VA_ARGS__)
#define QOR_CHECK_NOT_NEGATIVE_3(f, ...) QOR_CHECK_NOT_NEGATIVE_1(f), QOR_CHECK_NOT_NEGATIVE_2(__VA_ARGS__)
#define QOR_CHECK_NOT_NEGATIVE_4(f, ...) QOR_CHECK_NOT_NEGATIVE_1(f), QOR_CHECK_NOT_NEGATIVE_3(__VA_ARGS__)
#define QOR_CHECK_NOT_NEGATIVE_5(f, ...) QOR_CHECK_NOT_NEGATIVE_1(f), QOR_CHECK_NOT_NEGATIVE_4(__VA_ARGS__)
#define QOR_CHECK_NOT_NEGATIVE_6(f, ...) QOR_CHECK_NOT_NEGATIVE_1(f), QOR_CHECK_NOT_NEGATIVE_5(__VA_ARGS__)
#define QOR_CHECK_NOT_NEGATIVE_7(f, ...) QOR_CHECK_NOT_NEGATIVE_1(f), QOR_CHECK_NOT_NEGATIVE_6(__VA_ARGS__)
#define QOR_CHECK_NOT_NEGATIVE_8(f, ...) QOR_CHECK_NOT_NEGATIVE_1(f), QOR_CHECK_NOT_NEGATIVE_7(__VA_ARGS__)
#define QOR_CHECK_NOT_NEGATIVE_PICK(_1, _2, _3, _4, _5, _6, _7, _8, N, ...) N
#define QOR_CHECK_NOT_NEGATIVE(...)                                                                            \
    (QOR_CHECK_NOT_NEGATIVE_PICK(__VA_ARGS__, QOR_CHECK_NOT_NEGATIVE_8, QOR_CHECK_NOT_NEGATIVE_7,              \
                                 QOR_CHECK_NOT_NEGATIVE_6, QOR_CHECK_NOT_NEGATIVE_5, QOR_CHECK_NOT_NEGATIVE_4, \
                                 QOR_CHECK_NOT_NEGATIVE_3, QOR_CHECK_NOT_NEGATIVE_2,                           \
                                 QOR_CHECK_NOT_NEGATIVE_1, )(__VA_ARGS__))
