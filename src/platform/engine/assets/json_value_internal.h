#pragma once
// The JSON library's side of json_value.h, for the readers of this folder.
#include <string_view>

#include <nlohmann/json.hpp>

namespace qor::engine::detail_json {

// A numeral with a fraction or an exponent: a binary node holding its text.
inline bool IsDecimal(const nlohmann::json& v) { return v.is_binary(); }
std::string_view DecimalText(const nlohmann::json& v);
// An integer or a decimal as a double; false for anything else or past the range.
bool Number(const nlohmann::json& v, double& out);

}  // namespace qor::engine::detail_json
