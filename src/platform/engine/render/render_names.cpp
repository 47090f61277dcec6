#include "platform/engine/render/render_names.h"

#include <array>
#include <cstdint>
#include <deque>
#include <unordered_map>

namespace qor::engine {

namespace {
struct Seen {
    const char* data = nullptr;
    int id = -1;
};
struct NameTable {
    // A deque keeps each string where it is, so the index may view it.
    std::deque<std::string> names;
    std::unordered_map<std::string_view, int> ids;
    std::array<Seen, 256> seen{};
};
NameTable& Table() {
    static NameTable table;
    return table;
}
}  // namespace

int RenderNames::Id(std::string_view name) {
    NameTable& t = Table();
    // Most names come from the same literal or member every frame: a slot chosen
    // by where the text lies skips hashing it (the text is still compared).
    Seen& seen = t.seen[(reinterpret_cast<std::uintptr_t>(name.data()) >> 4) % t.seen.size()];
    if (seen.data == name.data() && seen.id >= 0 && t.names[static_cast<std::size_t>(seen.id)] == name) return seen.id;
    int id = 0;
    if (const auto it = t.ids.find(name); it != t.ids.end()) {
        id = it->second;
    } else {
        id = static_cast<int>(t.names.size());
        t.ids.emplace(t.names.emplace_back(name), id);
    }
    seen = {name.data(), id};
    return id;
}

int RenderNames::Find(std::string_view name) {
    const NameTable& t = Table();
    const auto it = t.ids.find(name);
    return it == t.ids.end() ? -1 : it->second;
}

const std::string& RenderNames::Name(int id) { return Table().names.at(static_cast<std::size_t>(id)); }

}  // namespace qor::engine
