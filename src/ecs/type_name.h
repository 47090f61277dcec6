#pragma once
// The name of a type without its namespace, taken from the compiler's function
// signature at compile time ("qor::QorTransformComp" -> "QorTransformComp"). Works on
// types that are only declared. Used for messages and for finding systems by class.
#include <string_view>

namespace qor::detail {

template <class T>
constexpr std::string_view RawTypeName() {
    return __PRETTY_FUNCTION__;
}

constexpr std::string_view StripTypeName(std::string_view signature) {
    constexpr std::string_view marker = "T = ";
    std::size_t begin = signature.find(marker);
    if (begin == std::string_view::npos) return signature;
    begin += marker.size();
    std::size_t end = begin;
    int depth = 0;
    for (; end < signature.size(); ++end) {
        const char c = signature[end];
        if (c == '<') ++depth;
        if (c == '>') --depth;
        if (depth == 0 && (c == ';' || c == ']')) break;
    }
    std::string_view full = signature.substr(begin, end - begin);
    // Drop the namespace: everything up to the last "::" outside template arguments.
    std::size_t cut = 0;
    depth = 0;
    for (std::size_t i = 0; i + 1 < full.size(); ++i) {
        if (full[i] == '<') ++depth;
        if (full[i] == '>') --depth;
        if (depth == 0 && full[i] == ':' && full[i + 1] == ':') cut = i + 2;
    }
    return full.substr(cut);
}

template <class T>
inline constexpr std::string_view TypeName = StripTypeName(RawTypeName<T>());

}  // namespace qor::detail
