#pragma once
// Values in the forms they are handed on in: booleans as 0 or 1, names with a
// lower-case first character.
#include <optional>
#include <string>
#include <string_view>

namespace qor::QorExtensions {

inline int ToInt(bool value) { return value ? 1 : 0; }

// Lower-cases the first character only; none stays none.
std::string ToFirstCharacterLowercase(std::string_view value);
inline std::string ToFirstCharacterLowercase(const std::string& value) {
    return ToFirstCharacterLowercase(std::string_view(value));
}
inline std::string ToFirstCharacterLowercase(const char* value) {
    return ToFirstCharacterLowercase(std::string_view(value));
}
inline std::optional<std::string> ToFirstCharacterLowercase(const std::optional<std::string>& value) {
    if (!value) return std::nullopt;
    return ToFirstCharacterLowercase(std::string_view(*value));
}

}  // namespace qor::QorExtensions
