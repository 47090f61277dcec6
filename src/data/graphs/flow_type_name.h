#pragma once
// The value type names of ports, made at compile time. The framework's scalar
// kinds have names of their own (flow_graph.h); every other value type, an
// enumeration, a block, a reference or a list, is named by one rule: a list is
// "List", anything else its C++ name without namespaces ("DamageType",
// "QorChunkRefBase<BuffChunk, false>"). The type may be only declared.
#include <cstddef>
#include <string_view>
#include <vector>

namespace qor::flow::type_name {

template <std::size_t N>
struct Fixed {
    char text[N + 1]{};
    std::size_t size = 0;
    constexpr void Add(char c) { text[size++] = c; }
    constexpr void Add(std::string_view s) {
        for (const char c : s) Add(c);
    }
    constexpr std::string_view view() const { return {text, size}; }
};

template <class T>
constexpr std::string_view Raw() {
    const std::string_view f = __PRETTY_FUNCTION__;
    const std::size_t at = f.find("T = ") + 4;
    std::size_t end = f.find(';', at);
    if (end == std::string_view::npos) end = f.rfind(']');
    return f.substr(at, end - at);
}

constexpr bool IdentifierChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The name with every "ns::" qualifier dropped, also inside template arguments.
template <std::size_t N>
constexpr Fixed<N> Unqualified(std::string_view raw) {
    Fixed<N> out;
    std::size_t word = 0;  // where the identifier being written begins in `out`
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == ':' && i + 1 < raw.size() && raw[i + 1] == ':') {
            out.size = word;
            ++i;
            continue;
        }
        if (IdentifierChar(raw[i]) && (i == 0 || !IdentifierChar(raw[i - 1]))) word = out.size;
        out.Add(raw[i]);
    }
    return out;
}

template <class T>
struct Of {
    static constexpr std::string_view raw = Raw<T>();
    static constexpr Fixed<raw.size()> fixed = Unqualified<raw.size()>(raw);
    static constexpr std::string_view name = fixed.view();
};
template <class E, class A>
struct Of<std::vector<E, A>> {
    static constexpr std::string_view name = "List";
};

// A prefix and a name joined, as a constant.
template <const std::string_view& Prefix, const std::string_view& Name>
struct Joined {
    static constexpr Fixed<Prefix.size() + Name.size()> fixed = [] {
        Fixed<Prefix.size() + Name.size()> f;
        f.Add(Prefix);
        f.Add(Name);
        return f;
    }();
    static constexpr std::string_view name = fixed.view();
};

}  // namespace qor::flow::type_name
