#pragma once
// Composite formatting of messages: "{0}", "{1}" stand for the arguments in
// order, with an optional alignment "{0,5}" / "{0,-5}" and a format "{0:f1}".
// "{{" and "}}" are literal braces. With no arguments the text is returned as
// given, braces and all.
//
// A type takes part by one of, in this order of preference:
//   - a free function FormatValue(std::string& out, const T&, std::string_view fmt)
//     found by argument-dependent lookup;
//   - a member ToString(std::string_view fmt);
//   - a member ToString().
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace qor {

namespace format_detail {
void AppendBool(std::string& out, bool v, std::string_view fmt);
void AppendChar(std::string& out, char v, std::string_view fmt);
// `bits` is the width of the original type, for the hexadecimal form of negatives.
void AppendSigned(std::string& out, std::int64_t v, int bits, std::string_view fmt);
void AppendUnsigned(std::string& out, std::uint64_t v, std::string_view fmt);
void AppendFloat(std::string& out, float v, std::string_view fmt);
void AppendDouble(std::string& out, double v, std::string_view fmt);
void AppendText(std::string& out, std::string_view v, std::string_view fmt);

template <typename T>
concept HasFormatValue = requires(std::string& out, const T& v, std::string_view fmt) {
    FormatValue(out, v, fmt);
};
template <typename T>
concept HasToStringFormat = requires(const T& v, std::string_view fmt) {
    { v.ToString(fmt) } -> std::convertible_to<std::string>;
};
template <typename T>
concept HasToString = requires(const T& v) {
    { v.ToString() } -> std::convertible_to<std::string>;
};

template <typename T>
void Append(std::string& out, const void* p, std::string_view fmt) {
    const T& v = *static_cast<const T*>(p);
    if constexpr (std::is_same_v<T, bool>) {
        AppendBool(out, v, fmt);
    } else if constexpr (std::is_same_v<T, char>) {
        AppendChar(out, v, fmt);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        AppendSigned(out, v, static_cast<int>(sizeof(T) * 8), fmt);
    } else if constexpr (std::is_integral_v<T>) {
        AppendUnsigned(out, v, fmt);
    } else if constexpr (std::is_same_v<T, float>) {
        AppendFloat(out, v, fmt);
    } else if constexpr (std::is_floating_point_v<T>) {
        AppendDouble(out, static_cast<double>(v), fmt);
    } else if constexpr (std::is_same_v<std::decay_t<T>, const char*> || std::is_same_v<std::decay_t<T>, char*>) {
        AppendText(out, v == nullptr ? std::string_view() : std::string_view(v), fmt);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        AppendText(out, std::string_view(v), fmt);
    } else if constexpr (HasFormatValue<T>) {
        FormatValue(out, v, fmt);
    } else if constexpr (HasToStringFormat<T>) {
        AppendText(out, v.ToString(fmt), {});
    } else if constexpr (HasToString<T>) {
        AppendText(out, v.ToString(), fmt);
    } else if constexpr (std::is_enum_v<T>) {
        const auto u = static_cast<std::underlying_type_t<T>>(v);
        Append<std::underlying_type_t<T>>(out, &u, fmt);
    } else {
        static_assert(sizeof(T) == 0, "type cannot be formatted");
    }
}
}  // namespace format_detail

// One argument of a composite format; refers to the value, so it lives only as
// long as the call it is passed to.
class FormatArg {
public:
    template <typename T>
    FormatArg(const T& value)  // NOLINT: implicit by design
        : value_(&value), append_(&format_detail::Append<T>) {}

    void AppendTo(std::string& out, std::string_view fmt) const { append_(out, value_, fmt); }

private:
    const void* value_;
    void (*append_)(std::string&, const void*, std::string_view);
};

// Formats `format` with `args`. With no arguments the text comes back unchanged.
// A malformed format or an index without an argument raises FormatError.
std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return std::string(format);
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return FormatArgs(format, list);
    }
}

}  // namespace qor
