#include "platform/engine/render_names.h"

#include <deque>
#include <unordered_map>

namespace qor::engine {

namespace {
struct NameTable {
    // A deque keeps each string where it is, so the index may view it.
    std::deque<std::string> names;
    std::unordered_map<std::string_view, int> ids;
};
NameTable& Table() {
    static NameTable table;
    return table;
}
}  // namespace

int RenderNames::Id(std::string_view name) {
    NameTable& t = Table();
    if (const auto it = t.ids.find(name); it != t.ids.end()) return it->second;
    const int id = static_cast<int>(t.names.size());
    t.ids.emplace(t.names.emplace_back(name), id);
    return id;
}

int RenderNames::Find(std::string_view name) {
    const NameTable& t = Table();
    const auto it = t.ids.find(name);
    return it == t.ids.end() ? -1 : it->second;
}

const std::string& RenderNames::Name(int id) { return Table().names.at(static_cast<std::size_t>(id)); }

}  // namespace qor::engine
