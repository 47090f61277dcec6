/*
 * Checks the definitions of a store and gathers the error texts in one folder tree for each kind
 * of file. An entry point makes the checker of its kind current, and the static Add functions,
 * called from inside the checks, write to that checker. For each definition the generic field walk
 * runs first, then its own Check(). The texts of one file collect in a single detail, which is
 * then filed under the file's path. All of this state is global and unlocked, so checks must not
 * run at the same time.
 */
#include "data/defs/def_checker.h"

#include "data/defs/def_type_registry.h"
#include "platform/engine/base/process_state.h"

namespace qor {

// An explicit kind wins over the folder names. The added slash lets a path that starts with the
// folder match too: "Records/a" is searched as "/Records/a". A path with neither folder counts as
// a chunk.
QorConfType QorUnreadableDefFile::Kind() const {
    if (kind) return *kind;
    const std::string p = "/" + path;
    if (p.find("/Records/") != std::string::npos) return QorConfType::Record;
    if (p.find("/Archetypes/") != std::string::npos) return QorConfType::Archetype;
    return QorConfType::Chunk;
}

std::string check_detail::FixText(fix v) { return v.ToString(); }

DirectoryNode& DirectoryNode::GetOrCreateChildNode(const std::string& name) {
    if (const auto it = nodeMap_.find(name); it != nodeMap_.end()) return *childNodes_[it->second];
    // The size before the push is the new node's position. Nodes are held by pointer, so
    // references handed out earlier survive the growth of the vector.
    nodeMap_.emplace(name, childNodes_.size());
    childNodes_.push_back(std::make_unique<DirectoryNode>(name));
    return *childNodes_.back();
}

std::vector<const DirectoryNode*> DirectoryNode::GetChildNodes() const {
    std::vector<const DirectoryNode*> out;
    for (const auto& c : childNodes_) out.push_back(c.get());
    return out;
}

// Depth first, a node's own details before those of its children. The pointers lead into the nodes
// and end with the tree.
std::vector<const DefCheckErrorDetail*> DirectoryNode::GetErrorDetailsIncludingChildren() const {
    std::vector<const DefCheckErrorDetail*> out;
    for (const auto& d : errorDetails_) out.push_back(&d);
    for (const auto& c : childNodes_)
        for (const auto* d : c->GetErrorDetailsIncludingChildren()) out.push_back(d);
    return out;
}

// Cuts names off the end of the path until the root is left, then walks them in reverse to make
// the nodes. With root "Assets/Vexa/Chunks", the path "Assets/Vexa/Chunks/A/b" collects "b" and
// "A" and ends at node A/b. A path equal to the root files the detail on the root node.
void QorErrorDetailTree::InsertDetail(std::string path, DefCheckErrorDetail detail) {
    std::vector<std::string> names;
    while (path != rootPath_) {
        const auto slash = path.rfind('/');
        if (slash == std::string::npos && rootPath_.empty()) {
            // A tree rooted at the store's top holds its paths whole.
            names.push_back(path);
            path.clear();
            continue;
        }
        // Stops the loop once the path can no longer shrink to the root. "Assets/Vexa/ChunksOld/x"
        // is cut to "Assets/Vexa", shorter than the root "Assets/Vexa/Chunks", and fails here
        // before any node is made.
        if (slash == std::string::npos || path.size() <= rootPath_.size())
            throw ArgumentError("The path '" + path + "' is not below '" + rootPath_ + "'.");
        names.push_back(path.substr(slash + 1));
        path.resize(slash);
    }
    DirectoryNode* node = &rootNode_;
    for (auto it = names.rbegin(); it != names.rend(); ++it) node = &node->GetOrCreateChildNode(*it);
    node->AddErrorDetail(std::move(detail));
}

namespace {

using Kind = QorConfType;

// The working state of one kind of check. The tree gathers results over a whole run, while the
// other state follows the file being checked; an empty `currentDetail` means no error so far.
struct FileChecker {
    FileChecker(const char* name, Kind k) : treeName(name), kind(k) {}
    const char* treeName;
    Kind kind;
    std::unique_ptr<QorErrorDetailTree> tree;
    const QorDefFile* currentFile = nullptr;
    std::string currentPath;
    std::optional<DefCheckErrorDetail> currentDetail;
    QorString currentPage;
    std::int32_t currentLine = 0;

    // Replaces the tree, so pointers obtained from the previous one end here.
    void Initialize(const std::string& checkPath) {
        currentFile = nullptr;
        currentPath.clear();
        currentDetail.reset();
        tree = std::make_unique<QorErrorDetailTree>(treeName, checkPath);
        currentPage.reset();
        currentLine = 0;
    }
    void AddEntry(std::string text) {
        if (kind == Kind::Record) {
            if (currentLine >= 0) text = std::to_string(currentLine) + ": " + text;
            if (currentPage) text = *currentPage + ": " + text;
        }
        // Made on the first text only, so a file without errors gets no node in the tree.
        if (!currentDetail) currentDetail = DefCheckErrorDetail{currentFile, {}, true};
        currentDetail->errorTexts.push_back(std::move(text));
    }
    bool Matches(const QorDefFile& f) const {
        const auto* conf = dynamic_cast<const QorConfFile*>(&f);
        return conf && conf->confType() == kind;
    }
    static const QorDefTypeEntry& TypeOf(const QorDefStore& store, const QorConf& conf) {
        const QorDefTypeEntry* e = store.registry ? store.registry->Find(conf) : nullptr;
        // CheckLoaded catches NotImplementedError alone, so an unregistered type ends the run
        // instead of becoming an entry.
        if (!e) throw InvalidOperationError("The definition type of '" + QorTypeNameOf(conf) + "' is not registered.");
        return *e;
    }
    void CheckConf(const QorDefStore& store, QorConf& conf) {
        // With this order the field entries are already kept when Check() throws
        // NotImplementedError.
        TypeOf(store, conf).commonCheck(conf);
        conf.Check();
    }
    void CheckFile(const QorDefStore& store) {
        // The field walk and Check() take definitions as non-const, so a check that writes to a
        // field changes the store's own object.
        auto& file = const_cast<QorDefFile&>(*currentFile);
        if (kind == Kind::Chunk) {
            // CheckFolder filters files by kind beforehand, but the single-file calls do not: a
            // path of another kind fails in this cast with std::bad_cast.
            auto& chunkFile = dynamic_cast<QorChunkFile&>(file);
            if (!chunkFile.chunk) {
                AddEntry("chunk: Target should be assigned");
                return;
            }
            CheckConf(store, *chunkFile.chunk);
        } else if (kind == Kind::Archetype) {
            auto& archetypeFile = dynamic_cast<QorArchetypeFile&>(file);
            if (!archetypeFile.archetype) {
                AddEntry("archetype: Target should be assigned");
                return;
            }
            CheckConf(store, *archetypeFile.archetype);
        } else {
            for (auto& page : dynamic_cast<QorRecordFile&>(file).pages) {
                // Page and line are set before each check because AddEntry puts them in front of
                // the texts.
                currentPage = page.name;
                for (auto& record : page.records) {
                    // An empty slot is passed over without an entry, unlike a missing chunk or
                    // archetype.
                    if (!record) continue;
                    currentLine = record->lineId;
                    CheckConf(store, *record);
                }
            }
        }
    }
    // Steps 2 to 4 of a file's check; not-implemented ends the file quietly.
    void CheckLoaded(const QorDefStore& store, const std::string& assetPath) {
        currentPath = assetPath;
        currentFile = nullptr;
        if (const auto it = store.files.find(assetPath); it != store.files.end()) currentFile = it->second.get();
        if (!currentFile) {
            currentPage.reset();
            // With no page and line -1, the text of a file that was not loaded carries no
            // position.
            currentLine = -1;
            for (const auto& u : store.unreadable)
                if (u.path == assetPath) AddEntry(u.message);
            // The detail doubles as the sign that a stored message was found. This relies on it
            // being empty on entry, which Initialize and Insert see to.
            if (!currentDetail) AddEntry("The file cannot be found.");
            return;
        }
        try {
            CheckFile(store);
        } catch (const NotImplementedError&) {
        }
    }
    void Insert() {
        if (currentDetail) tree->InsertDetail(currentPath, std::move(*currentDetail));
        // Moving the value out leaves the optional engaged, so without the reset the next file
        // would seem to have errors.
        currentDetail.reset();
    }
    void CheckFolder(const QorDefStore& store, const std::string& path) {
        Initialize(path);
        // The slash keeps "Assets/Vexa/ChunksOld" out of a check of "Assets/Vexa/Chunks". An empty
        // path gives an empty prefix, which takes in the whole store.
        const std::string prefix = path.empty() ? std::string() : path + "/";
        // Unreadable files are one entry each and the check goes on.
        std::map<std::string, bool> paths;
        for (const auto& [p, f] : store.files)
            if (p.rfind(prefix, 0) == 0 && Matches(*f)) paths[p] = true;
        for (const auto& u : store.unreadable)
            if (u.path.rfind(prefix, 0) == 0 && u.Kind() == kind) paths[u.path] = true;
        // The map merges loaded and unreadable files into one sorted sequence and visits a path
        // found in both once.
        for (const auto& [p, unused] : paths) {
            // The previous file may have left its last page and line, or -1, behind.
            currentPage.reset();
            currentLine = 0;
            CheckLoaded(store, p);
            Insert();
        }
    }
};

FileChecker chunkChecker("Chunks", Kind::Chunk);
FileChecker recordChecker("Records", Kind::Record);
FileChecker archetypeChecker("Archetypes", Kind::Archetype);
FileChecker* current = nullptr;

FileChecker& Current() {
    if (!current) throw InvalidOperationError("No definition check is running.");
    return *current;
}

}  // namespace

std::vector<std::string>& QorDefChecker::fieldStack() {
    static std::vector<std::string> stack;
    return stack;
}

namespace {
// Must come before any definition is checked, because the static Add functions find their checker
// through `current`.
FileChecker& MakeCurrent(FileChecker& checker) {
    current = &checker;
    return checker;
}
// The file's own path serves as the root, so the detail lands on the root node, and this kind's
// earlier tree is replaced.
void CheckOne(FileChecker& checker, const QorDefStore& store, const std::string& assetPath) {
    MakeCurrent(checker).Initialize(assetPath);
    checker.CheckLoaded(store, assetPath);
    checker.Insert();
}
// Returns a copy without filing it, so the kind's tree is left new and empty. No value means the
// check added no entry.
std::optional<DefCheckErrorDetail> DetailOf(FileChecker& checker, const QorDefStore& store,
                                            const std::string& assetPath) {
    MakeCurrent(checker).Initialize(assetPath);
    checker.CheckLoaded(store, assetPath);
    return checker.currentDetail;
}
}  // namespace

void QorDefChecker::CheckAll(const QorDefStore& store) {
    CheckChunks(store, "Assets/Vexa/Chunks");
    CheckRecords(store, "Assets/Vexa/Records");
    CheckArchetypes(store, "Assets/Vexa/Archetypes");
}

void QorDefChecker::CheckChunks(const QorDefStore& store, const std::string& path) {
    MakeCurrent(chunkChecker).CheckFolder(store, path);
}
void QorDefChecker::CheckRecords(const QorDefStore& store, const std::string& path) {
    MakeCurrent(recordChecker).CheckFolder(store, path);
}
void QorDefChecker::CheckArchetypes(const QorDefStore& store, const std::string& path) {
    MakeCurrent(archetypeChecker).CheckFolder(store, path);
}
void QorDefChecker::CheckChunk(const QorDefStore& store, const std::string& assetPath) {
    CheckOne(chunkChecker, store, assetPath);
}
void QorDefChecker::CheckRecord(const QorDefStore& store, const std::string& assetPath) {
    CheckOne(recordChecker, store, assetPath);
}
void QorDefChecker::CheckArchetype(const QorDefStore& store, const std::string& assetPath) {
    CheckOne(archetypeChecker, store, assetPath);
}
std::optional<DefCheckErrorDetail> QorDefChecker::GetChunkDetail(const QorDefStore& store,
                                                                 const std::string& assetPath) {
    return DetailOf(chunkChecker, store, assetPath);
}
std::optional<DefCheckErrorDetail> QorDefChecker::GetRecordDetail(const QorDefStore& store,
                                                                  const std::string& assetPath) {
    return DetailOf(recordChecker, store, assetPath);
}
std::optional<DefCheckErrorDetail> QorDefChecker::GetArchetypeDetail(const QorDefStore& store,
                                                                     const std::string& assetPath) {
    return DetailOf(archetypeChecker, store, assetPath);
}

// A pointer is null until its kind has been checked and again after Clear. The others hold until
// the next check of that kind.
std::vector<const QorErrorDetailTree*> QorDefChecker::GetErrorDetailTrees() {
    return {chunkChecker.tree.get(), recordChecker.tree.get(), archetypeChecker.tree.get()};
}

void QorDefChecker::Clear() {
    chunkChecker.tree.reset();
    recordChecker.tree.reset();
    archetypeChecker.tree.reset();
    fieldStack().clear();
}

void QorDefChecker::AddEntry(const std::string& text) { Current().AddEntry(text); }
void QorDefChecker::AddEntry(const QorString& text, const std::string& defaultText) {
    Current().AddEntry(text ? *text : defaultText);
}
// The open field names go in front, outermost first: a stack of "a", "b" and the field "c" give
// "a.b.c: text". A null text takes the default.
void QorDefChecker::AddFieldEntry(const std::string& fieldName, const QorString& text, const std::string& defaultText) {
    std::string p;
    for (const auto& n : fieldStack()) p += n + ".";
    Current().AddEntry(p + fieldName + ": " + (text ? *text : defaultText));
}
void QorDefChecker::AddElementEntry(const std::string& collectionName, const std::string& text, std::int32_t index) {
    std::string p;
    for (const auto& n : fieldStack()) p += n + ".";
    Current().AddEntry(p + collectionName + "[" + std::to_string(index) + "]: " + text);
}
void QorDefChecker::PopField() {
    auto& s = fieldStack();
    // Calling pop_back on an empty vector is undefined, so an unmatched pop becomes an exception.
    if (s.empty()) throw OutOfRangeError("Index was out of range. The field path is empty.");
    s.pop_back();
}

namespace {

// The variable exists to run the registration during static initialisation, without a caller.
const int kProcessState = engine::ProcessState::Register(&QorDefChecker::Clear);

}  // namespace

}  // namespace qor
